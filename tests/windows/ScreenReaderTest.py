#!/usr/bin/python3
"""The real program, read over the accessibility bus as a screen reader reads it.

Runs inside its own D-Bus session (dbus-run-session): starts a virtual X
display, the accessibility bus and the program, then reads the program with
pyatspi the way Orca does, types on the X display with xdotool so that every
key goes through the program's own key handling, and checks what the
accessibility bus reports. Everything it starts, it ends.

Usage: dbus-run-session -- python3 ScreenReaderTest.py PROGRAM
"""

import os
import select
import signal
import subprocess
import sys
import tempfile
import time

TIME_LIMIT = 90  # seconds for the whole run; a hang fails instead of waiting
WINDOW_TITLE = "Brevanta by Tolvey"
EQUAL = "These numbers are equal, the matrices can be multiplied"
RESULT = "The resulting Matrix will have these dimensions"
NOT_EQUAL = "These numbers are not equal, the matrices can not be multiplied"
IMPOSSIBLE = "Multiplication is impossible"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# Starts of the display to try before giving up. A start can fail for reasons
# of the machine, not of the program (another server taking the display
# number at the same moment, a server that never comes up on a loaded
# machine); a later start on a fresh server may well succeed. Only the start
# is tried again: a check of the program never is.
DISPLAY_STARTS = 3


def start_display(started, messages):
    """Xvfb on a free display, once a client can connect to it; returns the
    DISPLAY value. Xvfb's own messages go to the file `messages`, for the
    report of any failure (display_messages).

    -noreset: by default Xvfb resets itself whenever its last client hangs
    up, and a client that connects in that moment is cut off: "could not
    connect to display". The first clients here are short-lived (the
    accessibility bus launcher sets its address on the root window and hangs
    up at once; the readiness check below does the same), so the program,
    starting just then, would be refused now and then. A reset would also
    wipe the root window's properties, the bus address among them."""
    failures = []
    for _ in range(DISPLAY_STARTS):
        xvfb, display, failure = _start_xvfb(started, messages)
        if failure is None:
            return display
        failures.append(failure)
        stop_all([xvfb])
        started.remove(xvfb)
    raise Failure("no virtual display in %d starts: %s" % (DISPLAY_STARTS, "; ".join(failures)))


def _start_xvfb(started, messages):
    """One start of Xvfb, added to `started` at once (the run's time limit may
    end it any moment): (process, DISPLAY value, None), or (process, None, why not)."""
    read_end, write_end = os.pipe()
    with open(messages, "ab") as log:
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-noreset", "-nolisten", "tcp", "-screen", "0", "1024x768x24"],
            pass_fds=[write_end], stdin=subprocess.DEVNULL, stdout=log, stderr=log)
    started.append(xvfb)
    os.close(write_end)
    # Xvfb writes its display number once it listens, and closes the pipe
    # if it ends before.
    number = b""
    end = time.monotonic() + 20
    with os.fdopen(read_end, "rb", buffering=0) as pipe:
        while not number.endswith(b"\n"):
            if not select.select([pipe], [], [], max(0, end - time.monotonic()))[0]:
                return xvfb, None, "Xvfb gave no display number within 20 s"
            chunk = pipe.read(1)
            if not chunk:
                return xvfb, None, "Xvfb ended with %s before it listened" % xvfb.wait()
            number += chunk
    display = ":" + number.decode().strip()
    # Listening is not yet serving: ready means a client really connects.
    try:
        probe = subprocess.run(["xdpyinfo", "-display", display], stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=20)
    except subprocess.TimeoutExpired:
        return xvfb, None, "xdpyinfo got no answer from %s within 20 s" % display
    if probe.returncode != 0:
        return xvfb, None, "xdpyinfo could not connect to %s: %s" % (display, probe.stderr.strip())
    return xvfb, display, None


def display_messages(messages):
    """What Xvfb printed, to go with a failure's report."""
    try:
        with open(messages, errors="replace") as log:
            text = log.read().strip()
    except OSError as error:
        return "(Xvfb's messages cannot be read: %s)" % error
    return "Xvfb's messages:\n" + text if text else "Xvfb printed nothing."


