#!/usr/bin/python3
"""A Brevanta file's life across two runs of the real program.

Starts the program with a file on its command line, changes a cell with a
typed key and saves with Ctrl+S, ends it with Exit; then starts the program
anew with the same file and reads both matrices and the four sizes over the
accessibility bus, as a screen reader would. The second run must show what
the first one saved.

Usage: dbus-run-session -- python3 FileLifeTest.py PROGRAM
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ScreenReaderTest import (WINDOW_TITLE, Failure, Program, check, descendants,  # noqa: E402
                              display_messages, start_display, stop_all, text_of, wait_for)

TIME_LIMIT = 120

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


def start(program_path, env, started, file):
    program = subprocess.Popen([program_path, file], env=env)
    started.append(program)
    import pyatspi
    return program, Program(pyatspi, program)


def run(program_path):
    with tempfile.TemporaryDirectory(prefix="brevanta-file-life-") as tmp:
        runtime = os.path.join(tmp, "runtime")
        config = os.path.join(tmp, "config")
        os.mkdir(runtime, 0o700)
        os.mkdir(config, 0o700)
        xvfb_messages = os.path.join(tmp, "xvfb.log")
        started = []
        failed = True
        try:
            display = start_display(started, xvfb_messages)
            env = dict(os.environ, DISPLAY=display)
            started.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            os.environ["DISPLAY"] = display
            program_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                               XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config)
            if "ASAN_OPTIONS" in program_env:
                program_env["ASAN_OPTIONS"] += ":strict_string_checks=0"
            path = os.path.join(tmp, "lesson.brevanta")
            with open(path, "w") as file:
                file.write(FILE)

            # The first run shows the file.
            first, tree = start(program_path, program_env, started, path)
            opened = wait_for(lambda: shown(tree)["Rows of matrix 1"] == "2" and shown(tree), "the file's sizes")
            check("Matrix 1, row 1, column 1=1" in opened["Matrix 1"] and "6, row 2, column 3" in opened["Matrix 1"]
                  and "Matrix 2, row 1, column 1=-7" in opened["Matrix 2"] and len(opened["Matrix 2"]) == 6,
                  "the first run shows %r" % opened)

            # A typed 9 in matrix 1's first cell, then Ctrl+S.
            window_id = subprocess.run(["xdotool", "search", "--sync", "--name", "^%s$" % WINDOW_TITLE], env=env,
                                       capture_output=True, text=True, timeout=20, check=True).stdout.split()[0]
            subprocess.run(["xdotool", "windowfocus", "--sync", window_id], env=env, timeout=20, check=True)
            wait_for(lambda: shown(tree)["Matrix 1"] and True, "the grid")
            subprocess.run(["xdotool", "key", "--delay", "100", "9"], env=env, timeout=20, check=True)
            wait_for(lambda: "Matrix 1, row 1, column 1=9" in shown(tree)["Matrix 1"], "the typed 9 in matrix 1")
            before = open(path).read()
            subprocess.run(["xdotool", "key", "ctrl+s"], env=env, timeout=20, check=True)
            wait_for(lambda: open(path).read() != before, "the save")
            saved = shown(tree)

            # Exit: nothing unsaved, so no question, and the program ends.
            tree.press("Exit")
            code = first.wait(timeout=15)
            check(code == 0, "the first run ended with %d" % code)

            # A new run with the file shows what the first one saved; the
            # file kept the cell hidden by matrix 1's two rows.
            _, tree = start(program_path, program_env, started, path)
            wait_for(lambda: shown(tree)["Rows of matrix 1"] == "2", "the file's sizes in the second run")
            again = shown(tree)
            check(again == saved, "the second run shows %r, the first saved %r" % (again, saved))
            check("[9, 2, 3]" in open(path).read() and "[0, 0, 42]" in open(path).read(),
                  "the saved file: %s" % open(path).read())
            print("file life test: all checks passed")
            failed = False
            return 0
        finally:
            stop_all(started)
            if failed:
                print(display_messages(xvfb_messages), file=sys.stderr)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2

    def out_of_time(*_):
        raise Failure("no result within %d seconds" % TIME_LIMIT)

    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(TIME_LIMIT)
    try:
        return run(sys.argv[1])
    except Failure as failure:
        print("file life test FAILED: %s" % failure, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
