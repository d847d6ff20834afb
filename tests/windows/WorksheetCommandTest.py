#!/usr/bin/env python3
"""The worksheet's command line, run as a teacher runs it, with no display:
the files it writes read back (the quiz with xmllint and an XML parser, the
PDF with pdftotext), each bad value refused with exit status 2, and a file
that cannot be written refused with the system's reason and exit status 1,
nothing left behind.

Usage: WorksheetCommandTest.py PATH/TO/brevanta
"""

import html
import html.parser
import os
import re
import shutil
import socket
import stat
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

PROGRAM = None
ALPHABET = "23456789ABCDEFGHJKMNPQRSTUVWXYZ"
FIELD = re.compile(r"^\{1:NUMERICAL:=(-?\d+):0\}$")
# Anything Moodle would read as the start of a cloze field.
ANY_FIELD = re.compile(r"\{\d*:[A-Za-z_]+:")
# Every character XML, HTML or the cloze syntax treats specially, a field
# that must not become one, and text beyond ASCII.
NASTY_TITLE = "Übung 7b – <b>A&B</b> \"x\" 'y' {1:NUMERICAL:=1:0} ~ # / \\ = : ✓ −5"


RUNTIME_FOLDER = None


def run(*arguments):
    """The program with these arguments, without a display of any kind."""
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    # As in a desktop session, where Qt finds its runtime folder.
    environment.setdefault("XDG_RUNTIME_DIR", RUNTIME_FOLDER)
    return subprocess.run([PROGRAM, *arguments], capture_output=True, text=True, timeout=120,
                          env=environment)


