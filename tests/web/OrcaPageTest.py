#!/usr/bin/python3
"""The page by ear: Debian's Chromium showing the built site, read by the real Orca.

Serves the site on this machine, opens it in Chromium (an app window, with
its renderer's accessibility on and the AT-SPI bus of this D-Bus session)
with Orca listening, and from the keyboard flips the verdict on the
dimensions and back, empties a box (the error box), then presses "Do it!";
then opens practice from the menu, opens a task by its code and checks a
product with one wrong cell. Orca must say the verdict as it flips, what
"Do it!" made and the practice check's verdict, in the core's sentences,
from the page's live region, and the error box's message as it opens.

Usage: dbus-run-session -- scripts/lib/on-virtual-display.sh python3 OrcaPageTest.py CHROMIUM --site SITE
           [--transcript FILE] [--debug-log FILE] [--record]
"""

import os
import re
import subprocess
import sys
import tempfile
import time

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
PRACTICE_ENTRY = "Practice\u2026"
# The task 22D6VY8Q: 2 x 3 times 3 x 2, entries -9 to 9; its product is
# -46 86 / 4 21.
CODE = "22D6VY8Q"
VERDICT = r"3 of 4 cells right\. Wrong: row 2, column 1\. Score: 0 of 1 task solved\."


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


def loaded(orca, mark):
    """Waits until the page has loaded and its first cell has the focus and
    is read; whether Orca took the load whole.

    Chromium says a document is busy and then that it is not, a moment
    apart. Orca 43 sometimes takes the two the other way round ("Finished
    loading", then "Loading. Please wait."), and then believes the page is
    still loading and passes over every change in it, the live region's
    sentences too, until the next load."""
    orca.wait_spoken(r"Matrix 1, row 1, column 1", since=mark, timeout=60)
    orca.settled()
    said = orca.spoken_since(mark)
    loading = [i for i, text in enumerate(said) if text.startswith("Loading.")]
    finished = [i for i, text in enumerate(said) if text.startswith("Finished loading")]
    return not loading or bool(finished) and finished[-1] > loading[-1]


def walk(orca, w):
    # Chromium names itself so on the accessibility bus.
    orca.app_name = "Chromium"
    orca.focus_window(TITLE)
    key = orca.key
    mark = 0
    for _ in range(8):
        if loaded(orca, mark):
            break
        # Loaded again, until Orca has taken a load in its order; first a
        # pause, so that Chromium's events of the last load are all out.
        time.sleep(2)
        mark = orca.mark()
        key("F5")
    else:
        raise Failure("Orca never took the page's load in its order")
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

    # Practice, from the menu: a task by its code, a product with one wrong
    # cell, 5 in row 2, column 1 where 4 is right, and the check's verdict.
    # Orca reads the whole menu as it opens, then the entry with the focus;
    # P goes on to the entry that starts with it, "Practice…".
    w.step("Shift+F10 on Do it!", lambda: key("shift+F10"), expect=[r"menu"])
    w.step("P in the menu", lambda: key("p"), expect=[PRACTICE_ENTRY])
    w.step("Return on Practice…", lambda: key("Return"), expect=[r"Rows of matrix 1"])
    w.step("to the code", lambda: key("alt+c"), expect=[r"Open a task code"])
    w.step("type the code and open it", lambda: (orca.type(CODE.lower()), key("Return")),
           expect=[r"Task %s opened" % CODE])
    w.step("to your product", lambda: key("alt+y"), expect=[r"Your product, row 1, column 1"])
    w.step("type the product", lambda: (orca.type("-46"), key("Right"), orca.type("86"), key("Down", "Left"),
                                        orca.type("5"), key("Right"), orca.type("21")),
           expect=[r"^4", r"^8", r"^5", r"^1"])
    w.step("check", lambda: key("ctrl+Return"), expect=[VERDICT], once=[VERDICT])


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
        ], app_settings={
            # Orca reads a page from its top when it has loaded, unless the
            # page's focus is already in a control: the page puts it into
            # matrix 1 only once the core is in, and the reading then takes
            # it up to the "Menu" button or wherever it gets to. The walk
            # starts where the page puts the focus.
            "Chromium": {"sayAllOnLoad": False},
        })


def add_options(parser):
    orca_session.add_walk_options(parser)
    parser.add_argument("--site", required=True, help="the built site's folder")


if __name__ == "__main__":
    desktop_session.main(add_options)
