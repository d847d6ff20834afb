#!/usr/bin/python3
"""The page by ear: Debian's Chromium showing the built site, read by the real Orca.

Serves the site on this machine, opens it in Chromium (an app window, with
its renderer's accessibility on and the AT-SPI bus of this D-Bus session)
on a virtual display with Orca listening, and from the keyboard flips the
verdict on the dimensions and back, empties a box (the error box), then
presses "Do it!". Orca must say the verdict as it flips and what "Do it!"
made, in the core's sentences, from the page's live region, and the error
box's message as it opens.

Usage: dbus-run-session -- python3 OrcaPageTest.py SITE [CHROMIUM] [--transcript FILE] [--orca-log FILE]
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "windows"))

from orca_session import OrcaSession  # noqa: E402
from ScreenReaderTest import Failure  # noqa: E402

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
        raise Failure("the site's server did not start: %r" % line)
    return server, found.group(0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("chromium", nargs="?", default="/usr/bin/chromium")
    parser.add_argument("--transcript")
    parser.add_argument("--orca-log", help="a copy of Orca's whole debug log")
    args = parser.parse_args()

    server, address = serve(args.site)
    profile = tempfile.TemporaryDirectory(prefix="brevanta-chromium-")
    chromium_args = [
        "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
        "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage", "--no-default-browser-check",
        "--force-renderer-accessibility", "--user-data-dir=" + profile.name, "--window-position=0,0",
        "--window-size=760,560", "--app=" + address,
    ]
    transcript = []
    try:
        with OrcaSession(args.chromium, chromium_args, log_path=args.orca_log) as orca:
            # Chromium names itself so on the accessibility bus.
            orca.app_name = "Chromium"
            orca.focus_window(TITLE)
            orca.wait_spoken(r"Matrix 1, row 1, column 1", timeout=60)
            orca.settled()

            def step(name, act, pattern):
                mark = orca.mark()
                act()
                try:
                    orca.wait_spoken(pattern, since=mark, timeout=15)
                finally:
                    transcript.append((name, orca.said_after(mark)))

            # Tab to "Columns of matrix 1", then 4: the verdict flips.
            step("Tab to Columns of matrix 1", lambda: orca.key("Tab", "Tab", "Tab"), r"Columns of matrix 1")
            step("4 in Columns of matrix 1", lambda: orca.type("4"), NOT_EQUAL)
            step("3 in Columns of matrix 1", lambda: orca.type("3"), EQUAL)
            # Emptied, the box is refused with the desktop's message.
            step("Delete in Columns of matrix 1", lambda: orca.key("Home", "Delete"), ERROR)
            step("Enter on OK", lambda: orca.key("Return"), r"Columns of matrix 1")
            step("3 in Columns of matrix 1 again", lambda: orca.type("3"), r"3")
            # On to "Do it!" and press it.
            step("Tab to Do it!", lambda: orca.key("Tab", "Tab", "Tab", "Tab"), r"Do it!")
            step("Space on Do it!", lambda: orca.key("space"), PRODUCT)
    finally:
        server.kill()
        server.wait()
        profile.cleanup()
        if args.transcript:
            with open(args.transcript, "w") as out:
                for name, said in transcript:
                    out.write("%s:\n%s\n" % (name, "".join("  %s\n" % s for s in said)))
    print("Orca heard the verdict flip both ways, the error box and the outcome of Do it!")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
