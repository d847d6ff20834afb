#!/usr/bin/python3
"""The zoom by ear: where the screen has no room for a level, Orca says so.

The display of the session is 1024 x 768: the main window fits it at 150 %
and no further. Started with --zoom=200, the program shows at 150 % and its
error report says why; zooming in from there says it again.

Usage: dbus-run-session -- scripts/lib/on-virtual-display.sh python3 ZoomOrcaTest.py PROGRAM
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop_session  # noqa: E402
from orca_session import OrcaSession  # noqa: E402

MAIN = "Brevanta by Tolvey"
REPORT = "brevanta"  # the error report's caption: the program file's name


class ZoomOrcaTest(desktop_session.DesktopTest):
    TIME_LIMIT = 300

    def heard(self, orca, act, pattern):
        mark = orca.mark()
        act()
        text = orca.wait_spoken(pattern, since=mark, timeout=15)
        print("Orca said: %r" % text)

    def test_a_level_without_room_on_the_screen_is_said(self):
        with OrcaSession(self.program, ["--zoom=200"]) as orca:
            self.heard(orca, lambda: orca.focus_window(REPORT),
                       r"screen has no room for the window at 200.*it shows at 150")
            # The next report has the same title: this one must be gone first.
            # And Orca must be done with the main window's return before the
            # next report comes: were it still working through those events
            # then, it would find the report already active and take it in
            # silently, saying only its button.
            self.heard(orca, lambda: (orca.close_window("Return"), orca.focus_window(MAIN)), r"^%s frame" % MAIN)
            self.heard(orca, lambda: (orca.key("ctrl+equal"), orca.focus_window(REPORT)),
                       r"screen has no room for the window at 175.*it shows at 150")
            orca.close_window("Return")


if __name__ == "__main__":
    desktop_session.main()
