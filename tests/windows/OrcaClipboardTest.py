#!/usr/bin/python3
"""Copy and paste of matrices by ear: the real program read by the real Orca.

Copies matrix 1 and pastes it into matrix 2 through the real clipboard,
undoes and redoes that paste, pastes a text that is no matrix (the empty
result, copied before any product), opens the context menu from the
keyboard, and opens a file through the file dialog; what Orca said at each
step is checked against its debug log.

Usage: dbus-run-session -- scripts/lib/on-virtual-display.sh python3 OrcaClipboardTest.py PROGRAM
           [--transcript FILE] [--debug-log FILE] [--record]
"""

import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop_session  # noqa: E402
import orca_session  # noqa: E402
from OrcaTest import NOISE  # noqa: E402

MAIN = "Brevanta by Tolvey"


def walk(orca, w):
    key = orca.key

    # Matrix 1 has the focus at start.
    w.step("start", lambda: orca.focus_window(MAIN), expect=[r"Matrix 1, row 1, column 1"])

    # Copy matrix 1, paste it into matrix 2: both said, and matrix 2 then
    # holds matrix 1's numbers.
    w.step("copy matrix 1", lambda: key("ctrl+shift+c"), expect=[r"^notification Copied matrix 1, 3 by 3"])
    w.step("to matrix 2", lambda: key("Tab"), expect=[r"Matrix 2, row 1, column 1"], forbid=[NOISE])
    w.step("paste into matrix 2", lambda: key("ctrl+shift+v"),
           expect=[r"^notification Pasted 3 by 3 into matrix 2"], forbid=[NOISE, r"Cut selection"])
    # The paste undone and done again, each said by name.
    w.step("undo the paste", lambda: key("ctrl+z"), expect=[r"^notification Undid Paste matrix"])
    w.step("redo the paste", lambda: key("ctrl+shift+z"), expect=[r"^notification Redid Paste matrix"])
    w.step("matrix 2: Down", lambda: key("Down"), expect=[r"Matrix 2, row 2, column 1", r"^1 selected"],
           forbid=[NOISE])

    # The result before any product: its menu from the keyboard reads each
    # entry with its shortcut; it copies empty cells.
    w.step("to the result", lambda: key("Tab", "Tab", "Tab", "Tab", "Tab"), expect=[r"^Result"])
    w.step("menu of the result", lambda: key("shift+F10"), expect=[r"^Copy matrix\s+Ctrl\+Shift\+C"])
    w.step("menu: Down", lambda: key("Down"), expect=[r"^Copy product as text"])
    w.step("menu: Up, Return", lambda: key("Up", "Return"), expect=[r"^notification Copied the result, 3 by 3"])

    # Pasting the empty cells is refused, and the error report says why.
    w.step("back to matrix 2", lambda: key("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab"),
           expect=[r"Matrix 2, row 2, column 1"])
    w.step("bad paste", lambda: key("ctrl+shift+v"), expect=[r"Row 1, column 1 is empty"])
    orca.focus_window("Brevanta")
    w.step("report closed", lambda: orca.close_window("Return"))
    orca.focus_window(MAIN)
    # Nothing changed: the cell still holds what the good paste put there.
    w.step("matrix 2: Up", lambda: key("Up"), expect=[r"Matrix 2, row 1, column 1", r"^2 selected"])

    # Open... from the keyboard: the file dialog, a path typed, Return; the
    # opening is said, and matrix 2 then holds the file's numbers.
    folder = tempfile.mkdtemp(prefix="brevanta-orca-open-")
    path = os.path.join(folder, "lesson.brevanta")
    with open(path, "w") as file:
        file.write('{"version": 1, "matrix1": {"rows": 2, "columns": 2, "cells": [[1, 2], [3, 4]]},\n'
                   ' "matrix2": {"rows": 2, "columns": 2, "cells": [[5, 6], [7, 8]]}}\n')
    w.step("open dialog", lambda: key("ctrl+o"), expect=[r"Open"])
    orca.focus_window("Open")
    orca.type(path)
    w.step("open the file", lambda: orca.close_window("Return"), expect=[r"^notification Opened lesson\.brevanta"])
    orca.focus_window(MAIN)
    w.step("matrix 2: Down", lambda: key("Down"), expect=[r"Matrix 2, row 2, column 1", r"^7 selected"])


class OrcaClipboardTest(orca_session.OrcaWalkTest):
    def test_copy_paste_and_a_refused_paste_by_ear(self):
        self.walk(walk)


if __name__ == "__main__":
    desktop_session.main(orca_session.add_walk_options)
