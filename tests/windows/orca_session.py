"""A session with the real Orca screen reader, for tests that check what it says.

OrcaSession starts, inside the current D-Bus session and on the current
display (run the test under dbus-run-session and
scripts/lib/on-virtual-display.sh), everything else a blind user has on a
desktop: the accessibility bus, speech-dispatcher with espeak-ng sent to
ALSA's null device, Orca, and the program. Keys go to the program through
xdotool, and what Orca speaks is read back from its debug log ("SPEECH
OUTPUT" lines), the record of every utterance.

Orca writes its debug log through a file it opens itself and would buffer
it in blocks, so the log's lines would arrive late and in lumps. Orca is
therefore started through a small launcher that has it open its debug file
buffered by line, and the session reads the file as it grows: every
utterance reaches the session the moment Orca speaks it. (A pseudo-terminal
would do the same, but a minimal system or a container may have none.)

    with OrcaSession(program) as orca:
        orca.focus_window("Brevanta by Tolvey")
        mark = orca.mark()
        orca.key("Down")
        orca.wait_spoken(r"row 2, column 1", since=mark)

Orca kills every other Orca of the same user when it starts (--replace), so
only one session may run on a machine at a time: a session holds a lock of
the user's (a file in the temporary folder) from before Orca starts until
everything it started has ended, so that sessions of two test runs (two
build folders, two checkouts) wait for each other instead of killing each
other's Orca. Inside one CTest run, RESOURCE_LOCK orca orders them too.
Everything a session starts, it ends, speech-dispatcher (which Orca starts
and which would outlive it) by its process id.
"""

import fcntl
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time

import desktop_session
from desktop_session import Failure, display, start_accessibility_bus, stop_all

