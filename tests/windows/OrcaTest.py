#!/usr/bin/python3
"""A whole product done by ear: the real program read by the real Orca.

Drives the program from the keyboard as a blind student would, and checks
what Orca said at each step, from its debug log: moving in the grids, the
verdict on the dimensions, "Do it!", the step log, the About window and the
error report.

Usage: dbus-run-session -- python3 OrcaTest.py PROGRAM [--german] [--transcript FILE] [--record]
  --german           the start of the walk with the program in German
  --transcript FILE  writes what Orca said at each step to FILE
  --record           goes on past a failed check (to see what Orca says)
"""

import argparse
import os
import re
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from orca_session import OrcaSession  # noqa: E402
from ScreenReaderTest import Failure  # noqa: E402

TIME_LIMIT = 300
MAIN = "Brevanta by Tolvey"
ABOUT = "About this program"
NOISE = r"Selection deleted|Text unselected|unselected"
NOT_EQUAL = r"These numbers are not equal, the matrices can not be multiplied"
EQUAL = r"These numbers are equal, the matrices can be multiplied"


class Walk:
    """The steps of one run and what Orca said at each."""

    def __init__(self, orca, record):
        self.orca = orca
        self.record = record
        self.transcript = []
        self.failures = []

    def step(self, name, act, expect=(), forbid=(), once=()):
        """Runs act(); then each pattern of expect must have been said, none
        of forbid, and each of once exactly once."""
        mark = self.orca.mark()
        errors = len(self.orca.program_errors)
        act()
        problems = []
        for pattern in expect:
            try:
                self.orca.wait_spoken(pattern, since=mark, timeout=8)
            except Failure as failure:
                problems.append(str(failure))
        said = self.orca.said_after(mark)
        self.transcript.append((name, said + ["(program: %s)" % line for line in self.orca.program_errors[errors:]]))
        for pattern in forbid:
            if any(re.search(pattern, text) for text in said):
                problems.append("Orca said %r (%r)" % (pattern, said))
        for pattern in once:
            count = sum(1 for text in said if re.search(pattern, text))
            if count != 1:
                problems.append("Orca said %r %d times (%r)" % (pattern, count, said))
        for problem in problems:
            message = "%s: %s" % (name, problem)
            if not self.record:
                raise Failure(message)
            self.failures.append(message)
        return said

    def write(self, path):
        with open(path, "w") as out:
            for name, said in self.transcript:
                out.write("%s\n" % name)
                for text in said:
                    out.write("    %s\n" % text)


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


def run(scenario, name, time_limit=TIME_LIMIT):
    """Runs scenario(orca, w) in a session of its own, from the command line
    (PROGRAM [--transcript FILE] [--debug-log FILE] [--record]); the exit code."""
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--transcript")
    parser.add_argument("--debug-log")
    parser.add_argument("--record", action="store_true")
    args = parser.parse_args()

    def out_of_time(*_):
        raise Failure("no result within %d seconds" % time_limit)

    signal.signal(signal.SIGALRM, out_of_time)
    # Recording waits out every check that fails; give it the time.
    signal.alarm(time_limit * 4 if args.record else time_limit)
    started = time.monotonic()
    w = None
    try:
        with OrcaSession(args.program, log_path=args.debug_log) as orca:
            w = Walk(orca, args.record)
            scenario(orca, w)
            warnings = [line for line in orca.program_errors if "Fix my children" in line]
            if warnings and not args.record:
                raise Failure("the program printed %d 'Fix my children' warnings" % len(warnings))
            if warnings:
                w.failures.append("%d 'Fix my children' warnings: %s" % (len(warnings), warnings[0]))
    except Failure as failure:
        print("%s FAILED: %s" % (name, failure), file=sys.stderr)
        return 1
    finally:
        if w and args.transcript:
            w.write(args.transcript)
    for failure in w.failures:
        print("not as expected: %s" % failure)
    print("%s: %s in %.0f s" % (name, "all checks passed" if not w.failures else "recorded", time.monotonic() - started))
    return 0


if __name__ == "__main__":
    # --german: the program and Orca with LANGUAGE=de.
    if "--german" in sys.argv:
        sys.argv.remove("--german")
        os.environ["LANGUAGE"] = "de"
        sys.exit(run(walk_german, "Orca test in German"))
    sys.exit(run(walk, "Orca test"))