def stop_all(started):
    """Ends the processes, the last started first; a stubborn one is killed."""
    for process in reversed(started):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def wait_for(condition, what, timeout=15):
    """Lets the accessibility events in until condition() holds."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    raise Failure("timed out waiting for " + what)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


class Program:
    """The program's accessibility tree, as pyatspi gives it."""

    def __init__(self, pyatspi, process):
        self.pyatspi = pyatspi
        self.process = process
        self.app = wait_for(self.find_app, "the program on the accessibility bus")
        self.window = wait_for(lambda: self.find_window(WINDOW_TITLE), "the main window")

    def find_app(self):
        # A program that could not start (no display, say) would otherwise
        # show only as a wait for it that runs out.
        check(self.process.poll() is None,
              "the program ended with %s before it showed on the accessibility bus" % self.process.returncode)
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "brevanta":
                return app
        return None

    def find_window(self, title):
        for i in range(self.app.childCount):
            window = self.app.getChildAtIndex(i)
            if window is not None and window.name == title:
                return window
        return None

    def find(self, role, description=None, name=None, within=None):
        """The one control of the main window (or of `within`) with this role and description or name."""
        found = [node for node in descendants(within or self.window)
                 if node.getRoleName() == role
                 and (description is None or node.description == description)
                 and (name is None or node.name == name)]
        check(len(found) == 1, "%d controls %s %r %r" % (len(found), role, description, name))
        return found[0]

    def press(self, button_name):
        """Presses a button through its accessible action, as a screen reader may."""
        button = self.find("push button", name=button_name)
        action = button.queryAction()
        for i in range(action.nActions):
            if action.getName(i) in ("press", "Press", "click"):
                action.doAction(i)
                return
        raise Failure("no press action on " + button_name)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def run(program_path):
    with tempfile.TemporaryDirectory(prefix="brevanta-screen-reader-") as tmp:
        runtime = os.path.join(tmp, "runtime")
        os.mkdir(runtime, 0o700)
        return run_in(program_path, runtime, os.path.join(tmp, "xvfb.log"))


