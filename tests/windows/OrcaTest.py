#!/usr/bin/python3
"""A whole product done by ear: the real program read by the real Orca.

Drives the program from the keyboard as a blind student would, and checks
what Orca said at each step, from its debug log: moving in the grids, the
verdict on the dimensions, "Do it!", the step log, the About window and the
error report; and the start of that walk with the program in German.

Usage: dbus-run-session -- scripts/lib/on-virtual-display.sh python3 OrcaTest.py PROGRAM
           [--transcript FILE] [--debug-log FILE] [--record] [OrcaTest.test_...]
  --transcript FILE  writes what Orca said at each step to FILE
  --debug-log FILE   copies Orca's whole debug log to FILE
  --record           goes on past a failed check (to see what Orca says)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop_session  # noqa: E402
import orca_session  # noqa: E402

MAIN = "Brevanta by Tolvey"
ABOUT = "About this program"
NOISE = r"Selection deleted|Text unselected|unselected"
NOT_EQUAL = r"These numbers are not equal, the matrices can not be multiplied"
EQUAL = r"These numbers are equal, the matrices can be multiplied"


def walk(orca, w):
    key = orca.key

    # Matrix 1 has the focus at start.
    w.step("start", lambda: orca.focus_window(MAIN), expect=[r"row 1, column 1"])

    # Moving in a grid says the cell's value and place, typing echoes.
    w.step("m1: Down", lambda: key("Down"), expect=[r"\b1\b", r"row 2, column 1"], forbid=[NOISE])
    w.step("m1: Right", lambda: key("Right"), expect=[r"\b2\b", r"row 2, column 2"], forbid=[NOISE])
    w.step("m1: type 7", lambda: orca.type("7"), expect=[r"^7"], forbid=[NOISE])

    # The verdict on the inner dimensions: spoken once when it flips.
    w.step("to the columns of matrix 1", lambda: key("Tab", "Tab", "Tab"), expect=[r"Columns of matrix 1"])
    w.step("columns of matrix 1: 4", lambda: orca.type("4"), once=[NOT_EQUAL], forbid=[EQUAL, NOISE])
    w.step("columns of matrix 1: 5 (no flip)", lambda: orca.type("5"), forbid=[NOT_EQUAL, EQUAL, NOISE])
    w.step("columns of matrix 1: 3", lambda: orca.type("3"), once=[EQUAL], forbid=[NOT_EQUAL, NOISE])

    # "Do it!" says what it made; the result grid reads cells and places.
    w.step("to Do it!", lambda: key("Tab", "Tab", "Tab", "Tab"), expect=[r"Do it!"])
    w.step("Do it!", lambda: key("space"), expect=[r"Result 3 by 3 ready, 81 lines in the log"])
    w.step("back to the result", lambda: key("shift+Tab"), expect=[r"\b25\b", r"row 1, column 1"])
    # Orca reads a whole row of a table on a move to another row (its "speak
    # full row" setting, on by default); the cell moved to comes first.
    w.step("result: Down", lambda: key("Down"), expect=[r"^34, row 2, column 1"])
    w.step("result: Right", lambda: key("Right"), expect=[r"11, row 2, column 2"], forbid=[r"\b34\b"])

    # The log: its first line and the cells it leads to, numbered as the
    # grids number them; the separator in words.
    w.step("to the log", lambda: key("Tab", "Tab", "Tab", "Tab", "Tab"),
           expect=[r"Now at row 0, col 0", r"row 1 of matrix 1.*column 1 of matrix 2|result row 1, column 1"],
           forbid=[r"row 0 of matrix|column 0 of matrix"])
    w.step("log: Down", lambda: key("Down"), expect=[r"2 x 5 = 10", r"row 1, column 1 of matrix 1"])
    w.step("log: End", lambda: key("End"), expect=[r"[Ss]eparator|[Ee]nd of"], forbid=[r"\*\*\*\*"])

    # The About window reads what it says.
    w.step("to About", lambda: key("Tab"), expect=[r"About"])
    w.step("About", lambda: key("space"),
           expect=[r"Multiplies up to a 9x9", r"By Tolvey", r"January 19th, 2000", r"Okie dokie"])
    orca.focus_window(ABOUT)
    w.step("About closed", lambda: orca.close_window("Return"), expect=[r"About"])
    orca.focus_window(MAIN)

    # A bad entry: the report names its cell.
    w.step("to matrix 2", lambda: key("Tab", "Tab"), expect=[r"Matrix 2"])
    w.step("matrix 2: row 1, column 3", lambda: key("Right", "Right"), expect=[r"row 1, column 3"])
    w.step("matrix 2: type -", lambda: orca.type("-"), expect=[r"^-|minus|dash"])
    w.step("to Do it! again", lambda: key("Tab", "Tab", "Tab", "Tab", "Tab", "Tab"), expect=[r"Do it!"])
    w.step("Do it! fails", lambda: key("space"),
           expect=[r"is not a valid integer value", r"Matrix 2, row 1, column 3"])
    orca.focus_window("Brevanta")
    w.step("report closed", lambda: orca.close_window("Return"))


def walk_german(orca, w):
    """The start of the same walk with the program in German: a move in a
    grid, the verdict as it flips both ways and what "Do it!" made, each
    heard in German and not in English."""
    key = orca.key
    english = r"\brow \d|\bcolumn \d|These numbers|Result \d"
    w.step("start", lambda: orca.focus_window("Brevanta von Tolvey"), expect=[r"Zeile 1, Spalte 1"])
    w.step("m1: Down", lambda: key("Down"), expect=[r"\b1\b", r"Matrix 1, Zeile 2, Spalte 1"], forbid=[english])
    w.step("to the columns of matrix 1", lambda: key("Tab", "Tab", "Tab"), expect=[r"Spalten von Matrix 1"])
    w.step("columns of matrix 1: 4", lambda: orca.type("4"),
           once=[r"Diese Zahlen sind ungleich, die Matrizen sind nicht multiplizierbar"], forbid=[english])
    w.step("columns of matrix 1: 3", lambda: orca.type("3"),
           once=[r"Diese Zahlen sind gleich, die Matrizen sind multiplizierbar"], forbid=[english])
    w.step("to Do it!", lambda: key("Tab", "Tab", "Tab", "Tab"), expect=[r"Los!"])
    w.step("Do it!", lambda: key("space"), expect=[r"Ergebnis 3 mal 3 fertig, 81 Zeilen im Protokoll"],
           forbid=[english])


class OrcaTest(orca_session.OrcaWalkTest):
    def test_whole_product_by_ear(self):
        self.walk(walk)

    def test_start_in_german(self):
        # Orca and the program with LANGUAGE=de.
        self.walk(walk_german, session_env={"LANGUAGE": "de"})


if __name__ == "__main__":
    desktop_session.main(orca_session.add_walk_options)
