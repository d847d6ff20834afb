#!/usr/bin/python3
"""The zoom by ear: where the screen has no room for a level, Orca says so.

The display of the session is 1024 x 768: the main window fits it at 150 %
and no further. Started with --zoom=200, the program shows at 150 % and its
error report says why; zooming in from there says it again.

Usage: dbus-run-session -- python3 ZoomOrcaTest.py PROGRAM
"""

import os
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from orca_session import OrcaSession  # noqa: E402
from ScreenReaderTest import Failure  # noqa: E402

TIME_LIMIT = 300
MAIN = "Brevanta by Tolvey"
REPORT = "brevanta"  # the error report's caption: the program file's name


def heard(orca, act, pattern):
    mark = orca.mark()
    act()
    text = orca.wait_spoken(pattern, since=mark, timeout=15)
    print("Orca said: %r" % text)


def main():
    def out_of_time(*_):
        raise Failure("no result within %d seconds" % TIME_LIMIT)

    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(TIME_LIMIT)
    try:
        with OrcaSession(sys.argv[1], ["--zoom=200"]) as orca:
            heard(orca, lambda: orca.focus_window(REPORT),
                  r"screen has no room for the window at 200.*it shows at 150")
            # The next report has the same title: this one must be gone first.
            # And Orca must be done with the main window's return before the
            # next report comes: were it still working through those events
            # then, it would find the report already active and take it in
            # silently, saying only its button.
            heard(orca, lambda: (orca.close_window("Return"), orca.focus_window(MAIN)),
                  r"^%s frame" % MAIN)
            heard(orca, lambda: (orca.key("ctrl+equal"), orca.focus_window(REPORT)),
                  r"screen has no room for the window at 175.*it shows at 150")
            orca.close_window("Return")
    except Failure as failure:
        print("Zoom Orca test FAILED: %s" % failure, file=sys.stderr)
        return 1
    print("Zoom Orca test: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