# Runs Orca as its own launcher does, but has it open its debug file (the
# first argument) buffered by line instead of in blocks.
ORCA_LAUNCHER = """
import builtins, runpy, sys
debug_path = sys.argv[1]
plain_open = builtins.open
def open_by_line(file, mode="r", *args, **kwargs):
    if file == debug_path and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = open_by_line
sys.argv = ["orca"] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

# An event Orca received from an application: "... - OBJECT EVENT: kind (...)",
# the application's name on the line after.
OBJECT_EVENT = re.compile(r" - OBJECT EVENT: ")
# "SPEECH OUTPUT: 'text'" then, for most utterances, the voice it was said in.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?(?:\{.*)?$")
# speech-dispatcher's own configuration, read from the session's config
# folder: with no sound card, speech would wait for good on an audio device
# that is not there, and Orca with it.
SPEECHD_CONF = """\
AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultModule espeak-ng
LogLevel 1
"""


# Generous: on a busy machine a key can take seconds to go round.
KEY_TIMEOUT = 30


class OrcaSession:
    """Orca and the program on the test's display; see the module's text."""

    def __init__(self, program, args=(), program_env=None, log_path=None, settle=0.6, session_env=None,
                 app_settings=None):
        self.program_path = program
        self.program_args = list(args)
        self.extra_env = dict(program_env or {})
        self.session_env = dict(session_env or {})  # for Orca and the program alike
        # Orca's settings for the program, by its name on the bus, as Orca's
        # preferences for an application keep them: {"Chromium": {"sayAllOnLoad": False}}.
        self.app_settings = dict(app_settings or {})
        self.log_path = log_path  # Orca's whole debug log is copied here when set
        self.settle = settle      # quiet seconds after which Orca is taken to be done speaking
        self.started = []
        self.spoken = []          # (monotonic time, utterance), in order
        self.last_line = time.monotonic()
        self.lock = threading.Lock()
        self.tmp = None
        self.orca_lock = None     # held while Orca runs; see the module's text
        self.program_errors = []
        self.log_lines = []       # Orca's debug log, line by line
        self.env = None
        self.program = None
        self.app_name = os.path.basename(program)  # as the program tells the accessibility bus
        self.window = None
        self.title = None

    # -- set-up and shut-down ---------------------------------------------

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop(failed=True)
            raise
        return self

    def __exit__(self, exc_type, *exc):
        self.stop(failed=exc_type is not None)
        return False

    def _lock_orca(self, timeout=600):
        """Waits until no other session of this user runs Orca."""
        path = os.path.join(tempfile.gettempdir(), "brevanta-orca-%d.lock" % os.getuid())
        self.orca_lock = open(path, "a")
        deadline = time.monotonic() + timeout
        while True:
            try:
                fcntl.flock(self.orca_lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
                return
            except BlockingIOError:
                if time.monotonic() > deadline:
                    raise Failure("another Orca session held %s for %d s" % (path, timeout))
                time.sleep(0.5)

    def start(self):
        self._lock_orca()
        self.tmp = tempfile.TemporaryDirectory(prefix="brevanta-orca-")
        root = self.tmp.name
        dirs = {name: os.path.join(root, name) for name in ("home", "config", "data", "cache", "runtime")}
        for path in dirs.values():
            os.makedirs(path, mode=0o700)
        os.makedirs(os.path.join(dirs["config"], "speech-dispatcher"))
        with open(os.path.join(dirs["config"], "speech-dispatcher", "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        if self.app_settings:
            folder = os.path.join(dirs["data"], "orca", "app-settings")
            os.makedirs(folder)
            for app, general in self.app_settings.items():
                with open(os.path.join(folder, app + ".conf"), "w") as conf:
                    json.dump({"profiles": {"default": {"general": general, "pronunciations": {},
                                                        "keybindings": {}}}}, conf)

        self.env = dict(os.environ, DISPLAY=display(), HOME=dirs["home"], XDG_CONFIG_HOME=dirs["config"],
                        XDG_DATA_HOME=dirs["data"], XDG_CACHE_HOME=dirs["cache"],
                        XDG_RUNTIME_DIR=dirs["runtime"], GSETTINGS_BACKEND="memory", LANG="C.UTF-8")
        self.env.update(self.session_env)
        self.env.pop("SPEECHD_ADDRESS", None)
        start_accessibility_bus(self.started, self.env)
        self._start_orca()
        program_env = desktop_session.program_environment(self.env, **self.extra_env)
        self.program = subprocess.Popen([self.program_path] + self.program_args, env=program_env,
                                        stderr=subprocess.PIPE, text=True)
        self.started.append(self.program)
        self.program_errors = []
        threading.Thread(target=self._read_program_errors, daemon=True).start()

    def _start_orca(self):
        self.debug_path = os.path.join(self.tmp.name, "orca-debug.out")
        open(self.debug_path, "w").close()
        orca_log = os.path.join(self.tmp.name, "orca.out")
        self.orca = subprocess.Popen(
            [sys.executable, "-c", ORCA_LAUNCHER, self.debug_path, "--replace", "--debug-file=" + self.debug_path],
            env=self.env, stdin=subprocess.DEVNULL, stdout=open(orca_log, "w"), stderr=subprocess.STDOUT)
        self.started.append(self.orca)
        threading.Thread(target=self._read_orca_log, daemon=True).start()
        # Orca listens for events once it has started its registry.
        self.wait_logged(r"ORCA: Starting registry", timeout=120)

    def _read_orca_log(self):
        copy = open(self.log_path, "w") if self.log_path else None
        pending = b""
        debug_log = open(self.debug_path, "rb")
        try:
            while True:
                chunk = debug_log.read(65536)
                if not chunk:
                    if self.orca.poll() is not None:
                        break
                    time.sleep(0.02)
                    continue
                pending += chunk
                *lines, pending = pending.split(b"\n")
                now = time.monotonic()
                with self.lock:
                    for raw in lines:
                        line = raw.decode("utf-8", "replace").rstrip("\r")
                        self.log_lines.append(line)
                        found = SPEECH.search(line)
                        if found:
                            self.spoken.append((now, found.group(1)))
                    self.last_line = now
                if copy:
                    copy.write(b"\n".join(lines).decode("utf-8", "replace") + "\n")
                    copy.flush()
        finally:
            debug_log.close()
            if copy:
                copy.close()

    def _read_program_errors(self):
        for line in self.program.stderr:
            self.program_errors.append(line.rstrip("\n"))

    def stop(self, failed=False):
        """Ends everything the session started; after a failure, prints what
        the program printed (the display's script prints Xvfb's messages)."""
        speechd = self._speech_dispatcher_pid()
        stop_all(self.started)
        if speechd:
            try:
                os.kill(speechd, signal.SIGTERM)
            except ProcessLookupError:
                pass
        if failed:
            for line in self.program_errors:
                print("the program printed: " + line, file=sys.stderr)
        if self.tmp:
            self.tmp.cleanup()
            self.tmp = None
        if self.orca_lock:
            self.orca_lock.close()  # ends the lock
            self.orca_lock = None

    def _speech_dispatcher_pid(self):
        """The speech-dispatcher Orca started for this session, from its pid file."""
        if not self.tmp:
            return None
        path = os.path.join(self.tmp.name, "runtime", "speech-dispatcher", "pid", "speech-dispatcher.pid")
        try:
            with open(path) as f:
                return int(f.read().strip())
        except (OSError, ValueError):
            return None

    # -- driving the program ----------------------------------------------

    def xdotool(self, *args):
        return desktop_session.xdotool(self.env, *args)

    def focus_window(self, title):
        """Gives the window with this exact title the keyboard; no window manager does."""
        self.title = title
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^%s$" % re.escape(title)).split()[0]
        self.xdotool("windowfocus", "--sync", self.window)
        return self.window

    def _refocus(self):
        if self.window:
            self.xdotool("windowfocus", "--sync", self.window)

    # With accessibility on, the program hands every key to the accessibility
    # registry first (AT-SPI's NotifyListenersSync, so that Orca may take it)
    # and acts on it only when the answer comes, or when 100 ms have passed
    # without one. Until then the key waits in a queue, aimed at the widget
    # that had the focus when it came. A key that comes while an earlier one
    # still waits is aimed at the old focus: a second Tab then moves from
    # where the first one started, and a busy machine loses the step. When
    # an answer comes late, later answers are taken for the wrong keys. So
    # each key is sent alone, and the next only once the program has acted
    # on it: the program has sent an event since the key was pressed (every
    # key these tests press moves the focus, changes a text or a window, or
    # says something), and Orca has fallen quiet again. Orca's own log of
    # the key proves nothing here: a shortcut's press never reaches it, and
    # a key that closes a window may have no release.

    def key(self, *keys):
        """Presses keys (xdotool names: "Tab", "ctrl+a", "Down") on the focused
        window, one at a time, each once the program has taken the one before."""
        for index, name in enumerate(keys):
            self._press(["key", name], last=index == len(keys) - 1)

    def type(self, text):
        """Types text on the focused window, a character at a time, as key does."""
        for index, char in enumerate(text):
            self._press(["type", char], last=index == len(text) - 1)

    def close_window(self, *keys):
        """Presses keys on the focused window and waits until the window is gone,
        so that a later window of the same title is not taken for it."""
        window = self.window
        self.key(*keys)
        end = time.monotonic() + KEY_TIMEOUT
        while window in self._visible_windows(self.title):
            if time.monotonic() > end:
                raise Failure("the window %r stayed open after %s" % (self.title, " ".join(keys)))
            time.sleep(0.05)
        self.window = None

    def _visible_windows(self, title):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(title)],
                               env=self.env, capture_output=True, text=True, timeout=20)
        return found.stdout.split()

    def _press(self, xdotool_args, last):
        self._refocus()
        start = self.log_mark()
        self.xdotool(*xdotool_args)
        what = " ".join(xdotool_args)
        self._wait_log(lambda lines, i: OBJECT_EVENT.search(lines[i])
                       and "app.name='%s'" % self.app_name in lines[i + 1], start,
                       "an event of the program after " + what)
        if not last:
            self.settled(KEY_TIMEOUT)

    def log_mark(self):
        with self.lock:
            return len(self.log_lines)

    def _wait_log(self, found, since, what):
        """The index of the first line of Orca's log from `since` for which
        found(lines, index) holds; fails after KEY_TIMEOUT seconds."""
        end = time.monotonic() + KEY_TIMEOUT
        index = since
        while True:
            with self.lock:
                lines = self.log_lines  # only ever grows
                known = len(lines)
            # The last line may lack the one after it; look at it again later.
            while index < known - 1:
                if found(lines, index):
                    return index
                index += 1
            if time.monotonic() > end:
                raise Failure("Orca's log never showed %s" % what)
            time.sleep(0.02)

    # -- what Orca said ---------------------------------------------------

    def mark(self):
        """A point in what was spoken; later calls read from it."""
        with self.lock:
            return len(self.spoken)

    def spoken_since(self, mark):
        with self.lock:
            return [text for _, text in self.spoken[mark:]]

    def wait_logged(self, pattern, timeout=20):
        regex = re.compile(pattern)
        end = time.monotonic() + timeout
        seen = 0
        while time.monotonic() < end:
            with self.lock:
                lines = getattr(self, "log_lines", [])[seen:]
                seen += len(lines)
            if any(regex.search(line) for line in lines):
                return
            time.sleep(0.05)
        raise Failure("Orca never logged %r" % pattern)

    def wait_spoken(self, pattern, since=0, timeout=10):
        """The first utterance since `since` that matches `pattern` (a regex); fails after timeout."""
        regex = re.compile(pattern)
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for text in self.spoken_since(since):
                if regex.search(text):
                    return text
            time.sleep(0.05)
        raise Failure("Orca did not say %r within %gs; it said %r" % (pattern, timeout, self.spoken_since(since)))

    def settled(self, timeout=10):
        """Waits until Orca has logged nothing for `settle` seconds: it is done with the last key."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            with self.lock:
                quiet = time.monotonic() - self.last_line
            if quiet >= self.settle:
                return
            time.sleep(0.05)

    def said_after(self, mark, timeout=10):
        """Everything spoken since `mark`, once Orca has fallen quiet."""
        self.settled(timeout)
        return self.spoken_since(mark)


