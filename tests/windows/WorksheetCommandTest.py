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
# Anything Moodle would read as the start of a cloze field.
ANY_FIELD = re.compile(r"\{\d*:[A-Za-z_]+:")
# Every character XML, HTML or the cloze syntax treats specially, a field
# that must not become one, and text beyond ASCII.
NASTY_TITLE = "Übung 7b – <b>A&B</b> \"x\" 'y' {1:NUMERICAL:=1:0} ~ # / \\ = : ✓ −5"


RUNTIME_FOLDER = None


def run(*arguments, language=None, stdout=subprocess.PIPE):
    """The program with these arguments, without a display of any kind, in
    English or with LANGUAGE set to `language`."""
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                  "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
    if language:
        environment["LANGUAGE"] = language
    # As in a desktop session, where Qt finds its runtime folder.
    environment.setdefault("XDG_RUNTIME_DIR", RUNTIME_FOLDER)
    return subprocess.run([PROGRAM, *arguments], stdout=stdout, stderr=subprocess.PIPE, text=True, timeout=120,
                          env=environment)


# Moodle's cloze syntax, as its question type (qtype_multianswer) reads a
# question's text: a field, its answers, and a numeric answer's value and
# tolerance. (PHP's alternatives in a look-behind, written as three.)
NUMBER = r"-?(?:(?:[0-9]+[.,]?[0-9]*|[.,][0-9]+)(?:[eE][-+]?[0-9]+)?)"
NUMERICAL_ANSWER = re.compile(r"^(%s)(?::(%s))?$" % (NUMBER, NUMBER), re.S)
ALTERNATIVE = (r"(=|%(-?[0-9]+(?:[.,][0-9]*)?)%)?"
               r"(.+?(?<!\\)(?<!&)(?<!&amp;)(?=[~#}]|$))"
               r"(#(.*?(?<!\\)(?=[~}]|$)))?")
FIELD_START = r"\{([0-9]*):(NUMERICAL|NM|MULTICHOICE\w*|MC\w*|SHORTANSWER\w*|SA|SAC|MW|MWC|MULTIRESPONSE\w*|MR\w*):"
FIELD = re.compile(FIELD_START + "(%s(?:~%s)*)\\}" % (ALTERNATIVE, ALTERNATIVE), re.S)


def numeric_answers(field):
    """The answers of a numeric field as Moodle stores them: (answer text,
    tolerance, fraction of the mark), in order."""
    match = FIELD.fullmatch(field)
    assert match and match.group(2) in ("NUMERICAL", "NM"), field
    answers = []
    rest = match.group(3)
    # Each alternative in turn, as the importer takes them off the front.
    while True:
        alternative = re.search("~?" + ALTERNATIVE, rest, re.S)
        if not alternative:
            break
        fraction = 1.0 if alternative.group(1) == "=" else (
            float(alternative.group(2).replace(",", ".")) / 100 if alternative.group(2) else 0.0)
        value = NUMERICAL_ANSWER.match(alternative.group(3))
        assert value, alternative.group(3)
        answers.append((value.group(1), float(value.group(2) or 0), fraction))
        rest = rest.split(alternative.group(0), 1)[1]
    return answers


def box_size(answers, response=""):
    """The width, in characters, that Moodle's cloze renderer gives a
    field's box before it adds up to 15 % at random: the longest of the
    response and its answers."""
    size = max(1, len(response.strip()) + 1)
    for text, _, _ in answers:
        size = max(size, len(text.strip()))
    return size


def grade(answers, response):
    """What Moodle gives a numeric response: the fraction of the first
    answer it is within the tolerance of, or nothing."""
    for text, tolerance, fraction in answers:
        if abs(float(response) - float(text.replace(",", "."))) <= tolerance:
            return fraction
    return 0.0


PHP_WHITE_SPACE = " \t\n\r\0\x0b"


def strip_tags(text):
    """PHP's strip_tags, as far as a name can need it: a "<" followed by
    anything but white space opens a tag, which runs to the next ">" or to
    the end."""
    out = []
    i = 0
    while i < len(text):
        if text[i] == "<" and i + 1 < len(text) and not text[i + 1].isspace():
            end = text.find(">", i)
            if end < 0:
                break
            i = end + 1
            continue
        out.append(text[i])
        i += 1
    return "".join(out)


