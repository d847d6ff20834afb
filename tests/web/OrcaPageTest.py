#!/usr/bin/python3
"""The page by ear: Debian's Chromium showing the built site, read by the real Orca.

Serves the site on this machine, opens it in Chromium (an app window, with
its renderer's accessibility on and the AT-SPI bus of this D-Bus session)
with Orca listening, and from the keyboard flips the verdict on the
dimensions and back, empties a box (the error box), then presses "Do it!".
Orca must say the verdict as it flips and what "Do it!" made, in the core's
sentences, from the page's live region, and the error box's message as it
opens.

Usage: dbus-run-session -- scripts/lib/on-virtual-display.sh python3 OrcaPageTest.py CHROMIUM --site SITE
           [--transcript FILE] [--debug-log FILE] [--record]
"""

import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "windows"))

import desktop_session  # noqa: E402
import orca_session  # noqa: E402
from desktop_session import Failure  # noqa: E402

TITLE = "Brevanta by Tolvey"
NOT_EQUAL = (r"These numbers are not equal, the matrices can not be multiplied\. "
             r"Multiplication is impossible\. Do it! is unavailable\.")
EQUAL = r"These numbers are equal, the matrices can be multiplied\. .*: 3 by 3\. Do it! is available\."
PRODUCT = r"Result 3 by 3 ready, 81 lines in the log"
ERROR = r"'' is not a valid integer value\."


def serve(site):
    """The site on a free port of this machine: (process, address)."""
    server = subprocess.Popen(["node", os.path.join(HERE, "..", "..", "web", "tools", "serve.mjs"), site, "0"],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    found = re.search(r"http://127\.0\.0\.1:\d+/", line)
    if not found:
        server.kill()
        server.wait()
        raise Failure("the site's server did not start: %r" % line)
    return server, found.group(0)


def stop(server):
    server.kill()
    server.wait()


def walk(orca, w):
    # Chromium names itself so on the accessibility bus.
    orca.app_name = "Chromium"
    orca.focus_window(TITLE)
    # The page has loaded once its first cell has the focus and is read.
    orca.wait_spoken(r"Matrix 1, row 1, column 1", timeout=60)
    orca.settled()
    key = orca.key
    # Tab to "Columns of matrix 1", then 4: the verdict flips, and back.
    w.step("Tab to Columns of matrix 1", lambda: key("Tab", "Tab", "Tab"), expect=[r"Columns of matrix 1"])
    w.step("4 in Columns of matrix 1", lambda: orca.type("4"), expect=[NOT_EQUAL])
    w.step("3 in Columns of matrix 1", lambda: orca.type("3"), expect=[EQUAL])
    # Emptied, the box is refused with the desktop's message.
    w.step("Delete in Columns of matrix 1", lambda: key("Home", "Delete"), expect=[ERROR])
    w.step("Enter on OK", lambda: key("Return"), expect=[r"Columns of matrix 1"])
    w.step("3 in Columns of matrix 1 again", lambda: orca.type("3"), expect=[r"3"])
    # On to "Do it!" and press it.
    w.step("Tab to Do it!", lambda: key("Tab", "Tab", "Tab", "Tab"), expect=[r"Do it!"])
    w.step("Space on Do it!", lambda: key("space"), expect=[PRODUCT])


class OrcaPageTest(orca_session.OrcaWalkTest):
    def test_the_page_by_ear(self):
        server, address = serve(self.options.site)
        self.addCleanup(stop, server)
        profile = tempfile.TemporaryDirectory(prefix="brevanta-chromium-")
        self.addCleanup(profile.cleanup)
        self.walk(walk, [
            "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage", "--no-default-browser-check",
            "--force-renderer-accessibility", "--user-data-dir=" + profile.name, "--window-position=0,0",
            "--window-size=760,560", "--app=" + address,
        ])


def add_options(parser):
    orca_session.add_walk_options(parser)
    parser.add_argument("--site", required=True, help="the built site's folder")


if __name__ == "__main__":
    desktop_session.main(add_options)
