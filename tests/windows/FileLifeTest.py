#!/usr/bin/python3
"""A Brevanta file's life across two runs of the real program.

Starts the program with a file on its command line, changes a cell with a
typed key and saves with Ctrl+S, ends it with Exit; then starts the program
anew with the same file and reads both matrices and the four sizes over the
accessibility bus, as a screen reader would. The second run must show what
the first one saved.

Usage: dbus-run-session -- scripts/lib/on-virtual-display.sh python3 FileLifeTest.py PROGRAM
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop_session  # noqa: E402
from desktop_session import Program, descendants, focus_window, text_of, wait_for  # noqa: E402

WINDOW_TITLE = "Brevanta by Tolvey"

FILE = """{
  "version": 1,
  "matrix1": {"rows": 2, "columns": 3, "cells": [[1, 2, 3], [4, 5, 6], [0, 0, 42]]},
  "matrix2": {"rows": 3, "columns": 2, "cells": [[-7, 8], [9, 10], [11, 12]]}
}
"""


def shown(tree):
    """What the window shows of the work: each matrix's cells as a screen
    reader reads them (the current cell through its editor, named for its
    place, with its text), and the four dimension labels."""
    seen = {}
    for matrix in ("Matrix 1", "Matrix 2"):
        table = tree.find("table", name=matrix)
        seen[matrix] = sorted(node.name + ("=" + text_of(node) if node.getRoleName() == "text" else "")
                              for node in descendants(table) if node.getRoleName() in ("table cell", "text"))
    panel = tree.find("panel", name="Dimensions")
    for which in ("Rows of matrix 1", "Columns of matrix 1", "Rows of matrix 2", "Columns of matrix 2"):
        seen[which] = tree.find("label", description=which, within=panel).name
    return seen


class FileLifeTest(desktop_session.AccessibleDesktopTest):
    TIME_LIMIT = 120

    def setUp(self):
        super().setUp()
        self.program_env = desktop_session.own_program_environment(self.env, self.tmp)

    def start(self, file):
        program = subprocess.Popen([self.program, file], env=self.program_env)
        self.started.append(program)
        return program, Program(program, WINDOW_TITLE)

    def test_a_saved_file_opens_as_it_was_saved_in_the_next_run(self):
        path = os.path.join(self.tmp, "lesson.brevanta")
        with open(path, "w") as file:
            file.write(FILE)

        # The first run shows the file.
        first, tree = self.start(path)
        opened = wait_for(lambda: shown(tree)["Rows of matrix 1"] == "2" and shown(tree), "the file's sizes")
        self.assertIn("Matrix 1, row 1, column 1=1", opened["Matrix 1"], opened)
        self.assertIn("6, row 2, column 3", opened["Matrix 1"], opened)
        self.assertIn("Matrix 2, row 1, column 1=-7", opened["Matrix 2"], opened)
        self.assertEqual(len(opened["Matrix 2"]), 6, opened)

        # A typed 9 in matrix 1's first cell, then Ctrl+S.
        focus_window(self.env, WINDOW_TITLE)
        wait_for(lambda: shown(tree)["Matrix 1"] and True, "the grid")
        desktop_session.xdotool(self.env, "key", "--delay", "100", "9")
        wait_for(lambda: "Matrix 1, row 1, column 1=9" in shown(tree)["Matrix 1"], "the typed 9 in matrix 1")
        with open(path) as file:
            before = file.read()
        desktop_session.xdotool(self.env, "key", "ctrl+s")
        wait_for(lambda: open(path).read() != before, "the save")
        saved = shown(tree)

        # Exit: nothing unsaved, so no question, and the program ends.
        tree.press("Exit")
        self.assertEqual(first.wait(timeout=15), 0, "the first run's exit status")

        # A new run with the file shows what the first one saved; the file
        # kept the cell hidden by matrix 1's two rows.
        _, tree = self.start(path)
        wait_for(lambda: shown(tree)["Rows of matrix 1"] == "2", "the file's sizes in the second run")
        self.assertEqual(shown(tree), saved)
        with open(path) as file:
            written = file.read()
        self.assertIn("[9, 2, 3]", written)
        self.assertIn("[0, 0, 42]", written)


if __name__ == "__main__":
    desktop_session.main()