def moodle_shows_name(raw):
    """What Moodle's question bank shows as a question's name, for the raw
    XML text of its <name><text> element, step by step as Moodle imports
    (question/format/xml/format.php) and shows it:

    1. PHP's XML parser (libxml2) hands the text to Moodle's handler in
       pieces: one per entity or character reference, a CDATA section as
       one piece, the plain text between. libxml2 hands the white space
       right after a reference over as a piece of its own when a non-ASCII
       character or another reference follows it; taken here always, the
       safe side.
    2. Moodle's character data handler (lib/xmlize.php) drops every piece
       that is only white space, and joins the others.
    3. The cloze importer reads the name with import_text: trimmed.
    4. clean_question_name: clean_param(PARAM_TEXT), that is strip_tags,
       then trimmed; a name over 255 characters would be shortened at its
       end (checked here never to be needed).
    5. The question bank shows it through format_string: an "&" that is
       not followed by up to eight letters, digits or "#" and a ";" becomes
       "&amp;", tags are stripped again, "<" and ">" written as "&lt;" and
       "&gt;"; the browser then reads that as HTML.
    """
    pieces = []
    after_reference = False
    token = re.compile(r"<!\[CDATA\[(.*?)\]\]>|&(#x[0-9a-fA-F]+|#[0-9]+|[A-Za-z]+);|([^&<]+)", re.S)
    at = 0
    while at < len(raw):
        match = token.match(raw, at)
        assert match, raw[at:]
        at = match.end()
        if match.group(1) is not None:
            pieces.append(match.group(1))
            after_reference = False
        elif match.group(2) is not None:
            pieces.append(html.unescape("&%s;" % match.group(2)))
            after_reference = True
        else:
            text = match.group(3)
            if after_reference:
                white = len(text) - len(text.lstrip(PHP_WHITE_SPACE))
                if white:
                    pieces.append(text[:white])
                    text = text[white:]
            if text:
                pieces.append(text)
            after_reference = False
    name = "".join(piece for piece in pieces if piece == "0" or piece.strip(PHP_WHITE_SPACE))
    name = name.strip(PHP_WHITE_SPACE)
    name = strip_tags(name).strip(PHP_WHITE_SPACE)
    assert len(name) <= 255, "Moodle would cut %d characters to 255: %s" % (len(name), name)
    shown = re.sub(r"&(?![a-zA-Z0-9#]{1,8};)", "&amp;", name)
    shown = strip_tags(shown).replace("<", "&lt;").replace(">", "&gt;")
    return html.unescape(shown)