class Walk:
    """The steps of one walk through the program and what Orca said at each;
    a step's check that fails fails `test`, or, when recording, is noted."""

    def __init__(self, orca, test, record):
        self.orca = orca
        self.test = test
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
                self.test.fail(message)
            self.failures.append(message)
        return said

    def write(self, path):
        with open(path, "w") as out:
            for name, said in self.transcript:
                out.write("%s\n" % name)
                for text in said:
                    out.write("    %s\n" % text)


def add_walk_options(parser):
    """The command line's options of a walk, for desktop_session.main."""
    parser.add_argument("--transcript", help="writes what Orca said at each step to this file")
    parser.add_argument("--debug-log", help="copies Orca's whole debug log to this file")
    parser.add_argument("--record", action="store_true", help="goes on past a failed check, to see what Orca says")


class OrcaWalkTest(desktop_session.DesktopTest):
    """Tests that walk through the program by ear, each in an Orca session
    of its own (run with add_walk_options on the command line)."""

    TIME_LIMIT = 300

    def setUp(self):
        # Recording waits out every check that fails; give it the time.
        if getattr(self.options, "record", False):
            self.TIME_LIMIT = OrcaWalkTest.TIME_LIMIT * 4
        super().setUp()

    def walk(self, scenario, args=(), session_env=None, app_settings=None):
        """Runs scenario(orca, w) with the program started with `args`, in a
        session whose Orca and program have `session_env` in their
        environment, and Orca the settings `app_settings` for applications."""
        options = self.options
        record = getattr(options, "record", False)
        transcript = getattr(options, "transcript", None)
        started = time.monotonic()
        w = None
        try:
            with OrcaSession(self.program, args, log_path=getattr(options, "debug_log", None),
                             session_env=session_env, app_settings=app_settings) as orca:
                w = Walk(orca, self, record)
                scenario(orca, w)
                warnings = [line for line in orca.program_errors if "Fix my children" in line]
                if warnings and not record:
                    self.fail("the program printed %d 'Fix my children' warnings" % len(warnings))
                if warnings:
                    w.failures.append("%d 'Fix my children' warnings: %s" % (len(warnings), warnings[0]))
        finally:
            if w and transcript:
                w.write(transcript)
        for failure in w.failures:
            print("not as expected: %s" % failure)
        print("%s: %s in %.0f s" % (self.id(), "recorded" if w.failures else "all checks passed",
                                    time.monotonic() - started))

