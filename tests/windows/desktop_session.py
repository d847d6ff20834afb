"""What the desktop tests share: the display they run on, the accessibility
bus, the real program started there and read over AT-SPI as a screen reader
reads it, a time limit for each test, and their command line.

The display is the one scripts/lib/on-virtual-display.sh starts around the
test (it sets DISPLAY and XAUTHORITY, and prints Xvfb's own messages when
the test fails), inside a D-Bus session of the test's own:

    dbus-run-session -- scripts/lib/on-virtual-display.sh python3 TEST.py PROGRAM [TestClass.test_name ...]

Everything a test starts here, it ends.
"""

import argparse
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest


class Failure(AssertionError):
    """A check that did not hold; unittest counts it as the test's failure."""


def display():
    """The display the test runs on; fails when there is none."""
    value = os.environ.get("DISPLAY")
    if not value:
        raise Failure("no DISPLAY: run the test under scripts/lib/on-virtual-display.sh")
    return value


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


def start_accessibility_bus(started, env):
    """The accessibility bus of the test's D-Bus session, announced on the
    session bus and on the display."""
    started.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))


def program_environment(env, **more):
    """The program's environment: the X display (the other tests run
    offscreen), with Qt's bridge to the accessibility bus on."""
    program_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **more)
    if "ASAN_OPTIONS" in program_env:
        # libxkbcommon-x11, under Qt's X11 platform, hands strndup a key
        # map name that is exactly as long as the length it passes and not
        # terminated. That is allowed; AddressSanitizer's strict string
        # checks read on to a terminator and report it. Every other check
        # stays on (the last setting of an option wins).
        program_env["ASAN_OPTIONS"] += ":strict_string_checks=0"
    return program_env


def own_program_environment(env, folder):
    """program_environment with a runtime and a settings folder of its own
    in `folder`: the program starts with no settings (no recent files, the
    actual size) and writes none outside the test."""
    runtime = os.path.join(folder, "runtime")
    config = os.path.join(folder, "config")
    os.mkdir(runtime, 0o700)
    os.mkdir(config, 0o700)
    return program_environment(env, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config)


def wait_for(condition, what, timeout=15):
    """Lets the accessibility events in until condition() holds; returns
    what it returned."""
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


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


class Program:
    """The program's accessibility tree, as pyatspi gives it."""

    def __init__(self, process, window_title):
        # Imported only now: pyatspi finds the accessibility bus when it is
        # imported, and the bus must be up.
        import pyatspi
        self.pyatspi = pyatspi
        self.process = process
        self.app = wait_for(self.find_app, "the program on the accessibility bus")
        self.window = wait_for(lambda: self.find_window(window_title), "the window " + window_title)

    def find_app(self):
        # A program that could not start (no display, say) would otherwise
        # show only as a wait for it that runs out.
        if self.process.poll() is not None:
            raise Failure("the program ended with %s before it showed on the accessibility bus"
                          % self.process.returncode)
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
        """The one control of the window (or of `within`) with this role and description or name."""
        found = [node for node in descendants(within or self.window)
                 if node.getRoleName() == role
                 and (description is None or node.description == description)
                 and (name is None or node.name == name)]
        if len(found) != 1:
            raise Failure("%d controls %s %r %r" % (len(found), role, description, name))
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


def xdotool(env, *args):
    """Runs xdotool on the test's display; its output."""
    return subprocess.run(["xdotool"] + list(args), env=env, capture_output=True, text=True, timeout=20,
                          check=True).stdout


def focus_window(env, title):
    """Gives the window of this exact title the keyboard (no window manager
    does); its X window id."""
    window = xdotool(env, "search", "--sync", "--name", "^%s$" % title).split()[0]
    xdotool(env, "windowfocus", "--sync", window)
    return window


class DesktopTest(unittest.TestCase):
    """A test of the real program on the display; main() sets `program` and
    `options` from the command line."""

    # Seconds for each test; a hang fails instead of waiting.
    TIME_LIMIT = 90
    program = None
    options = argparse.Namespace()

    def setUp(self):
        display()

        def out_of_time(*_):
            raise Failure("no result within %d seconds" % self.TIME_LIMIT)

        signal.signal(signal.SIGALRM, out_of_time)
        signal.alarm(self.TIME_LIMIT)

    def tearDown(self):
        # Before the cleanups, which end what the test started.
        signal.alarm(0)


class AccessibleDesktopTest(DesktopTest):
    """A test with the accessibility bus up: `env` is the test's environment,
    `tmp` a folder of the test's own, and the processes it adds to `started`
    end after it, before the folder goes."""

    def setUp(self):
        super().setUp()
        folder = tempfile.TemporaryDirectory(prefix="brevanta-desktop-")
        self.addCleanup(folder.cleanup)
        self.tmp = folder.name
        self.started = []
        self.addCleanup(stop_all, self.started)
        self.env = dict(os.environ)
        start_accessibility_bus(self.started, self.env)


def main(add_options=None):
    """Runs the tests of the calling script: PROGRAM, the test's own options
    (added to an argparse parser by add_options), then unittest's."""
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("program")
    if add_options:
        add_options(parser)
    options, rest = parser.parse_known_args()
    DesktopTest.program = options.program
    DesktopTest.options = options
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
