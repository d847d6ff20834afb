#!/usr/bin/python3
"""A worksheet made by ear: the real program read by the real Orca.

Opens the worksheet window from the practice window as a blind teacher
would, chooses three tasks of mixed sizes, saves the sheet as a PDF through
the file dialog, and opens a task of the sheet in the practice window; what
Orca said at each step is checked against its debug log.

Usage: dbus-run-session -- scripts/lib/on-virtual-display.sh python3 OrcaWorksheetTest.py PROGRAM
           [--transcript FILE] [--debug-log FILE] [--record]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop_session  # noqa: E402
import orca_session  # noqa: E402

MAIN = "Brevanta by Tolvey"
PRACTICE = "Practice"
WORKSHEET = "Worksheet"


def walk(orca, w):
    key = orca.key
    orca.focus_window(MAIN)
    orca.settled()

    w.step("Ctrl+T", lambda: key("ctrl+t"), expect=[r"Practice"])
    orca.focus_window(PRACTICE)
    w.step("Worksheet...", lambda: key("alt+w"), expect=[r"Worksheet", r"Number of tasks"])
    orca.focus_window(WORKSHEET)

    # The choices, each said with its name and value. Each makes the sheet
    # anew, and its list of tasks with it, which must not take the focus
    # from the choice.
    list_item = r"^Task \d+:"
    w.step("three tasks", lambda: (key("ctrl+a"), orca.type("3")), expect=[r"^3"], forbid=[list_item])
    w.step("mixed sizes", lambda: key("alt+m"), expect=[r"Mixed sizes, each task up to 4 . 4", r"radio button"],
           forbid=[list_item])
    w.step("to the key", lambda: key("alt+a"), expect=[r"Add an answer key", r"check box"], forbid=[list_item])
    w.step("the key back on", lambda: key("space"), expect=[r"checked"])
    w.step("to the sheet code", lambda: key("Tab"), expect=[r"Sheet code: [2-9A-Z]{10}"])
    w.step("to the tasks", lambda: key("alt+k"), expect=[r"Tasks", r"Task 1: \d by \d times \d by \d, code [2-9A-Z]{8}"])
    w.step("task 2", lambda: key("Down"), expect=[r"Task 2: \d by \d times \d by \d, code [2-9A-Z]{8}"])

    # Saved as a PDF: the file dialog, a name typed in it, and the outcome.
    target = os.path.join(orca.tmp.name, "home", "week4")
    w.step("Export PDF...", lambda: key("ctrl+shift+e"), expect=[r"Export PDF"])
    orca.focus_window("Export PDF")
    w.step("type the name", lambda: (key("ctrl+a"), orca.type(target)))
    w.step("save", lambda: key("Return"), expect=[r"Worksheet of 3 tasks saved as PDF, \d+ pages?"])
    w.test.assertTrue(os.path.exists(target + ".pdf"), "no PDF at %s.pdf" % target)

    # Enter on a task opens it in the practice window, and says so.
    orca.focus_window(WORKSHEET)
    w.step("open task 2", lambda: key("Return"), expect=[r"Task [2-9A-Z]{8} opened"])


class OrcaWorksheetTest(orca_session.OrcaWalkTest):
    def test_a_worksheet_made_by_ear(self):
        self.walk(walk)


if __name__ == "__main__":
    desktop_session.main(orca_session.add_walk_options)
