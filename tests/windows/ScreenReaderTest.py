#!/usr/bin/python3
"""The real program, read over the accessibility bus as a screen reader reads it.

Starts the accessibility bus and the program on the test's display, reads
the program with pyatspi the way Orca does, types on the X display with
xdotool so that every key goes through the program's own key handling, and
checks what the accessibility bus reports. Everything it starts, it ends.

Usage: dbus-run-session -- scripts/lib/on-virtual-display.sh python3 ScreenReaderTest.py PROGRAM
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop_session  # noqa: E402
from desktop_session import Program, focus_window, text_of, wait_for  # noqa: E402

WINDOW_TITLE = "Brevanta by Tolvey"
EQUAL = "These numbers are equal, the matrices can be multiplied"
RESULT = "The resulting Matrix will have these dimensions"
NOT_EQUAL = "These numbers are not equal, the matrices can not be multiplied"
IMPOSSIBLE = "Multiplication is impossible"


class ScreenReaderTest(desktop_session.AccessibleDesktopTest):
    def setUp(self):
        super().setUp()
        # The program's runtime folder, which Qt wants private.
        self.process = subprocess.Popen(
            [self.program], env=desktop_session.program_environment(self.env, XDG_RUNTIME_DIR=self.tmp))
        self.started.append(self.process)
        self.tree = Program(self.process, WINDOW_TITLE)
        # What the bus reports, as (event, role, name, description, text).
        self.heard = []
        self.listened = False

    def tearDown(self):
        if self.listened:
            self.tree.pyatspi.Registry.deregisterEventListener(self.hear, "focus:",
                                                               "object:property-change:accessible-name")
        super().tearDown()

    def hear(self, event):
        try:
            text = text_of(event.source)
        except NotImplementedError:
            text = None
        self.heard.append((event.type, event.source.getRoleName(), event.source.name, event.source.description,
                           text))

    def focused(self, role, name):
        return lambda: any(kind == "focus:" and r == role and n == name for kind, r, n, _, _ in self.heard)

    def named(self, description, name):
        return lambda: any(kind == "object:property-change:accessible-name" and r == "label"
                           and d == description and n == name for kind, r, n, d, _ in self.heard)

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "50"] + list(keys), env=self.env, timeout=20, check=True)

    def test_cells_a_product_and_a_flipped_verdict_reach_the_bus(self):
        tree = self.tree
        for kind in ("focus:", "object:property-change:accessible-name"):
            tree.pyatspi.Registry.registerEventListener(self.hear, kind)
        self.listened = True

        # The dimension panel and the status lines, as they read at start.
        panel = tree.find("panel", name="Dimensions")
        labels = {which: tree.find("label", description=which, within=panel)
                  for which in ("Rows of matrix 1", "Columns of matrix 1", "Rows of matrix 2", "Columns of matrix 2")}
        stat1 = tree.find("label", description="Inner dimensions, blue bracket: columns of matrix 1 and rows of matrix 2")
        stat2 = tree.find("label", description="Outer dimensions, red bracket: rows of matrix 1 and columns of matrix 2")
        self.assertEqual([label.name for label in labels.values()], ["3"] * 4, "the dimension labels")
        self.assertEqual(stat1.name, EQUAL)
        self.assertEqual(stat2.name, RESULT)
        self.assertTrue(panel.description.startswith("Rows by columns"), panel.description)

        # The window gets the keyboard (no window manager gives it), and the
        # focus is reported in matrix 1's editor, which names its cell.
        window_id = focus_window(self.env, WINDOW_TITLE)
        wait_for(self.focused("text", "Matrix 1, row 1, column 1"), "focus in matrix 1's editor")

        # Down: the focus goes on in the editor, named for its new cell.
        del self.heard[:]
        self.key("Down")
        wait_for(self.focused("text", "Matrix 1, row 2, column 1"), "the editor named for row 2")
        texts = [t for kind, r, n, _, t in self.heard if kind == "focus:" and n == "Matrix 1, row 2, column 1"]
        self.assertEqual(texts[-1], "1", "the editor of row 2")

        # The product's steps reach the bus as the log's lines.
        tree.press("Do it!")
        log = tree.find("list", name="Calculations")
        wait_for(lambda: log.childCount >= 81, "the step log's lines")
        self.assertEqual(log.getChildAtIndex(0).name, "Now at row 0, col 0")

        # Tab to the columns box of matrix 1 and type a 4 there.
        desktop_session.xdotool(self.env, "windowfocus", "--sync", window_id)
        del self.heard[:]
        self.key("Tab", "Tab", "Tab")
        wait_for(lambda: any(kind == "focus:" and r == "combo box" and d == "Columns of matrix 1"
                             for kind, r, _, d, _ in self.heard), "the focus in the columns box of matrix 1")
        del self.heard[:]
        self.key("4")

        # The label and both status lines announce what they now show.
        wait_for(self.named("Columns of matrix 1", "4"), "c1's name change")
        wait_for(self.named(stat1.description, NOT_EQUAL), "stat1's name change")
        wait_for(self.named(stat2.description, IMPOSSIBLE), "stat2's name change")
        # Read again, as a screen reader reviewing the window does.
        self.assertEqual(labels["Columns of matrix 1"].name, "4")
        self.assertEqual(labels["Rows of matrix 2"].name, "3")
        self.assertEqual(stat1.name, NOT_EQUAL)
        self.assertEqual(stat2.name, IMPOSSIBLE)
        do_it = tree.find("push button", name="Do it!")
        self.assertFalse(do_it.getState().contains(tree.pyatspi.STATE_ENABLED), "Do it! still enabled")

        # Exit ends the program normally.
        tree.press("Exit")
        self.assertEqual(self.process.wait(timeout=15), 0, "the program's exit status")


if __name__ == "__main__":
    desktop_session.main()