def run_in(program_path, runtime_dir, xvfb_messages):
    started = []
    listener = None
    failed = True
    try:
        display = start_display(started, xvfb_messages)
        env = dict(os.environ, DISPLAY=display)
        # The accessibility bus, announced on the session bus and the display.
        started.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.environ["DISPLAY"] = display
        # scripts/test runs everything else offscreen: this program goes on
        # the X display, with Qt's bridge to the accessibility bus on.
        program_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           XDG_RUNTIME_DIR=runtime_dir)
        if "ASAN_OPTIONS" in program_env:
            # libxkbcommon-x11, under Qt's X11 platform, hands strndup a key
            # map name that is exactly as long as the length it passes and not
            # terminated. That is allowed; AddressSanitizer's strict string
            # checks read on to a terminator and report it. Every other check
            # stays on (the last setting of an option wins).
            program_env["ASAN_OPTIONS"] += ":strict_string_checks=0"
        program = subprocess.Popen([program_path], env=program_env)
        started.append(program)

        # Only now: pyatspi finds the accessibility bus when it is imported.
        import pyatspi
        tree = Program(pyatspi, program)

        heard = []

        def hear(event):
            try:
                text = text_of(event.source)
            except NotImplementedError:
                text = None
            heard.append((event.type, event.source.getRoleName(), event.source.name,
                          event.source.description, text))

        listener = hear
        for kind in ("focus:", "object:property-change:accessible-name"):
            pyatspi.Registry.registerEventListener(listener, kind)

        # The dimension panel and the status lines, as they read at start.
        panel = tree.find("panel", name="Dimensions")
        labels = {which: tree.find("label", description=which, within=panel)
                  for which in ("Rows of matrix 1", "Columns of matrix 1", "Rows of matrix 2", "Columns of matrix 2")}
        stat1 = tree.find("label", description="Inner dimensions, blue bracket: columns of matrix 1 and rows of matrix 2")
        stat2 = tree.find("label", description="Outer dimensions, red bracket: rows of matrix 1 and columns of matrix 2")
        check(all(label.name == "3" for label in labels.values()),
              "dimension labels read %r" % [label.name for label in labels.values()])
        check(stat1.name == EQUAL, "stat1 reads %r" % stat1.name)
        check(stat2.name == RESULT, "stat2 reads %r" % stat2.name)
        check(panel.description.startswith("Rows by columns"), "panel description %r" % panel.description)

        # The window gets the keyboard (no window manager gives it), and the
        # focus is reported in matrix 1's editor, which names its cell.
        window_id = subprocess.run(["xdotool", "search", "--sync", "--name", "^%s$" % WINDOW_TITLE],
                                   env=env, capture_output=True, text=True, timeout=20, check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], env=env, timeout=20, check=True)

        def focused(role, name):
            return lambda: any(kind == "focus:" and r == role and n == name for kind, r, n, _, _ in heard)

        wait_for(focused("text", "Matrix 1, row 1, column 1"), "focus in matrix 1's editor")

        def key(*keys):
            subprocess.run(["xdotool", "key", "--delay", "50"] + list(keys), env=env, timeout=20, check=True)

        # Down: the focus goes on in the editor, named for its new cell.
        del heard[:]
        key("Down")
        wait_for(focused("text", "Matrix 1, row 2, column 1"), "the editor named for row 2")
        texts = [t for kind, r, n, _, t in heard if kind == "focus:" and n == "Matrix 1, row 2, column 1"]
        check(texts[-1] == "1", "the editor of row 2 reads %r" % texts[-1])

        # The product's steps reach the bus as the log's lines.
        tree.press("Do it!")
        log = tree.find("list", name="Calculations")
        wait_for(lambda: log.childCount >= 81, "the step log's lines")
        check(log.getChildAtIndex(0).name == "Now at row 0, col 0", "first log line %r" % log.getChildAtIndex(0).name)

        # Tab to the columns box of matrix 1 and type a 4 there.
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], env=env, timeout=20, check=True)
        del heard[:]
        key("Tab", "Tab", "Tab")
        wait_for(lambda: any(kind == "focus:" and r == "combo box" and d == "Columns of matrix 1"
                             for kind, r, _, d, _ in heard), "the focus in the columns box of matrix 1")
        del heard[:]
        key("4")

        # The label and both status lines announce what they now show.
        def named(description, name):
            return lambda: any(kind == "object:property-change:accessible-name" and r == "label"
                               and d == description and n == name for kind, r, n, d, _ in heard)

        wait_for(named("Columns of matrix 1", "4"), "c1's name change")
        wait_for(named(stat1.description, NOT_EQUAL), "stat1's name change")
        wait_for(named(stat2.description, IMPOSSIBLE), "stat2's name change")
        # Read again, as a screen reader reviewing the window does.
        check(labels["Columns of matrix 1"].name == "4", "c1 reads %r" % labels["Columns of matrix 1"].name)
        check(labels["Rows of matrix 2"].name == "3", "r2 reads %r" % labels["Rows of matrix 2"].name)
        check(stat1.name == NOT_EQUAL, "stat1 reads %r" % stat1.name)
        check(stat2.name == IMPOSSIBLE, "stat2 reads %r" % stat2.name)
        do_it = tree.find("push button", name="Do it!")
        check(not do_it.getState().contains(pyatspi.STATE_ENABLED), "Do it! still enabled")

        # Exit ends the program normally.
        tree.press("Exit")
        code = program.wait(timeout=15)
        check(code == 0, "the program ended with %d" % code)
        print("screen reader test: all checks passed")
        failed = False
        return 0
    finally:
        if listener is not None:
            import pyatspi
            pyatspi.Registry.deregisterEventListener(listener, "focus:", "object:property-change:accessible-name")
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
        print("screen reader test FAILED: %s" % failure, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