class MatrixTables(html.parser.HTMLParser):
    """The question's heading and its three bracketed tables (matrix 1,
    matrix 2 and the product's fields), each as rows of cell texts."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.paragraphs = []
        self.tables = []
        self._in_paragraph = False
        self._matrix = None
        self._cell = None

    def handle_starttag(self, tag, attributes):
        style = dict(attributes).get("style") or ""
        if tag == "p":
            self._in_paragraph = True
            self.paragraphs.append("")
        elif tag == "table" and "border-left" in style:
            self._matrix = []
        elif tag == "tr" and self._matrix is not None:
            self._matrix.append([])
        elif tag == "td" and self._matrix is not None:
            self._cell = ""

    def handle_endtag(self, tag):
        if tag == "p":
            self._in_paragraph = False
        elif tag == "td" and self._cell is not None:
            self._matrix[-1].append(self._cell)
            self._cell = None
        elif tag == "table" and self._matrix is not None:
            self.tables.append(self._matrix)
            self._matrix = None

    def handle_data(self, data):
        if self._in_paragraph:
            self.paragraphs[-1] += data
        if self._cell is not None:
            self._cell += data


class WorksheetCommandTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="brevanta-worksheet-")
        self.addCleanup(shutil.rmtree, self.folder)

    def path(self, name):
        return os.path.join(self.folder, name)

    def write_sheet(self, *arguments):
        """Runs a command that must succeed; returns the sheet code it prints."""
        result = run("--worksheet", *arguments)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")
        code = result.stdout.strip()
        self.assertEqual(result.stdout, code + "\n")
        self.assertEqual(len(code), 10)
        self.assertTrue(all(ch in ALPHABET for ch in code), code)
        return code

    def read_quiz(self, path):
        lint = subprocess.run(["xmllint", "--noout", path], capture_output=True, text=True)
        self.assertEqual(lint.returncode, 0, lint.stderr)
        return ElementTree.parse(path).getroot()

    def test_quiz_fields_are_the_products_of_the_printed_matrices(self):
        quiz_path = self.path("7b.xml")
        code = self.write_sheet("--tasks", "12", "--size", "mixed", "--entries", "-99..99",
                                "--title", NASTY_TITLE, "--output", quiz_path)
        with open(quiz_path, "rb") as file:
            self.assertTrue(file.read().startswith(b'<?xml version="1.0" encoding="UTF-8"?>'))
        quiz = self.read_quiz(quiz_path)
        category, *questions = quiz.findall("question")
        self.assertEqual(category.get("type"), "category")
        self.assertEqual(category.findtext("category/text"), "$course$/top/Worksheet " + code)
        self.assertEqual(html.unescape(category.findtext("info/text")), NASTY_TITLE)
        self.assertEqual(len(questions), 12)

        sizes = set()
        for number, question in enumerate(questions, start=1):
            with self.subTest(task=number):
                self.assertEqual(question.get("type"), "cloze")
                name = question.findtext("name/text")
                match = re.fullmatch(re.escape(NASTY_TITLE) + r": task (\d+) \(code ([%s]{8})\)" % ALPHABET, name)
                self.assertIsNotNone(match, name)
                self.assertEqual(int(match.group(1)), number)
                text = question.findtext("questiontext/text")
                tables = MatrixTables()
                tables.feed(text)
                self.assertEqual(tables.paragraphs[0], name)
                self.assertEqual(len(tables.tables), 3)
                factor1 = [[int(cell) for cell in row] for row in tables.tables[0]]
                factor2 = [[int(cell) for cell in row] for row in tables.tables[1]]
                rows1, inner, cols2 = len(factor1), len(factor2), len(factor2[0])
                sizes.add((rows1, inner, cols2))
                self.assertTrue(all(len(row) == inner for row in factor1))
                self.assertTrue(all(1 <= size <= 4 for size in (rows1, inner, cols2)))
                self.assertTrue(all(-99 <= entry <= 99 for row in factor1 + factor2 for entry in row))
                # One field per cell of the product, laid out as the product,
                # each the exact value, and no field anywhere else.
                fields = tables.tables[2]
                self.assertEqual([len(row) for row in fields], [cols2] * rows1)
                self.assertEqual(len(ANY_FIELD.findall(text)), rows1 * cols2)
                for r in range(rows1):
                    for c in range(cols2):
                        field = FIELD.match(fields[r][c])
                        self.assertIsNotNone(field, fields[r][c])
                        expected = sum(factor1[r][k] * factor2[k][c] for k in range(inner))
                        self.assertEqual(int(field.group(1)), expected)
        self.assertGreater(len(sizes), 1, "a mixed sheet of one size")

    def test_a_sheet_code_gives_the_same_file(self):
        first = self.path("first.xml")
        code = self.write_sheet("--tasks", "5", "--size", "2x3,3x4", "--entries", "-9..9", "--output", first)
        again = self.path("again.XML")
        self.assertEqual(self.write_sheet("--code", code.lower(), "--output", again), code)
        with open(first, "rb") as a, open(again, "rb") as b:
            self.assertEqual(a.read(), b.read())
        # The students' copy without a key: another code, the same questions.
        students = self.path("students.xml")
        other = self.write_sheet("--code", code, "--no-key", "--output", students)
        self.assertNotEqual(other, code)
        names = [q.findtext("name/text") for q in self.read_quiz(first).findall("question")[1:]]
        self.assertEqual([q.findtext("name/text") for q in self.read_quiz(students).findall("question")[1:]], names)
        self.assertTrue(all(": task" in name and "Matrix multiplication" in name for name in names))

    def pdf_text(self, path):
        result = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def test_the_pdf_has_the_quizs_tasks_and_the_code_gives_it_again(self):
        quiz = self.path("sheet.xml")
        code = self.write_sheet("--tasks", "12", "--size", "mixed", "--title", "Übung 7b", "--output", quiz)
        task_codes = [re.search(r"\(code (\w+)\)$", q.findtext("name/text")).group(1)
                      for q in self.read_quiz(quiz).findall("question")[1:]]
        first = self.path("sheet.pdf")
        self.assertEqual(self.write_sheet("--code", code, "--title", "Übung 7b", "--output", first), code)
        with open(first, "rb") as file:
            self.assertTrue(file.read().startswith(b"%PDF-"))
        text = self.pdf_text(first)
        self.assertIn("Übung 7b", text)
        self.assertIn(code, text)
        self.assertIn("Answer key", text)
        found = [text.find(task_code) for task_code in task_codes]
        self.assertTrue(all(at >= 0 for at in found), dict(zip(task_codes, found)))
        self.assertEqual(found, sorted(found), "the tasks are in another order")

        again = self.path("again.PDF")
        self.write_sheet("--code", code, "--title", "Übung 7b", "--output", again)
        self.assertEqual(self.pdf_text(again), text)
        students = self.path("students.pdf")
        self.write_sheet("--code", code, "--no-key", "--title", "Übung 7b", "--output", students)
        self.assertNotIn("Answer key", self.pdf_text(students))

    def test_bad_values_are_refused_with_status_2(self):
        sheet = self.path("sheet.xml")
        cases = [
            (["--tasks", "0"], '--tasks takes a number of tasks from 1 to 40, not "0"'),
            (["--tasks", "41"], '--tasks takes a number of tasks from 1 to 40, not "41"'),
            (["--tasks", "ten"], '--tasks takes a number of tasks from 1 to 40, not "ten"'),
            (["--tasks"], "Missing value after '--tasks'"),
            (["--size", "2x3,2x3"], 'matrix 1 has 3 columns, matrix 2 has 2 rows'),
            (["--size", "10x2,2x2"], '--size takes the sizes of the two matrices'),
            (["--size", "3x3"], '--size takes the sizes of the two matrices'),
            (["--entries", "1..9"], '--entries takes 0..9, -9..9 or -99..99, not "1..9"'),
            (["--code", "22D6VY8Q"], "This is the code of one task, not of a sheet"),
            (["--code", "222XURKMN7"], "This sheet code has a mistake"),
            (["--code", "222XURKMN6", "--size", "mixed"], "leave out --size"),
            (["--title", "Week\t3"], "A title cannot hold a tab (U+0009)"),
            (["--output", self.path("sheet.txt")], "--output takes a file whose name ends in .pdf"),
            ([], "--worksheet needs --output"),
            (["--frobnicate"], "Unknown option 'frobnicate'"),
        ]
        for arguments, message in cases:
            with self.subTest(arguments=arguments):
                given = ["--worksheet", *arguments]
                if "--output" not in arguments and arguments:
                    given[1:1] = ["--output", sheet]
                result = run(*given)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn(message, result.stderr)
                self.assertEqual(result.stdout, "")
                self.assertEqual(os.listdir(self.folder), [])
        # The worksheet's options mean nothing without it.
        result = run("--tasks", "3", "--output", sheet)
        self.assertEqual(result.returncode, 2)
        self.assertIn("--tasks belongs to --worksheet", result.stderr)

    def test_an_unwritable_file_gives_the_reason_and_status_1(self):
        not_a_folder = self.path("notes")
        with open(not_a_folder, "w") as file:
            file.write("kept\n")
        folder = self.path("a folder.xml")
        os.mkdir(folder)
        for target, kind, reason in [(os.path.join(not_a_folder, "sheet.xml"), "quiz", "Not a directory"),
                                     (os.path.join(not_a_folder, "sheet.pdf"), "PDF", "Not a directory"),
                                     (folder, "quiz", ""),
                                     (self.path("missing/sheet.pdf"), "PDF", "No such file or directory")]:
            with self.subTest(target=target):
                result = run("--worksheet", "--output", target)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertTrue(result.stderr.startswith("brevanta: Cannot write the %s to %s: %s"
                                                         % (kind, target, reason)), result.stderr)
                self.assertEqual(result.stdout, "")
                self.assertEqual(sorted(os.listdir(self.folder)), ["a folder.xml", "notes"])
                self.assertEqual(os.listdir(folder), [])
        with open(not_a_folder) as file:
            self.assertEqual(file.read(), "kept\n")

    def test_anything_but_a_regular_file_is_left_as_it_is_with_status_1(self):
        # A new file would take the place of what stands at the name.
        os.mkfifo(self.path("pipe.pdf"))
        os.mkfifo(self.path("pipe.xml"))
        with socket.socket(socket.AF_UNIX) as listener:
            listener.bind(self.path("socket.xml"))
        os.symlink("pipe.pdf", self.path("link.pdf"))
        targets = [("pipe.pdf", "PDF", stat.S_ISFIFO), ("pipe.xml", "quiz", stat.S_ISFIFO),
                   ("socket.xml", "quiz", stat.S_ISSOCK), ("link.pdf", "PDF", stat.S_ISLNK)]
        try:
            os.mknod(self.path("device.pdf"), 0o666 | stat.S_IFCHR, os.makedev(1, 3))
            targets.append(("device.pdf", "PDF", stat.S_ISCHR))
        except PermissionError:
            pass  # no right to make a device here
        before = sorted(os.listdir(self.folder))
        for name, kind, is_kind in targets:
            with self.subTest(target=name):
                target = self.path(name)
                result = run("--worksheet", "--output", target)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stderr, "brevanta: Cannot write the %s to %s: it is not a regular file\n"
                                 % (kind, target))
                self.assertEqual(result.stdout, "")
                self.assertTrue(is_kind(os.lstat(target).st_mode), oct(os.lstat(target).st_mode))
                self.assertEqual(sorted(os.listdir(self.folder)), before)
        self.assertTrue(stat.S_ISFIFO(os.stat(self.path("link.pdf")).st_mode))

    def test_a_link_to_a_regular_file_is_written_through(self):
        # The link stays, and the file it leads to is the quiz.
        with open(self.path("real.xml"), "w") as file:
            file.write("old\n")
        os.symlink("real.xml", self.path("link.xml"))
        self.write_sheet("--tasks", "2", "--output", self.path("link.xml"))
        self.assertEqual(os.readlink(self.path("link.xml")), "real.xml")
        category, *questions = self.read_quiz(self.path("real.xml")).findall("question")
        self.assertEqual(category.get("type"), "category")
        self.assertEqual(len(questions), 2)
        self.assertEqual(sorted(os.listdir(self.folder)), ["link.xml", "real.xml"])

    def test_values_that_look_like_options_are_the_worksheets(self):
        # "-display" and "-style" are Qt's options, and X11 has its own
        # -title; after a worksheet's option they are its values.
        for title in ("-display", "-style", "--"):
            with self.subTest(title=title):
                quiz = self.path("sheet.xml")
                self.write_sheet("--tasks", "1", "--title", title, "--output", quiz)
                self.assertEqual(html.unescape(self.read_quiz(quiz).findtext("question/info/text")), title)
        result = run("--worksheet", "--entries", "-9..9", "--size", "1x2,2x1", "--output", self.path("signed.xml"))
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_help_documents_the_worksheet(self):
        result = run("--help")
        self.assertEqual(result.returncode, 0)
        for option in ("--worksheet", "--tasks <N>", "--size <RxK,KxC|mixed>", "--entries <0..9|-9..9|-99..99>",
                       "--title <T>", "--no-key", "--code <SHEETCODE>", "--output <FILE.pdf|FILE.xml>"):
            self.assertIn(option, result.stdout)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    with tempfile.TemporaryDirectory(prefix="brevanta-runtime-") as runtime:
        os.chmod(runtime, 0o700)
        RUNTIME_FOLDER = runtime
        unittest.main(verbosity=2)
