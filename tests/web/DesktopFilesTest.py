#!/usr/bin/python3
"""A Brevanta file from the page opened by the desktop program, and back.

The page (in Debian's Chromium, driven by page-files.mjs with real keys)
sizes the matrices, types into them and saves the work with Ctrl+S. The
real desktop program starts with that file, and what it shows is read over
the accessibility bus, as a screen reader reads it: it must be what the
page showed. A digit typed there and Ctrl+S save the file again, now
written by the desktop; the page opens it with Ctrl+O and must show what
the desktop showed.

Usage: dbus-run-session -- scripts/lib/on-virtual-display.sh python3 DesktopFilesTest.py PROGRAM
           --site SITE --chromium CHROMIUM --node NODE
"""

import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "windows"))

import desktop_session  # noqa: E402
from desktop_session import Failure, Program, descendants, focus_window, text_of, wait_for  # noqa: E402

WINDOW_TITLE = "Brevanta by Tolvey"
BOXES = ("Rows of matrix 1", "Columns of matrix 1", "Rows of matrix 2", "Columns of matrix 2")


def cell_place(node, matrix):
    """A cell's value and place (row and column from 0), or None for a node
    that is no cell: a cell by its name, "5, row 2, column 3"; the current
    one by its editor, named "Matrix 1, row 2, column 3", and its text."""
    place = r", row (?P<row>\d+), column (?P<col>\d+)"
    role = node.getRoleName()
    if role == "table cell":
        found = re.fullmatch(r"(?P<value>.*)" + place, node.name)
        value = found and found.group("value")
    elif role == "text":
        found = re.fullmatch(re.escape(matrix) + place, node.name)
        value = found and (text_of(node) or "blank")
    else:
        return None
    return found and (value, int(found.group("row")) - 1, int(found.group("col")) - 1)


def desktop_work(tree):
    """What the desktop shows of the work, as the page's shownWork gives
    it: each matrix's visible cells row by row, by their accessible names
    ("5, row 2, column 3"; the current cell through its editor, named for
    its place, with its text), and the sizes of the dimension panel."""
    panel = tree.find("panel", name="Dimensions")
    boxes = [tree.find("label", description=which, within=panel).name for which in BOXES]
    sizes = [int(box) for box in boxes]
    work = {"boxes": boxes}
    for key, name, rows, cols in (("m1", "Matrix 1", sizes[0], sizes[1]), ("m2", "Matrix 2", sizes[2], sizes[3])):
        cells = [[None] * cols for _ in range(rows)]
        for node in descendants(tree.find("table", name=name)):
            place = cell_place(node, name)
            if place and place[1] < rows and place[2] < cols:
                cells[place[1]][place[2]] = place[0]
        if any(cell is None for row in cells for cell in row):
            return None
        work[key] = cells
    return work


class DesktopFilesTest(desktop_session.AccessibleDesktopTest):
    TIME_LIMIT = 180

    def setUp(self):
        super().setUp()
        self.program_env = desktop_session.own_program_environment(self.env, self.tmp)

    def page(self, *command):
        """page-files.mjs run with `command`: what it printed."""
        env = dict(self.env, BREVANTA_SITE=self.options.site, BREVANTA_CHROMIUM=self.options.chromium)
        done = subprocess.run([self.options.node, os.path.join(HERE, "page-files.mjs")] + list(command), env=env,
                              capture_output=True, text=True, timeout=120)
        if done.returncode != 0:
            raise Failure("page-files.mjs %s failed:\n%s%s" % (" ".join(command), done.stdout, done.stderr))
        return json.loads(done.stdout.strip().splitlines()[-1])

    def test_a_file_saved_by_the_page_opens_on_the_desktop_and_the_desktops_on_the_page(self):
        saved = self.page("save", self.tmp)
        path = saved["file"]
        self.assertEqual(os.path.basename(path), "Matrices.brevanta")

        program = subprocess.Popen([self.program, path], env=self.program_env)
        self.started.append(program)
        tree = Program(program, WINDOW_TITLE)
        shown = wait_for(lambda: desktop_work(tree) if desktop_work(tree) == saved["shown"] else None,
                         "the page's work on the desktop", timeout=20)
        self.assertEqual(shown["m1"][0][0], "-7")

        # The desktop's own change, saved with Ctrl+S into the same file.
        focus_window(self.env, WINDOW_TITLE)
        with open(path) as file:
            before = file.read()
        desktop_session.xdotool(self.env, "key", "--delay", "100", "9")
        wait_for(lambda: (desktop_work(tree) or {}).get("m1", [[None]])[0][0] == "9", "the typed 9 on the desktop")
        desktop_session.xdotool(self.env, "key", "ctrl+s")
        wait_for(lambda: open(path).read() != before, "the desktop's save")
        changed = desktop_work(tree)
        tree.press("Exit")
        self.assertEqual(program.wait(timeout=15), 0, "the desktop's exit status")

        opened = self.page("open", path)
        self.assertEqual(opened["said"], "Opened Matrices.brevanta")
        self.assertEqual(opened["shown"], changed)
        # The row the page's 2 rows hid was kept by both.
        with open(path) as file:
            self.assertEqual(json.load(file)["matrix1"]["cells"][2], [3, 1, 1])


def add_options(parser):
    parser.add_argument("--site", required=True, help="the built site's folder")
    parser.add_argument("--chromium", required=True, help="Debian's Chromium")
    parser.add_argument("--node", required=True, help="Node, which runs page-files.mjs")


if __name__ == "__main__":
    desktop_session.main(add_options)