def raw_names(path):
    """The raw XML text of each question's <name><text>, in file order."""
    with open(path, encoding="utf-8") as file:
        return re.findall(r"<name>\s*<text>(.*?)</text>\s*</name>", file.read(), re.S)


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
        names = [moodle_shows_name(raw) for raw in raw_names(quiz_path)]
        for number, question in enumerate(questions, start=1):
            with self.subTest(task=number):
                self.assertEqual(question.get("type"), "cloze")
                name = names[number - 1]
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
                        answers = numeric_answers(fields[r][c])
                        expected = sum(factor1[r][k] * factor2[k][c] for k in range(inner))
                        self.assertEqual(grade(answers, expected), 1.0, fields[r][c])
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

    def test_moodle_shows_each_name_as_typed(self):
        # Each title as Moodle's importer and question bank take it (see
        # moodle_shows_name): tags, references and white space next to
        # them are what it changes.
        titles = [
            "x<y",
            "A & B",
            "Tom & Übung",
            "&amp; &lt; &#60; &copy; &",
            "R&D; a&b;c &&; & &",
            "<b>bold</b> & <i> a < b > c",
            "]]> the end of a CDATA section ]]>",
            "-5 \"x\" 'y' {1:NUMERICAL:=1:0}",
            NASTY_TITLE,
        ]
        for title in titles:
            with self.subTest(title=title):
                quiz = self.path("names.xml")
                self.write_sheet("--tasks", "2", "--title", title, "--output", quiz)
                questions = self.read_quiz(quiz).findall("question")[1:]
                texts = [q.findtext("questiontext/text") for q in questions]
                shown = [moodle_shows_name(raw) for raw in raw_names(quiz)]
                self.assertEqual(len(shown), 2)
                for number, name in enumerate(shown, start=1):
                    self.assertRegex(name, r"^%s: task 0%d \(code [%s]{8}\)$"
                                     % (re.escape(title), number, ALPHABET))
                # The question's own heading reads the same.
                for name, text in zip(shown, texts):
                    tables = MatrixTables()
                    tables.feed(text)
                    self.assertEqual(tables.paragraphs[0], name)

    def test_a_name_too_long_for_moodle_keeps_its_number_and_code(self):
        # Moodle keeps 255 characters of a name and cuts the rest off its
        # end; written out as references, a title of "<" is five times
        # longer than typed. The title gives way, not the task's code.
        title = "<" * 148 + "ab"
        quiz = self.path("long.xml")
        self.write_sheet("--tasks", "1", "--title", title, "--output", quiz)
        name = moodle_shows_name(raw_names(quiz)[0])
        match = re.fullmatch(r"(<+)\u2026: task 01 \(code [%s]{8}\)" % ALPHABET, name)
        self.assertIsNotNone(match, name)
        self.assertGreater(len(match.group(1)), 40)
        heading = MatrixTables()
        heading.feed(self.read_quiz(quiz).findtext("question[2]/questiontext/text"))
        self.assertTrue(heading.paragraphs[0].startswith(title + ": task 01 (code "))

    def test_every_box_is_as_wide_as_every_other_and_grading_is_exact(self):
        # Moodle makes a field's box as wide as its longest answer: the box
        # must not tell a student how many digits the answer has, or its
        # sign. Grading stays as it was: right only at the exact value.
        quiz = self.path("boxes.xml")
        self.write_sheet("--tasks", "40", "--size", "mixed", "--entries", "-99..99", "--output", quiz)
        fields = []
        for question in self.read_quiz(quiz).findall("question")[1:]:
            tables = MatrixTables()
            tables.feed(question.findtext("questiontext/text"))
            fields += [cell for row in tables.tables[2] for cell in row]
        small = self.path("small.xml")
        self.write_sheet("--tasks", "3", "--size", "1x1,1x1", "--entries", "0..9", "--output", small)
        for question in self.read_quiz(small).findall("question")[1:]:
            tables = MatrixTables()
            tables.feed(question.findtext("questiontext/text"))
            fields += [cell for row in tables.tables[2] for cell in row]
        answers = [numeric_answers(field) for field in fields]
        rights = [next(float(text) for text, _, fraction in field if fraction == 1.0) for field in answers]
        self.assertGreater(len({len(str(int(right))) for right in rights}), 2, "products of one length only")
        self.assertEqual({box_size(field) for field in answers}, {box_size(answers[0])})
        others = set(rights) | {float(text) for field in answers for text, _, _ in field}
        for field, right in zip(answers, rights):
            self.assertEqual(grade(field, right), 1.0)
            for wrong in {right - 1, right + 1, -right, 0, 88209, -88209, *others} - {right}:
                self.assertEqual(grade(field, wrong), 0.0, (field, wrong))

    def test_the_question_bank_lists_the_tasks_in_order(self):
        # Moodle lists a category's questions by name, as text.
        quiz = self.path("order.xml")
        self.write_sheet("--tasks", "40", "--output", quiz)
        names = [moodle_shows_name(raw) for raw in raw_names(quiz)]
        self.assertEqual(len(names), 40)
        self.assertEqual(sorted(names), names)

    def test_said_in_the_language_of_the_run(self):
        # --lang, or the desktop's language, chosen before anything is read:
        # every refusal and the help in it, the option names as they are.
        sheet = self.path("sheet.xml")
        cases = [
            (["--lang", "de", "--tasks", "0"], None,
             '--tasks nimmt eine Anzahl von Aufgaben von 1 bis 40, nicht "0"'),
            (["--tasks", "0", "--lang=es"], None, '--tasks admite un número de ejercicios de 1 a 40, no "0"'),
            (["--code", "22D6VY8Q"], "es", "Este es el código de un solo ejercicio, no de una hoja"),
            (["--code", "22D6VY8Q"], "fr:de", "Das ist der Code einer einzelnen Aufgabe"),
            (["--size", "2x3,2x3"], "de", "Matrix 1 hat 3 Spalten, Matrix 2 hat 2 Zeilen"),
            (["--title", "Tom\u2028Jerry"], "de", "In einem Titel darf ein Zeilentrenner (U+2028) nicht stehen (Zeichen 4)"),
            (["--frobnicate", "--lang", "de"], None, "Mehr dazu zeigt 'brevanta --help'."),
            (["--lang", "fr"], "de", "Unbekannte Sprache 'fr'; die Sprachen sind en (English), de (Deutsch) und es"),
        ]
        for arguments, language, message in cases:
            with self.subTest(arguments=arguments, language=language):
                result = run("--worksheet", "--output", sheet, *arguments, language=language)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn(message, result.stderr)
                self.assertEqual(result.stdout, "")
                self.assertEqual(os.listdir(self.folder), [])
        for arguments, language, words in [
                (["--lang", "de", "--help"], None,
                 ["Zeigt die Optionen und endet.", "--tasks <N> Mit --worksheet: die Anzahl der Aufgaben, 1 bis 40",
                  "--title <T> Mit --worksheet: der Titel, der auf das Blatt gedruckt wird, eine Zeile von "
                  "höchstens 150 Zeichen"]),
                (["--help"], "es",
                 ["Muestra las opciones y termina.", "--output <FILE.pdf|FILE.xml> Con --worksheet: el archivo"])]:
            with self.subTest(arguments=arguments, language=language):
                result = run(*arguments, language=language)
                self.assertEqual(result.returncode, 0, result.stderr)
                help_text = " ".join(result.stdout.split())
                for expected in words:
                    self.assertIn(expected, help_text)

    def test_a_title_is_one_line_of_text(self):
        # Refused by name: what would print as a stand-in, or break the
        # title over two lines, and a title longer than the sheet takes.
        sheet = self.path("sheet.pdf")
        for title, message in [
                (b"\xdcbung", "A title cannot hold a byte that is not UTF-8 (0xDC) (character 1)"),
                ("Tom\u2028Jerry", "A title cannot hold a line separator (U+2028) (character 4)"),
                ("Tom\u2029Jerry", "A title cannot hold a paragraph separator (U+2029) (character 4)"),
                ("Tom\u0085Jerry", "A title cannot hold a control character (U+0085) (character 4)"),
                ("x" * 151, "A title has at most 150 characters, this one has 151")]:
            with self.subTest(title=title):
                for given in (["--title", title], [b"--title=" + title if isinstance(title, bytes)
                                                   else "--title=" + title]):
                    result = run("--worksheet", *given, "--output", sheet)
                    self.assertEqual(result.returncode, 2, result.stderr)
                    self.assertIn(message, result.stderr)
                    self.assertEqual(os.listdir(self.folder), [])
        self.write_sheet("--title", "x" * 150, "--output", sheet)

    def test_a_code_that_cannot_be_printed_leaves_the_file_and_says_so(self):
        # Standard output on a full disk: the file is whole, and carries the
        # code; the program says where, and ends with status 1.
        for name, where, carried in [("sheet.pdf", "is printed on every page of the sheet", b"%PDF-"),
                                     ("sheet.xml", "is in the name of the quiz's category", b"<?xml")]:
            with self.subTest(file=name):
                path = self.path(name)
                with open("/dev/full", "w") as full:
                    result = run("--worksheet", "--tasks", "3", "--output", path, stdout=full)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stderr, "brevanta: %s is written, but its sheet code could not be printed on "
                                 "standard output: No space left on device. The code %s.\n" % (path, where))
                with open(path, "rb") as file:
                    self.assertTrue(file.read().startswith(carried))
        with open(self.path("sheet.xml"), encoding="utf-8") as file:
            code = re.search(r"\$course\$/top/Worksheet (\w{10})<", file.read()).group(1)
        self.assertEqual(self.write_sheet("--code", code, "--output", self.path("again.xml")), code)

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
