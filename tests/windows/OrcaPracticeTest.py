#!/usr/bin/python3
"""A practice task done by ear: the real program read by the real Orca.

Opens the practice window from the main window as a blind student would,
opens a task by its code, reads the two factors cell by cell, types a
product with one wrong cell, checks it, and walks over the checked cells;
what Orca said at each step is checked against its debug log.

The task 22D6VY8Q is 2 x 3 times 3 x 2 with entries from -9 to 9:

    -9  5  4     -2 -7      -46 86
     5 -7  7  x  -8 -1  =     4 21
                 -6  7

Usage: dbus-run-session -- scripts/lib/on-virtual-display.sh python3 OrcaPracticeTest.py PROGRAM
           [--transcript FILE] [--debug-log FILE] [--record]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop_session  # noqa: E402
import orca_session  # noqa: E402
from OrcaTest import NOISE  # noqa: E402

MAIN = "Brevanta by Tolvey"
PRACTICE = "Practice"
CODE = "22D6VY8Q"


def walk(orca, w):
    key = orca.key
    orca.focus_window(MAIN)
    orca.settled()

    # Ctrl+T opens the practice window; the task is opened by its code.
    w.step("Ctrl+T", lambda: key("ctrl+t"), expect=[r"Practice"])
    orca.focus_window(PRACTICE)
    w.step("to the code", lambda: key("alt+c"), expect=[r"Open a (task )?code"])
    w.step("type the code", lambda: orca.type(CODE.lower()))
    w.step("open it", lambda: key("Return"), expect=[r"Task %s opened" % CODE])

    # The factors, cell by cell, each with its place.
    w.step("to matrix 1", lambda: key("alt+1"),
           expect=[r"Matrix 1", r"-9, row 1, column 1|minus 9, row 1, column 1"])
    w.step("matrix 1: Right", lambda: key("Right"), expect=[r"\b5, row 1, column 2"], forbid=[NOISE])
    w.step("matrix 1: Down", lambda: key("Down"), expect=[r"-7, row 2, column 2"], forbid=[NOISE])
    w.step("to matrix 2", lambda: key("alt+2"), expect=[r"Matrix 2", r"-2, row 1, column 1"])
    w.step("matrix 2: Down", lambda: key("Down"), expect=[r"-8, row 2, column 1"], forbid=[NOISE])

    # The student's product, entered on its first cell; then a product with
    # one wrong cell: 5 in row 2, column 1, where 4 is right.
    w.step("to your product", lambda: key("alt+y"), expect=[r"Your product", r"row 1, column 1"],
           forbid=[r"^blank"])
    w.step("type -46", lambda: (key("minus"), orca.type("46")), expect=[r"^(dash|minus)", r"^4", r"^6"],
           forbid=[NOISE])
    w.step("your product: Right", lambda: key("Right"), expect=[r"row 1, column 2"], forbid=[NOISE])
    w.step("type 86", lambda: orca.type("86"), expect=[r"^8", r"^6"], forbid=[NOISE])
    w.step("your product: Down", lambda: key("Down"), expect=[r"row 2, column 2"], forbid=[NOISE])
    w.step("your product: Left", lambda: key("Left"), expect=[r"row 2, column 1"], forbid=[NOISE])
    w.step("type 5", lambda: orca.type("5"), expect=[r"^5"], forbid=[NOISE])
    w.step("your product: Right", lambda: key("Right"), expect=[r"row 2, column 2"], forbid=[NOISE])
    w.step("type 21", lambda: orca.type("21"), expect=[r"^2", r"^1"], forbid=[NOISE])

    # Checking: the verdict, the wrong cell and the score are said at once.
    w.step("check", lambda: key("ctrl+Return"),
           expect=[r"notification 3 of 4 cells right\. Wrong: row 2, column 1\. Score: 0 of 1 task solved"])

    # Each cell says its value, place and verdict as the student moves onto it.
    w.step("your product: Up", lambda: key("Up"), expect=[r"row 1, column 2", r"^86 selected", r"^right"],
           forbid=[r"\bwrong\b", NOISE])
    w.step("your product: Left", lambda: key("Left"), expect=[r"row 1, column 1", r"^-46 selected", r"^right"],
           forbid=[r"\bwrong\b", NOISE])
    w.step("your product: Down", lambda: key("Down"), expect=[r"row 2, column 1", r"^5 selected", r"^wrong"],
           forbid=[r"\bright\b", NOISE])
    # Back into the grid from the button after it: the cell is presented
    # whole, verdict and all.
    w.step("to Check", lambda: key("Tab"), expect=[r"Check push button"], forbid=[NOISE])
    w.step("back to your product", lambda: key("shift+Tab"),
           expect=[r"Your product, row 2, column 1", r"^5 selected", r"^wrong"])


class OrcaPracticeTest(orca_session.OrcaWalkTest):
    def test_a_task_checked_by_ear(self):
        self.walk(walk)


if __name__ == "__main__":
    desktop_session.main(orca_session.add_walk_options)
