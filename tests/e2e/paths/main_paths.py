#!/usr/bin/python3
"""The main paths through the real Kobalin window, driven the way a screen reader drives it (AT-SPI).

CTest runs one case at a time (tests/e2e/paths/CMakeLists.txt), inside a private D-Bus session with an unlocked
throw-away keyring:

    dbus-run-session -- sh scripts/with-test-keyring /usr/bin/python3 main_paths.py CASE \
        --host HOST --service SERVICE --port PORT --out DIR

A case starts its own virtual display, accessibility bus, reference service (on PORT, the port the build's
addresses point at) and application, walks through its steps and stops everything again. A step that fails says
which step it was, why, and where the screenshot of the window at that moment and the two logs are.

Adding a path: write `def case_<name>(ui):` from the steps of `Ui` (and the shared walks such as `sign_in`),
add it to CASES, and add its name to the list in CMakeLists.txt.
"""

import argparse
import contextlib
import os
import pty
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import termios
import threading
import time
import traceback
import warnings

# Debian's AT-SPI bindings (python3-pyatspi brings them), reached through /usr/bin/python3.
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio  # noqa: E402

# Atspi 2.46 marks the action-name call deprecated without offering another in its Python bindings.
warnings.filterwarnings("ignore", category=DeprecationWarning)

STEP_TIMEOUT = 15  # seconds a step waits for the window to reach the state it expects
CONTROL_ROLES = ("push button", "link", "page tab", "list item", "radio button", "check box", "toggle button")


class StepFailed(Exception):
    pass


class Session:
    """The processes of one case: Xvfb, the accessibility bus, the reference service and the application."""

    def __init__(self, args, case_name, service_args):
        self.args = args
        self.case_name = case_name
        self.service_args = service_args
        self.work = tempfile.mkdtemp(prefix="kobalin-e2e-")
        self.out = os.path.abspath(args.out)
        os.makedirs(self.out, exist_ok=True)
        self.service_log = os.path.join(self.out, case_name + "-service.log")
        self.app_log = os.path.join(self.out, case_name + "-app.log")
        self.speech_log = None
        self.processes = []
        self.display = None
        self.app = None

    def start(self):
        self.display = self._start_display()
        self._start_accessibility_bus()
        self._start_service()
        self._start_app()

    def restart_app(self):
        """Quits the application and starts it again on the same home, keyring and service (a learner coming back:
        still signed in). The Ui attaches to it again with attach()."""
        self.app.terminate()
        self.app.wait(timeout=10)
        self.processes.remove(self.app)
        self._start_app()

    def _start_app(self):
        self.app = self._spawn(
            [self.args.host],
            log=self.app_log,
            env={
                "DISPLAY": self.display,
                "HOME": self.work,
                "XDG_CONFIG_HOME": os.path.join(self.work, "config"),
                "QT_QPA_PLATFORM": "xcb",
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                "QT_MEDIA_BACKEND": "ffmpeg",
            },
        )

    def start_screen_reader(self):
        """Starts Orca on the display, with a throw-away home, and keeps its debug log (what it speaks) in the
        output folder; returns once it has announced itself. Orca writes that log through Python's file
        buffering, which holds several kilobytes back unless the file is a terminal: it writes to a
        pseudo-terminal here, copied to the log as it comes."""
        self.speech_log = os.path.join(self.out, self.case_name + "-orca.log")
        home = os.path.join(self.work, "orca-home")
        os.makedirs(home)
        terminal, orca_end = pty.openpty()
        attributes = termios.tcgetattr(orca_end)
        attributes[1] &= ~termios.ONLCR  # lines end as Orca ends them
        termios.tcsetattr(orca_end, termios.TCSANOW, attributes)
        environment = dict(os.environ, DISPLAY=self.display, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                           XDG_DATA_HOME=os.path.join(home, "data"), GSETTINGS_BACKEND="memory")
        self.processes.append(subprocess.Popen(["orca", "--replace", "--debug-file=/dev/stdout"], env=environment,
                                               stdin=subprocess.DEVNULL, stdout=orca_end, stderr=subprocess.STDOUT,
                                               start_new_session=True))
        os.close(orca_end)
        log = open(self.speech_log, "wb")

        def copy():
            with log:
                while True:
                    try:
                        data = os.read(terminal, 65536)
                    except OSError:  # Orca has ended and closed its end
                        data = b""
                    if not data:
                        break
                    log.write(data)
                    log.flush()
            os.close(terminal)

        threading.Thread(target=copy, daemon=True).start()
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if any("Screen reader on" in said for said in self.spoken()):
                return
            time.sleep(0.2)
        raise StepFailed(f"Orca did not start (is the orca package installed?); see {self.speech_log}")

    SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*?)' ?\{'established")

    def spoken(self):
        """Everything Orca has spoken so far, one utterance an entry."""
        if not self.speech_log or not os.path.exists(self.speech_log):
            return []
        with open(self.speech_log, errors="replace") as log:
            return [match.group(1) for match in map(self.SPEECH.search, log) if match]

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    def screenshot(self, name):
        """The whole display as a PNG under the output folder; its path, or None before the display exists."""
        if not self.display:
            return None
        path = os.path.join(self.out, name + ".png")
        subprocess.run(["import", "-display", self.display, "-window", "root", path],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        return path

    def app_log_has(self, line):
        with open(self.app_log) as log:
            return any(entry.rstrip("\n") == line for entry in log)

    def requests_to(self, path_part):
        """How many requests the service has answered on a path holding `path_part` (from its log)."""
        with open(self.service_log) as log:
            return sum(1 for line in log if line.startswith("POST ") and path_part in line)

    def _spawn(self, command, log=None, env=None, **kwargs):
        environment = dict(os.environ)
        environment.update(env or {})
        output = open(log, "w") if log else subprocess.DEVNULL
        process = subprocess.Popen(command, env=environment, stdout=output, stderr=subprocess.STDOUT,
                                   start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def _start_display(self):
        # Xvfb picks a free display number itself and writes it to the pipe: no clash with other displays.
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                    pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise StepFailed("Xvfb did not start")
        return ":" + number

    def _start_accessibility_bus(self):
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env={"DISPLAY": self.display})
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        deadline = time.monotonic() + STEP_TIMEOUT
        while time.monotonic() < deadline:
            try:
                session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None,
                                  Gio.DBusCallFlags.NO_AUTO_START, 1000, None)
                return
            except gi.repository.GLib.Error:
                time.sleep(0.1)
        raise StepFailed("the accessibility bus did not start (is at-spi2-core installed?)")

    def _start_service(self):
        port = self.args.port
        # A service of the case before may still be closing: the port gets a few seconds to come free.
        deadline = time.monotonic() + 10
        while not port_is_free(port) and time.monotonic() < deadline:
            time.sleep(0.2)
        if not port_is_free(port):
            raise StepFailed(
                f"port {port} on 127.0.0.1 is in use by another program. The application's addresses are fixed at "
                f"build time (KOBALIN_SERVICE_PORT={port}), so this test needs that port for its reference service: "
                f"stop the program using it (scripts/run, scripts/screenshot, another test run), or configure this "
                f"build with another port (cmake --preset default -DKOBALIN_SERVICE_PORT=<free port>).")
        service = self._spawn([self.args.service, "--port", str(port), "--auto-pair", "--auto-pair-delay", "2500",
                               "--database", ":memory:", "--no-prepare"] + self.service_args, log=self.service_log)
        deadline = time.monotonic() + 60  # the first start on a machine renders the sample pictures
        while time.monotonic() < deadline:
            with open(self.service_log) as log:
                if "listening on" in log.read():
                    return
            if service.poll() is not None:
                raise StepFailed(f"the reference service ended at start (exit {service.returncode}); "
                                 f"see {self.service_log}")
            time.sleep(0.1)
        raise StepFailed(f"the reference service did not start listening; see {self.service_log}")


class Ui:
    """Steps on the application's window, through the accessibility bus and the keyboard."""

    def __init__(self, session):
        self.session = session
        self.started = time.monotonic()
        self.current_step = "start"
        self.root = None
        self.heard_up_to = 0

    # --- reporting ---------------------------------------------------------------------------------------

    @contextlib.contextmanager
    def step(self, title):
        """One named step: printed as it starts; on failure, the screenshot and logs are named."""
        self.current_step = title
        print(f"[{time.monotonic() - self.started:5.1f}s] {title}", flush=True)
        yield

    def fail(self, why):
        raise StepFailed(why)

    # --- finding -----------------------------------------------------------------------------------------

    def attach(self):
        """Waits for the application on the accessibility bus."""
        pid = self.session.app.pid
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self.session.app.poll() is not None:
                self.fail(f"the application ended at start (exit {self.session.app.returncode})")
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_process_id() == pid:
                    self.root = app
                    return
            time.sleep(0.2)
        self.fail("the application never appeared on the accessibility bus")

    @staticmethod
    def _showing(accessible):
        states = accessible.get_state_set()
        return states.contains(Atspi.StateType.SHOWING) and states.contains(Atspi.StateType.VISIBLE)

    def _all_showing(self, fresh=False, under=None):
        """Every object of the window (or under `under`) that is on screen, in the order of the tree (reading
        order). The bindings remember what they were told and follow the window's change events; `fresh` asks
        everything again (slower), for a state that must be current."""
        top = under or self.root
        if fresh:
            top.clear_cache()
        found = []
        pending = [top]
        while pending:
            accessible = pending.pop(0)
            try:
                count = accessible.get_child_count()
                children = [accessible.get_child_at_index(i) for i in range(count)]
            except gi.repository.GLib.Error:
                continue
            shown = []
            for child in children:
                try:
                    if child is not None and self._showing(child):
                        shown.append(child)
                except gi.repository.GLib.Error:
                    pass
            found.extend(shown)
            pending[0:0] = shown
        return found

    @staticmethod
    def _matches(accessible, name, role):
        try:
            actual = accessible.get_name() or ""
            if isinstance(name, re.Pattern):
                if not name.fullmatch(actual):
                    return False
            elif actual != name:
                return False
            return role is None or accessible.get_role_name() == role
        except gi.repository.GLib.Error:
            return False

    def find_all(self, name, role=None, fresh=False):
        return [a for a in self._all_showing(fresh) if self._matches(a, name, role)]

    def find(self, name, role=None, timeout=STEP_TIMEOUT):
        """The first object on screen named `name` (a text, or a compiled pattern) with `role` (an AT-SPI role
        name such as "push button", "heading", "label", "link", "page tab"), waiting for it."""
        deadline = time.monotonic() + timeout
        fresh = False
        while True:
            found = self.find_all(name, role, fresh)
            if found:
                return found[0]
            if time.monotonic() > deadline:
                self.fail(f"nothing named {describe(name)}{' with the role ' + role if role else ''} on screen")
            fresh = not fresh  # every other look asks the window afresh
            time.sleep(0.1)

    def wait_gone(self, name, role=None, timeout=STEP_TIMEOUT):
        deadline = time.monotonic() + timeout
        while self.find_all(name, role, fresh=True):
            if time.monotonic() > deadline:
                self.fail(f"{describe(name)} is still on screen")
            time.sleep(0.1)

    def until(self, condition, why, timeout=STEP_TIMEOUT):
        """Waits for `condition()` to hold; fails with `why` when it never does."""
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                self.fail(why)
            time.sleep(0.1)

    def wait_for_screen(self, name, role="heading"):
        """Waits until the screen whose heading (or other unique object) is `name` is in front."""
        return self.find(name, role)

    def absent(self, name, role=None):
        if self.find_all(name, role, fresh=True):
            self.fail(f"{describe(name)} is on screen and should not be")

    def check_controls(self):
        """Every control on screen has an accessible name, and each one that is enabled offers exactly one
        "Press" action (a screen reader presses it with that)."""
        for _ in range(10):
            try:
                problems = self._control_problems()
                break
            except gi.repository.GLib.Error:
                time.sleep(0.3)  # an object went away while the tree was read: the screen is still settling
        else:
            self.fail("the screen kept changing while its controls were read")
        if problems:
            self.fail("; ".join(problems))

    def _control_problems(self):
        problems = []
        for accessible in self._all_showing(fresh=True):
            if not is_control(accessible):
                continue
            role, name = accessible.get_role_name(), accessible.get_name()
            if not name:
                problems.append(f"a {role} without a name")
            if accessible.get_state_set().contains(Atspi.StateType.ENABLED):
                presses = actions_of(accessible).count("Press")
                if presses != 1:
                    problems.append(f"{describe(name)} ({role}) offers {presses} press actions")
        return problems

    def screen_outline(self):
        """What is on screen, one object a line (role, name, actions), for a failure report."""
        lines = []
        for accessible in self._all_showing():
            try:
                name, role = accessible.get_name(), accessible.get_role_name()
                if name or role in CONTROL_ROLES:
                    lines.append(f"    {role}: {describe(name)} {actions_of(accessible) or ''}".rstrip())
            except gi.repository.GLib.Error:
                pass
        return "\n".join(lines)

    def focused(self, fresh=True):
        """What has the keyboard: the deepest focused object (the screens and groups around it count as focused
        too, and come before it in the tree's order)."""
        holders = [a for a in self._all_showing(fresh) if a.get_state_set().contains(Atspi.StateType.FOCUSED)]
        return holders[-1] if holders else None

    # --- hearing (a case that started the screen reader) -------------------------------------------------

    def listen(self):
        """From now on: what `hear` looks for must be spoken after this point."""
        self.heard_up_to = len(self.session.spoken())

    def hear(self, *patterns, timeout=STEP_TIMEOUT):
        """Waits until Orca has said, since `listen` (or the last thing heard), what matches all `patterns`
        (regular expressions, searched) in one utterance or in a few in a row (Orca says an object's name and its
        role and state in separate utterances); returns what it said there, joined by spaces."""
        deadline = time.monotonic() + timeout
        while True:
            said = self.session.spoken()
            for start in range(self.heard_up_to, len(said)):
                for end in range(start + 1, min(start + 4, len(said)) + 1):
                    joined = " ".join(said[start:end])
                    if all(re.search(pattern, joined) for pattern in patterns):
                        self.heard_up_to = end
                        return joined
            if time.monotonic() > deadline:
                recent = "\n".join("        " + line for line in said[self.heard_up_to:][-15:])
                self.fail(f"Orca never said {' + '.join(describe(re.compile(p)) for p in patterns)}; "
                          f"it said:\n{recent or '        (nothing)'}")
            time.sleep(0.1)

    # --- acting ------------------------------------------------------------------------------------------

    def press(self, name, role="push button"):
        """Presses a control through its accessible "Press" action, as a screen reader does."""
        accessible = self.find(name, role)
        names = actions_of(accessible)
        presses = [i for i, n in enumerate(names) if n == "Press"]
        if len(presses) != 1:
            self.fail(f"{describe(name)} should offer one press action, offers {names}")
        if not Atspi.Action.do_action(accessible, presses[0]):
            self.fail(f"pressing {describe(name)} was refused")
        return accessible

    def _xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], check=True, env=dict(os.environ, DISPLAY=self.session.display))

    def point_at_window(self):
        """Rests the pointer on the window's top edge: without a window manager the keyboard follows the pointer."""
        self._xdotool("mousemove", "1270", "5")

    def key(self, *keys):
        """Types keys on the window (xdotool names: Tab, shift+Tab, Escape, Return, a, 1)."""
        for key in keys:
            self._xdotool("key", "--clearmodifiers", key)
            time.sleep(0.15)

    def tab_to(self, name, role=None, limit=60):
        """Presses Tab until the control named `name` has the keyboard focus."""
        for _ in range(limit):
            # The bindings follow the window's focus events; what they report is checked afresh once found.
            focused = self.focused(fresh=False)
            if focused is not None and self._matches(focused, name, role):
                focused = self.focused()
                if focused is not None and self._matches(focused, name, role):
                    return focused
            self.key("Tab")
        self.fail(f"Tab never reached {describe(name)}")

    def text_of(self, pattern, role=None):
        """The name of the first object on screen whose name matches `pattern`."""
        return self.find(re.compile(pattern), role).get_name()


def port_is_free(port):
    probe = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    probe.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)  # as the service binds: closed sockets don't count
    try:
        probe.bind(("127.0.0.1", port))
        return True
    except OSError:
        return False
    finally:
        probe.close()


def actions_of(accessible):
    if "Action" not in accessible.get_interfaces():
        return []
    return [Atspi.Action.get_action_name(accessible, i) for i in range(Atspi.Action.get_n_actions(accessible))]


def is_control(accessible):
    role = accessible.get_role_name()
    if role == "page tab":  # a tab of a tab bar; a screen (a Qt Quick Page) has this role too
        parent = accessible.get_parent()
        return parent is not None and parent.get_role_name() == "page tab list"
    return role in CONTROL_ROLES


def describe(name):
    return f"/{name.pattern}/" if isinstance(name, re.Pattern) else f'"{name}"'


# --- walks shared by the cases ------------------------------------------------------------------------------

HOME = "Kobalin โทอิค"


def start(ui):
    with ui.step("the application opens on Home"):
        ui.attach()
        ui.wait_for_screen(HOME)
        ui.point_at_window()
        ui.check_controls()


def sign_in(ui):
    with ui.step("open the sign-in screen from Profile"):
        ui.press("Profile", role="page tab")
        ui.press("เข้าสู่ระบบ")
        ui.find("ย้อนกลับ")
        ui.check_controls()
    with ui.step("the phone pairs (the service pairs its demo user) and Kobalin returns Home"):
        ui.wait_gone("ย้อนกลับ", timeout=20)
        ui.wait_for_screen(HOME)


def open_first_test(ui, section, method="ทำทีเดียว 100 ข้อ"):
    """Opens the first test of `section` and takes it the way `method` (a button of the method dialog) says."""
    with ui.step(f"open the {section} catalogue"):
        ui.press("ข้อสอบ")
        ui.wait_for_screen("ข้อสอบโทอิค")
        ui.check_controls()
        ui.press(section)
        ui.wait_for_screen(f"{section} Test")
        ui.find(re.compile(".+"), role="push button")  # a test card: the catalogue has arrived
        ui.check_controls()
    with ui.step(f"open the first test and choose {method}"):
        tests = ui.find("Tests", role="list")
        first = next((tests.get_child_at_index(i) for i in range(tests.get_child_count())
                      if ui._showing(tests.get_child_at_index(i))), None)
        if first is None:
            ui.fail("the catalogue lists no test")
        ui.press(first.get_name())
        ui.find("เริ่มทำข้อสอบ", role="push button")
        ui.check_controls()
        ui.press("เริ่มทำข้อสอบ")
        ui.find(method, role="push button")
        ui.check_controls()
        ui.press(method)


def back_home_with_escape(ui, leaving, screens):
    """Presses Escape once per entry of `screens`, each a (name, role) of what that Escape brings to the front;
    `leaving` names what marks the screen in front at the start. Each Escape must also take away what marked the
    screen (or dialog) before it."""
    for name, role in screens:
        with ui.step(f"Escape: {leaving[0]} gives way to {name}"):
            ui.key("Escape")
            ui.wait_gone(*leaving)
            ui.find(name, role)
        leaving = (name, role)


def reading_score_back_to_test(ui, marker):
    """From the score of a Reading test, Escape by Escape back to the test's detail page, which the push button
    `marker` shows."""
    back_home_with_escape(ui, ("คะแนนที่ได้", "heading"), [
        ("Questions", "list"),                   # the pages of the finished attempt, with their answers
        ("ทำทีเดียว 100 ข้อ", "push button"),     # the detail page shows its method dialog again
        (marker, "push button"),                 # the dialog closed: the detail page
    ])


def reading_score_back_home(ui):
    """From the score of a Reading test opened from Home's "ข้อสอบ" card, Escape by Escape back to Home."""
    reading_score_back_to_test(ui, "เริ่มทำข้อสอบ")
    back_home_with_escape(ui, ("เริ่มทำข้อสอบ", "push button"), [
        ("Reading Test", "heading"),
        ("ข้อสอบโทอิค", "heading"),
        (HOME, "heading"),
    ])


def submit_attempt(ui, blank=r"\d+", flagged=r"\d+"):
    """Presses "submit" and confirms with "ส่งคำตอบ" in the dialog that asks first, once it has said how many
    questions are blank and flagged (patterns for the two numbers)."""
    ui.press("submit")
    ui.find(re.compile(f"ยังไม่ได้ตอบ {blank} ข้อ"), "label")
    ui.find(re.compile(f"ติดธงไว้ {flagged} ข้อ"), "label")
    ui.press("ส่งคำตอบ")


# --- cases --------------------------------------------------------------------------------------------------


def case_reading_test(ui):
    """Sign in, answer three Reading questions with the keyboard, submit, read the score, Escape back Home."""
    start(ui)
    sign_in(ui)
    open_first_test(ui, "Reading")
    with ui.step("answer questions 1-3 with the keyboard"):
        ui.find("Question 1")
        ui.check_controls()
        for number, key in ((1, "a"), (2, "b"), (3, "c")):
            question = ui.tab_to(f"Question {number}")
            ui.key(key)
            letter = key.upper()
            chosen = [a for a in ui._all_showing(fresh=True, under=question)
                      if a.get_state_set().contains(Atspi.StateType.CHECKED)]
            if len(chosen) != 1 or not chosen[0].get_name().startswith(letter + ". "):
                ui.fail(f"Question {number}: expected choice {letter} checked, found "
                        f"{[c.get_name() for c in chosen]}")
            picked = ui.focused()  # the pick takes the keyboard, so that a screen reader reads it
            if picked is None or picked.get_name() != chosen[0].get_name():
                ui.fail(f"Question {number}: the keyboard is on {describe(picked and picked.get_name())}, "
                        f"not on the choice picked")
    with ui.step("submit with the accessible press action"):
        submit_attempt(ui)
        ui.wait_for_screen("คะแนนที่ได้")
        ui.check_controls()
    with ui.step("read the score by its accessible name"):
        correct = int(ui.text_of(r"จำนวนข้อถูก = (\d+)").split("= ")[1])
        score = int(ui.find(re.compile(r"\d+"), role="label").get_name())
        if not 0 <= correct <= 3:
            ui.fail(f"{correct} correct answers out of the 3 given")
        if (correct == 0) != (score == 0) or score > 495:
            ui.fail(f"a Reading score of {score} for {correct} correct answers")
        print(f"        score {score}, {correct} correct", flush=True)
    reading_score_back_home(ui)


def case_question_map(ui):
    """The question map and flags with the keyboard alone: answer question 1 and flag question 2 with F, open the
    map with M and read its cells' names, move down a row to question 6 and turn to its page with Enter, submit
    and read the blank and flagged counts, then page through the flagged questions with "ข้อที่ติดธง"; Escape
    closes the map before it leaves the pages."""
    start(ui)
    sign_in(ui)
    open_first_test(ui, "Reading")
    with ui.step("answer question 1, flag question 2 with F"):
        ui.find("Question 1")
        ui.tab_to("Question 1")
        ui.key("a")
        question = ui.tab_to("Question 2")
        ui.key("f")
        flags = [a for a in ui._all_showing(fresh=True, under=question) if a.get_name() == "ไม่แน่ใจ"]
        if len(flags) != 1 or not flags[0].get_state_set().contains(Atspi.StateType.CHECKED):
            ui.fail(f"question 2's \"ไม่แน่ใจ\" is not checked after F ({len(flags)} found)")
    with ui.step("M opens the map on the page in view; its cells say answered, blank and flagged"):
        ui.key("m")
        ui.wait_for_screen("ผังข้อสอบ")
        ui.check_controls()
        ui.find("ข้อ 1 ตอบแล้ว", "list item")
        ui.find("ข้อ 2 ยังไม่ได้ตอบ, ติดธง", "list item")
        ui.until(lambda: (ui.focused() is not None and ui.focused().get_name() == "ข้อ 1 ตอบแล้ว"),
                 "the map did not start on question 1's cell")
    with ui.step("Down moves to question 6's cell; Enter turns to its page and gives it the keyboard"):
        ui.key("Down")
        ui.until(lambda: (ui.focused() is not None and ui.focused().get_name() == "ข้อ 6 ยังไม่ได้ตอบ"),
                 f"Down led to {describe(ui.focused() and ui.focused().get_name())}, not question 6")
        ui.key("Return")
        ui.wait_gone("ผังข้อสอบ", "heading")
        ui.until(lambda: (ui.focused() is not None and ui.focused().get_name() == "Question 6"),
                 f"after Enter the keyboard is on {describe(ui.focused() and ui.focused().get_name())}")
    with ui.step("submit: the dialog says 99 blank and 1 flagged"):
        submit_attempt(ui, blank="99", flagged="1")
        ui.wait_for_screen("คะแนนที่ได้")
        ui.key("Escape")  # the score gives way to the answered pages
        ui.find("Questions", "list")
    with ui.step("\"ข้อที่ติดธง\" narrows the pages to question 2, and back"):
        ui.find("ติดธง 1 ข้อ", "label")
        ui.press("ข้อที่ติดธง", role=None)
        ui.find("Question 2")
        ui.wait_gone("Question 1")
        ui.press("ข้อที่ติดธง", role=None)
        ui.find("Question 1")
    with ui.step("Escape closes the map first, then leaves the pages"):
        ui.key("m")
        ui.wait_for_screen("ผังข้อสอบ")
        ui.key("Escape")
        ui.wait_gone("ผังข้อสอบ", "heading")
        ui.find("Questions", "list")
    back_home_with_escape(ui, ("Questions", "list"), [
        ("ทำทีเดียว 100 ข้อ", "push button"),
        ("เริ่มทำข้อสอบ", "push button"),
        ("Reading Test", "heading"),
        ("ข้อสอบโทอิค", "heading"),
        (HOME, "heading"),
    ])


def case_failures_say_so(ui):
    """The service fails: the Reading content comes back cut short, and the Listening catalogue never answers.
    The test screen says what happened and offers neither clock nor submit; leaving a screen that waits cancels
    its request."""
    start(ui)
    sign_in(ui)
    open_first_test(ui, "Reading")
    with ui.step("the failure shows, with no way to time or submit an empty attempt"):
        ui.wait_for_screen("โหลดข้อสอบไม่สำเร็จ")
        ui.find(re.compile("the reply broke off.*"), role="label")  # what went wrong, in the service client's words
        ui.absent("submit")
        # Qt 6.4 reports every control as enabled over AT-SPI, so the clock button is pressed: nothing may start.
        ui.press("Start")
        time.sleep(1)
        ui.absent("เริ่มทำข้อสอบ", role="dialog")
    with ui.step("ลองอีกครั้ง asks again, and fails again the same way"):
        asked = ui.session.requests_to("get-reading-test")
        ui.press("ลองอีกครั้ง")
        ui.until(lambda: ui.session.requests_to("get-reading-test") == asked + 1, "the content was not asked again")
        ui.wait_for_screen("โหลดข้อสอบไม่สำเร็จ")
        ui.absent("submit")
    back_home_with_escape(ui, ("โหลดข้อสอบไม่สำเร็จ", "heading"), [
        ("ทำทีเดียว 100 ข้อ", "push button"),
        ("เริ่มทำข้อสอบ", "push button"),
        ("Reading Test", "heading"),
        ("ข้อสอบโทอิค", "heading"),
    ])
    with ui.step("the Listening catalogue waits; Escape leaves it and cancels its request"):
        ui.press("Listening")
        ui.wait_for_screen("Listening Test")
        ui.find("Loading")
        ui.until(lambda: ui.session.requests_to("test-title/Listening") == 1, "the catalogue was never asked")
        ui.key("Escape")
        ui.wait_for_screen("ข้อสอบโทอิค")
        ui.until(lambda: ui.session.app_log_has("error cancelled: the screen that asked has closed"),
                 "the catalogue request went on after its screen closed")
    back_home_with_escape(ui, ("ข้อสอบโทอิค", "heading"), [(HOME, "heading")])



def case_quiz(ui):
    """Sign in, open a quiz of TOEIC Part 5 from the home menu's "Quiz" card, answer its first question with the
    keyboard and submit; closing it takes the quiz off its part's list, and the finished quizzes show it with the
    count the score showed. Escape back Home."""
    start(ui)
    sign_in(ui)
    with ui.step("the Quiz card opens the seven parts; Part 5 lists its quizzes"):
        ui.press("Quiz")
        ui.wait_for_screen("ควิซโทอิค")
        ui.check_controls()
        ui.press("Part 5")
        ui.wait_for_screen("Part 5")
        first = ui.find(re.compile(r"Quiz 1 .+"), role="push button")
        ui.check_controls()
    with ui.step("take Quiz 1 and answer its first question with the keyboard"):
        ui.press(first.get_name())
        ui.press("ทำควิซ")
        ui.find("submit")
        ui.check_controls()
        question = ui.tab_to(re.compile(r"Question \d+"))
        ui.key("a")
        ui.until(lambda: any(a.get_state_set().contains(Atspi.StateType.CHECKED) and a.get_name().startswith("A. ")
                             for a in ui._all_showing(fresh=True, under=question)), "choice A was not taken")
    def list_requests():
        return ui.session.requests_to("/get-all ") + ui.session.requests_to("get-quiz-title")

    with ui.step("submit: the score says how many were right"):
        asked = list_requests()
        submit_attempt(ui)
        ui.wait_for_screen("คะแนนที่ได้")
        correct = ui.text_of(r"จำนวนข้อถูก = [01]").split("= ")[1]  # one question answered
        print(f"        {correct} correct", flush=True)
    with ui.step("closing the finished quiz shows the list without Quiz 1"):
        ui.key("Escape")  # the score gives way to the answered pages
        ui.find("Questions", role="list")
        ui.key("Escape")  # the quiz closes like its close button
        ui.wait_for_screen("Part 5")
        ui.find(re.compile(r"Quiz 2 .+"), role="push button")
        ui.wait_gone(first.get_name(), role="push button")
    with ui.step("the finished quizzes show Quiz 1 with its count"):
        ui.press("ควิซที่ทำแล้ว")
        ui.wait_for_screen("ควิซที่ทำแล้ว")
        ui.find(f"Quiz 1 จำนวนข้อถูก {correct}", role="push button")
        ui.check_controls()
    with ui.step("the list was loaded once after the save: its two requests"):
        sent = list_requests() - asked
        print(f"        {sent} list requests from submitting to the finished quizzes", flush=True)
        if sent != 2:
            ui.fail(f"{sent} requests for the quiz list after the quiz, not 2")
    back_home_with_escape(ui, ("ควิซที่ทำแล้ว", "heading"), [
        ("Part 5", "heading"),
        ("ควิซโทอิค", "heading"),
        (HOME, "heading"),
    ])


def case_quiz_from_test(ui):
    """Sign in, cut the first Reading test into quizzes, take its first quiz and submit; closing it takes the quiz
    off the list and the done quizzes show it. The test is downloaded once for the whole visit. Escape back to
    the test."""
    start(ui)
    sign_in(ui)
    open_first_test(ui, "Reading", method="แบ่งทำแบบควิซ")
    with ui.step("the test is cut into quizzes"):
        first = ui.find(re.compile(r"Quiz Question \d+ - Question \d+"), role="push button")
        title = first.get_name().removeprefix("Quiz ")
        ui.check_controls()
    with ui.step("take the first quiz, answer its first question with the keyboard and submit"):
        ui.press(first.get_name())
        ui.press("ทำควิซ")
        ui.find("submit")
        ui.tab_to(re.compile(r"Question \d+"))
        ui.key("a")
        submit_attempt(ui)
        ui.wait_for_screen("คะแนนที่ได้")
    with ui.step("closing it shows the list without the quiz just taken"):
        ui.key("Escape")  # the score gives way to the answered pages
        ui.find("Questions", role="list")
        ui.key("Escape")
        ui.wait_gone(first.get_name(), role="push button")
        ui.find(re.compile(r"Quiz Question \d+ - Question \d+"), role="push button")
    with ui.step("the done quizzes show it"):
        ui.press("ควิซที่ทำแล้ว")
        ui.wait_for_screen("ควิซที่ทำแล้ว")
        ui.find(re.compile(r"Score [01] " + re.escape(title)), role="push button")
        ui.check_controls()
    with ui.step("the test was downloaded once for the visit"):
        downloads = ui.session.requests_to("get-reading-test")
        print(f"        {downloads} downloads of the test", flush=True)
        if downloads != 1:
            ui.fail(f"the test was downloaded {downloads} times, not once")
    back_home_with_escape(ui, ("ควิซที่ทำแล้ว", "heading"), [
        (re.compile(r"Quiz Question \d+ - Question \d+"), "push button"),
        ("เริ่มทำข้อสอบ", "push button"),
    ])


def first_shown_child(ui, list_name):
    """The first entry on screen of the list named `list_name`, waiting for the list to fill."""
    found = []

    def filled():
        entries = ui.find(list_name, role="list")
        found[:] = [entries.get_child_at_index(i) for i in range(entries.get_child_count())]
        found[:] = [entry for entry in found if entry is not None and ui._showing(entry) and entry.get_name()]
        return bool(found)

    ui.until(filled, f'the list "{list_name}" shows no entry')
    return found[0]


def case_vocabulary(ui):
    """Sign in, open a TOEIC word list from Home's "คำศัพท์", open a word with the keyboard, save it, take the
    vocabulary quiz on the list, delete the word from "Your Vocab", and Escape back Home."""
    start(ui)
    sign_in(ui)
    with ui.step("open คำศัพท์ and the TOEIC Vocab catalogue"):
        ui.press("คำศัพท์")
        ui.wait_for_screen("คำศัพท์จากข้อสอบ")
        ui.check_controls()
        ui.press("TOEIC Vocab")
        ui.wait_for_screen("TOEIC Vocab")
        word_list = first_shown_child(ui, "Word lists").get_name()
        ui.check_controls()
    with ui.step("open the first word list"):
        ui.press(word_list)
        ui.wait_for_screen(word_list)
        word = first_shown_child(ui, word_list).get_name()
        ui.find(" Quiz")
        ui.check_controls()
    with ui.step("Tab to the first word and open its meaning with Return"):
        ui.tab_to(word, role="push button")
        ui.key("Return")
        ui.find("Save word")
        ui.wait_for_screen(word)
        ui.find("Meanings", role="list")
        ui.check_controls()
    with ui.step("save the word: Escape closes the success dialog and leaves the meaning in front"):
        ui.press("Save word")
        ui.find("สำเร็จ", role="dialog")
        ui.check_controls()
        ui.key("Escape")
        ui.wait_gone("สำเร็จ", role="dialog")
        ui.find("Save word")
    back_home_with_escape(ui, ("Save word", "push button"), [(" Quiz", "push button")])
    with ui.step("the vocabulary quiz: 1 picks, the press action submits, marks show, Next draws again"):
        ui.press(" Quiz")
        ui.find("Submit")
        ui.until(lambda: all(c.get_name() for c in ui.find_all(re.compile(".*"), role="push button", fresh=True)),
                 "a choice of the quiz never showed its word")
        ui.check_controls()
        ui.key("1")
        ui.press("Submit")
        ui.find("Next")
        marks = [c.get_description() for c in ui.find_all(re.compile(".*"), role="push button", fresh=True)
                 if c.get_description()]
        if sorted(marks) != ["correct", "wrong", "wrong"]:
            ui.fail(f"the marks after submitting are {marks}")
        ui.check_controls()
        ui.press("Next")
        ui.find("Submit")
    back_home_with_escape(ui, ("Submit", "push button"), [
        (word_list, "heading"),
        ("TOEIC Vocab", "heading"),
        ("คำศัพท์จากข้อสอบ", "heading"),
    ])
    with ui.step("the saved word is under Your Vocab; deleting it returns to a list without it"):
        ui.press("Your Vocab")
        ui.wait_for_screen("คำศัพท์ที่บันทึกไว้")
        ui.press(word)
        ui.press("Delete word")
        ui.find("สำเร็จ", role="dialog")
        ui.key("Escape")
        ui.wait_for_screen("คำศัพท์ที่บันทึกไว้")
        ui.find(" Quiz")
        ui.wait_gone(word, role="push button")
        ui.check_controls()
    back_home_with_escape(ui, ("คำศัพท์ที่บันทึกไว้", "heading"), [
        ("คำศัพท์จากข้อสอบ", "heading"),
        (HOME, "heading"),
    ])


def case_learn(ui):
    """The Learn tab: the TOEIC Part 5 course, an episode whose opening Escape gives up, the episode's screen, the
    e-book screen, and back with Escape."""
    start(ui)
    with ui.step("open the Learn tab and the TOEIC Part 5 course"):
        ui.press("Learn", role="page tab")
        ui.wait_for_screen("Kobalin ห้องเรียน")
        ui.check_controls()
        ui.press("คลาสเรียนตะลุยโจทย์โทอิคพาร์ทห้า")
        ui.wait_for_screen("เรียนตะลุยโจทย์พาร์ท 5")
        episode = ui.find(re.compile(r"ep 1 .+"), role="push button").get_name()
        ui.check_controls()
    with ui.step("Escape on the download dialog gives up opening the episode"):
        ui.press(episode)
        ui.find("ดาวน์โหลดคอร์สเรียน", role="dialog")
        ui.key("Escape")
        ui.wait_gone("ดาวน์โหลดคอร์สเรียน", role="dialog")
        time.sleep(2.5)  # the opening would have ended by now
        ui.absent("ดูคลิปผ่านเว็บ")
    with ui.step("the episode opens after the download dialog; Tab brings the buttons under the player into view"):
        ui.press(episode)
        ui.find("ดาวน์โหลดคอร์สเรียน", role="dialog")
        ui.find("เล่น")
        ui.check_controls()
        ui.tab_to("ดาวน์โหลดเอกสาร", role="push button")
        ui.find("ดูคลิปผ่านเว็บ")
        ui.check_controls()
    back_home_with_escape(ui, ("เล่น", "push button"), [
        ("เรียนตะลุยโจทย์พาร์ท 5", "heading"),
        ("Kobalin ห้องเรียน", "heading"),
    ])
    with ui.step("the e-book screen lists its six articles"):
        ui.press("E-book")
        ui.wait_for_screen("E-book")
        ui.until(lambda: len(ui.find_all(re.compile(".+"), role="push button")) >= 7,  # six cards and "ปิด"
                 "the e-book screen does not show its six cards")
        ui.check_controls()
    back_home_with_escape(ui, ("E-book", "heading"), [("Kobalin ห้องเรียน", "heading")])


def case_analytics(ui):
    """Sign in; the Analytics tab with no attempt shows the card at zero and says there is no history; after a
    Reading test is submitted it counts it and draws its point; the per-part screen and back with Escape."""
    start(ui)
    sign_in(ui)
    with ui.step("Analytics before any attempt: the card at zero, no history"):
        ui.press("Analytics", role="page tab")
        ui.wait_for_screen("Analytics")
        ui.find("Test Done")
        ui.find("ยังไม่มีประวัติการทำข้อสอบ")
        ui.check_controls()
        ui.press("Home", role="page tab")
    open_first_test(ui, "Reading")
    with ui.step("submit the test at once"):
        ui.find("Question 1")
        submit_attempt(ui)
        ui.wait_for_screen("คะแนนที่ได้")
    reading_score_back_home(ui)
    with ui.step("Analytics counts the attempt and draws its point"):
        ui.press("Analytics", role="page tab")
        ui.wait_for_screen("Analytics")
        ui.find(re.compile(r".+, RC-Test-\d+, Reading \d+ / 495"), role="list item")
        ui.find("Test Done")
        names = [a.get_name() for a in ui._all_showing(fresh=True)]
        done = names[names.index("Test Done") - 1]  # each figure reads its value, then its label
        if done != "1":
            ui.fail(f"the card counts {done} tests done after one")
        ui.check_controls()
    with ui.step("the per-part screen"):
        ui.press("ดูคะแนนแต่ละพาร์ท")
        ui.wait_for_screen("คะแนนแต่ละพาร์ท")
        ui.find("Parts", role="list")
        ui.check_controls()
    back_home_with_escape(ui, ("คะแนนแต่ละพาร์ท", "heading"), [("Analytics", "heading")])


def case_records(ui):
    """Finish a Reading test, open its records from the detail page, review the record on its pages: a question's
    review sheet stars it and opens its words, and comes back when the words close. Delete the record. Then the
    saved answers from Home: the starred question is there, and removing it empties its group."""
    start(ui)
    sign_in(ui)
    open_first_test(ui, "Reading")
    with ui.step("answer question 1 and submit"):
        ui.tab_to("Question 1")
        ui.key("a")
        submit_attempt(ui)
        ui.wait_for_screen("คะแนนที่ได้")
    reading_score_back_to_test(ui, "ดูบันทึกคำตอบ")
    with ui.step("the records screen lists the attempt just saved"):
        ui.press("ดูบันทึกคำตอบ")
        ui.wait_for_screen("บันทึกคำตอบ")
        record = re.compile(r"\d+ คะแนน , จำนวนข้อถูก [01], ไม่ได้กดจับเวลา, \d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}")
        ui.find(record)
        ui.absent(re.compile(".*ยังไม่ได้บันทึก"))
        ui.check_controls()
    with ui.step("a record's options open its answers on the pages, with the wrong-only count"):
        ui.press(ui.find(record).get_name())
        ui.find("ดูคะแนนแต่ละพาร์ท")
        ui.check_controls()
        ui.press("ดูบันทึกคำตอบ")
        ui.find("Questions", role="list")
        ui.find(re.compile(r"ผิด \d+ ข้อ"), role="label")
        ui.check_controls()
    with ui.step("the review sheet of a question stars it"):
        ui.press("ดูเฉลยละเอียด")
        ui.find("vocabulary", role="push button")  # a link, which Qt 6.4 reports as a button
        ui.check_controls()
        ui.press("บันทึกคำตอบ")
        ui.find("บันทึกแล้ว")
    with ui.step("the vocabulary link opens the question's words; Escape brings the sheet back"):
        ui.press("vocabulary")
        ui.find("vocabulary", role="list")
        ui.wait_gone("บันทึกแล้ว")
        ui.check_controls()
        ui.key("Escape")
        ui.wait_gone("vocabulary", role="list")
        ui.find("บันทึกแล้ว")
    back_home_with_escape(ui, ("บันทึกแล้ว", "push button"), [
        ("Questions", "list"),                   # the sheet closed: the record's pages
        ("บันทึกคำตอบ", "heading"),
    ])
    with ui.step("deleting the record asks first, then leaves an empty records screen"):
        ui.press(ui.find(record).get_name())
        ui.press("ลบบันทึกคำตอบ")
        ui.find("ยืนยันการลบบันทึก")
        ui.check_controls()
        ui.press("ยืนยัน")
        ui.wait_gone("ยืนยันการลบบันทึก")
        ui.press("ดูบันทึกคำตอบ")  # the delete went back to the detail page
        ui.wait_for_screen("บันทึกคำตอบ")
        ui.find("ยังไม่มีบันทึกคำตอบ", role="label")
        ui.absent(record)
    back_home_with_escape(ui, ("บันทึกคำตอบ", "heading"), [
        ("ดูบันทึกคำตอบ", "push button"),
        ("Reading Test", "heading"),
        ("ข้อสอบโทอิค", "heading"),
        (HOME, "heading"),
    ])
    with ui.step("the saved answers hold the starred question under Test → Reading"):
        ui.press("คำตอบที่บันทึกไว้")
        ui.wait_for_screen("คำตอบที่บันทึกไว้")
        ui.press("Test")
        ui.press("Reading")
        group = first_shown_child(ui, "คำตอบที่บันทึกไว้")
        ui.check_controls()
        ui.press(group.get_name())
        ui.press("Question 1")
    with ui.step("removing it from its review closes the review and empties the group"):
        ui.press("บันทึกแล้ว")
        ui.find("ยังไม่มีคำตอบที่บันทึกไว้")
        ui.absent("Question 1", role="push button")


def case_records_delete_left(ui):
    """The records screen of a finished Reading test is fetched once; the service never answers the record's
    delete: the confirmation stays, locked, until "ยกเลิก" leaves it and cancels the request; the record stays
    listed. Escape back Home."""
    start(ui)
    sign_in(ui)
    open_first_test(ui, "Reading")
    with ui.step("submit the test at once"):
        ui.find("Question 1")
        submit_attempt(ui)
        ui.wait_for_screen("คะแนนที่ได้")
    reading_score_back_to_test(ui, "ดูบันทึกคำตอบ")
    record = re.compile(r"\d+ คะแนน , จำนวนข้อถูก 0, ไม่ได้กดจับเวลา, \d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}")
    with ui.step("the records screen lists the attempt, fetched once"):
        asked = ui.session.requests_to("answer-and-score/get ")
        ui.press("ดูบันทึกคำตอบ")
        ui.wait_for_screen("บันทึกคำตอบ")
        ui.find(record)
        time.sleep(1)  # a second fetch would be answered by now
        sent = ui.session.requests_to("answer-and-score/get ") - asked
        print(f"        {sent} record list requests for opening the records screen", flush=True)
        if sent != 1:
            ui.fail(f"{sent} requests for the records of the test, not 1")
    with ui.step("the delete gets no answer: the confirmation stays until ยกเลิก leaves it"):
        ui.press(ui.find(record).get_name())
        ui.press("ลบบันทึกคำตอบ")
        ui.find("ยืนยันการลบบันทึก")
        ui.press("ยืนยัน")
        time.sleep(1)
        ui.find("ยืนยันการลบบันทึก")
        ui.check_controls()
        ui.press("ยกเลิก")
        ui.wait_gone("ยืนยันการลบบันทึก")
        ui.until(lambda: ui.session.app_log_has("error cancelled: the screen that asked has closed"),
                 "the delete went on after the confirmation was left")
        ui.find(record)
    back_home_with_escape(ui, ("บันทึกคำตอบ", "heading"), [
        ("ดูบันทึกคำตอบ", "push button"),
        ("Reading Test", "heading"),
        ("ข้อสอบโทอิค", "heading"),
        (HOME, "heading"),
    ])


def case_refused_save(ui):
    """The service refuses the attempt's save outright (422): Home offers the attempt set aside, its screen gives
    the service's reason, and it is discarded once confirmed; Home no longer offers it, and it is never sent
    again."""
    start(ui)
    sign_in(ui)
    open_first_test(ui, "Reading")
    with ui.step("answer question 1 and submit; the service refuses the save"):
        ui.tab_to("Question 1")
        ui.key("a")
        submit_attempt(ui)
        ui.wait_for_screen("คะแนนที่ได้")
        ui.until(lambda: ui.session.requests_to("answer-and-score/save") == 1, "the attempt was never sent")
    reading_score_back_home(ui)
    with ui.step("Home offers the attempt set aside; its screen gives the reason"):
        ui.find("ผลสอบที่บันทึกไม่ได้ 1 รายการ", role="push button")
        ui.check_controls()
        ui.press("ผลสอบที่บันทึกไม่ได้ 1 รายการ")
        ui.wait_for_screen("ผลสอบที่บันทึกไม่ได้")
        ui.find("เหตุผล: fault injected: 422 (422)", role="label")
        ui.check_controls()
    with ui.step("ลบทิ้ง asks first; once confirmed the list is empty"):
        ui.press("ลบทิ้ง")
        ui.find("ยืนยันการลบผลสอบ")
        ui.check_controls()
        ui.press("ยืนยัน")
        ui.wait_gone("ยืนยันการลบผลสอบ")
        ui.find("ไม่มีผลสอบที่บันทึกไม่ได้", role="label")
    back_home_with_escape(ui, ("ผลสอบที่บันทึกไม่ได้", "heading"), [(HOME, "heading")])
    with ui.step("Home no longer offers it, and it was never sent again"):
        ui.wait_gone("ผลสอบที่บันทึกไม่ได้ 1 รายการ")
        if ui.session.requests_to("answer-and-score/save") != 1:
            ui.fail("the refused attempt was sent again")


def question_parts(ui, question):
    """The text of a question (the last text before its choices) and the names of its choices, read from the
    window."""
    text, choices = None, []
    for accessible in ui._all_showing(fresh=True, under=question):
        role, name = accessible.get_role_name(), accessible.get_name()
        if role == "radio button":
            choices.append(name)
        elif not choices and role == "label" and name:
            text = name
    if text is None or len(choices) != 4:
        ui.fail(f"{describe(question.get_name())} shows the text {describe(text)} and the choices {choices}")
    return text, choices


def focused_name(ui):
    time.sleep(0.3)  # the window's focus events reach the bus a moment after the key
    focused = ui.focused()
    return focused.get_name() if focused is not None else None


def case_screen_reader(ui):
    """A Reading test taken by ear with Orca: the Home cards, a question and its four choices with their place,
    the pick announced as selected, the time left on T, the same Tab order both ways, the score as its screen
    opens, and on the answers which choice is correct and which was the learner's."""
    ui.session.start_screen_reader()
    ui.listen()  # the first card may take the keyboard as the window opens
    start(ui)
    with ui.step("Tab through the Home cards: Orca reads each by its name"):
        for card in ("ข้อสอบ", "Quiz", "คำศัพท์"):
            ui.tab_to(card, role="push button")
            ui.hear("^" + re.escape(card) + " push button")
    sign_in(ui)
    open_first_test(ui, "Reading")
    with ui.step("Tab to Question 1: Orca reads the question, then each choice and its place among the four"):
        ui.find("Question 1")
        ui.listen()
        question = ui.tab_to("Question 1")
        ui.hear("Question 1")
        text, choices = question_parts(ui, question)
        ui.hear(re.escape(text))
        for place, choice in enumerate(choices, start=1):
            ui.key("Tab")
            ui.hear("^" + re.escape(choice), "radio button", "not selected", f"{place} of 4")
    with ui.step("picking B with its key is announced as selected"):
        ui.listen()
        ui.key("b")
        ui.hear("^" + re.escape(choices[1]), r"(?<!not )selected")
    with ui.step("T reads the time left"):
        ui.listen()
        ui.key("t")
        ui.hear(r"เหลือเวลา (\d+ ชั่วโมง )?(\d+ นาที )?\d+ วินาที")
    with ui.step("Tab and Shift+Tab go through Question 1 and on to Question 2 in the same order both ways"):
        ui.tab_to("Question 1")
        forward = [focused_name(ui)]
        while forward[-1] != "Question 2" and len(forward) < 12:
            ui.key("Tab")
            forward.append(focused_name(ui))
        if forward[-1] != "Question 2":
            ui.fail(f"Tab from Question 1 never reached Question 2: {forward}")
        backward = [forward[-1]]
        for _ in forward[1:]:
            ui.key("shift+Tab")
            backward.append(focused_name(ui))
        if backward != forward[::-1]:
            ui.fail(f"Tab went {forward}, Shift+Tab came back {backward}")
    with ui.step("submit: the score screen is read in one pass, section, score and count correct"):
        ui.listen()
        submit_attempt(ui)
        ui.wait_for_screen("คะแนนที่ได้")
        ui.hear(r"คะแนนที่ได้ Reading \d+, จำนวนข้อถูก = [01]")
    with ui.step("on the answers, Orca says which choice is correct and which was the learner's"):
        ui.key("Escape")
        ui.find("Questions", role="list")
        ui.listen()
        ui.tab_to("Question 1")
        heard = []
        for choice in choices:
            ui.key("Tab")
            heard.append(ui.hear("^" + re.escape(choice), r"\d of 4"))
        if sum("correct answer" in said for said in heard) != 1:
            ui.fail(f"not exactly one choice was read as the correct answer: {heard}")
        if "your answer" not in heard[1] or any("your answer" in said for i, said in enumerate(heard) if i != 1):
            ui.fail(f"choice B alone should be read as the learner's answer: {heard}")

# The questions reading_test_with_wrong_answers leaves blank (each a review card), and the end of a review: all done,
# or this round done while cards come back later today.
BLANK_IN_READING_PATH = 96
REVIEW_DONE = re.compile(r"^ทบทวน(รอบนี้)?ครบแล้ว$")


def reading_test_with_wrong_answers(ui):
    """Takes the first Reading test, answers questions 1-4 with A, B, C and D, flags question 5 with F, submits
    (the dialog counts 96 blank and 1 flagged) and returns Home; returns how many of the four answers were wrong
    (the score screen's count)."""
    open_first_test(ui, "Reading")
    with ui.step("answer questions 1-4 with A, B, C, D, flag question 5 and submit"):
        ui.find("Question 1")
        for number, key in ((1, "a"), (2, "b"), (3, "c"), (4, "d")):
            ui.tab_to(f"Question {number}")
            ui.key(key)
        ui.tab_to("Question 5")
        ui.key("f")
        submit_attempt(ui, blank=str(BLANK_IN_READING_PATH), flagged="1")
        ui.wait_for_screen("คะแนนที่ได้")
        wrong = 4 - int(ui.text_of(r"จำนวนข้อถูก = (\d+)").split("= ")[1])
        print(f"        {wrong} wrong", flush=True)
    reading_score_back_home(ui)
    return wrong


def review_due_cards(ui, grades, limit=None):
    """Reviews the cards of "ทบทวนวันนี้" with the keyboard until it says all are done (or `limit` cards are graded):
    a question card is answered with A (which reveals it), a word card revealed with Space; then each card is graded
    with the next key of `grades` ("4" once they run out). Returns what the screen said after each grade."""
    said = []
    while limit is None or len(said) < limit:
        ui.until(lambda: ui.find_all(REVIEW_DONE, "label", fresh=True) or ui.find_all("ดูเฉลย", "push button"),
                 "neither a card nor the end of the review came")
        if ui.find_all(REVIEW_DONE, "label"):
            if not ui.find_all("กำลังหาการ์ดใหม่จากบันทึกคำตอบ", "label", fresh=True):
                return said
            time.sleep(0.2)  # cards the collection finds join the queue
            continue
        counter = ui.text_of(r"การ์ด \d+ จาก \d+", "label")
        question = ui.find_all(re.compile(r"Question \d+"), "panel", fresh=True)
        ui.key("a" if question else "space")
        ui.find("ง่าย")
        if question:
            ui.find("อธิบาย", "heading")
        ui.check_controls()
        grade = grades[len(said)] if len(said) < len(grades) else "4"
        ui.key(grade)
        said.append(ui.text_of(r".+ · ทบทวนครั้งต่อไป (อีก \d+ (นาที|ชั่วโมง|วัน)|ตอนนี้)", "label"))
        print(f"        {counter}: {said[-1]}", flush=True)
        ui.until(lambda: not ui.find_all(counter, "label", fresh=True) or ui.find_all(REVIEW_DONE, "label"),
                 f"{counter} is still on screen after its grade")
    return said


def case_daily_review(ui):
    """Wrong and blank questions of a Reading test become review cards: Home counts them, "ทบทวนวันนี้" reviews them
    with the keyboard, the grades move their next review as the scheduler says ("ง่าย" on a new card: 8 days; "ได้":
    10 minutes), the forecast counts what stays due today, and all of it is still there after Kobalin starts again."""
    start(ui)
    sign_in(ui)
    with ui.step("Home shows no card due yet (Tab brings the review's card into view)"):
        ui.tab_to("ทบทวนวันนี้", "push button")
        ui.find("ถึงกำหนด 0 ใบ", "label")
        ui.check_controls()
    wrong = reading_test_with_wrong_answers(ui)
    if wrong < 2:
        ui.fail(f"only {wrong} of the four answers are wrong; the path needs two")
    cards = wrong + BLANK_IN_READING_PATH
    with ui.step(f"Home counts the wrong answers and the blank questions as due today ({cards})"):
        ui.tab_to("ทบทวนวันนี้", "push button")
        ui.find(f"ถึงกำหนด {cards} ใบ", "label")
    with ui.step("open today's review: the first card is a question of the test"):
        ui.press("ทบทวนวันนี้")
        ui.wait_for_screen("ทบทวนวันนี้")
        ui.find(f"การ์ด 1 จาก {cards}", "label")
        ui.find(re.compile(r"Question \d+"), "panel")
        ui.find(f"วันนี้: {cards}", "label")
        ui.check_controls()
    with ui.step("review two cards with the keyboard: ง่าย (4), then ได้ (3)"):
        said = review_due_cards(ui, ["4", "3"], limit=2)
        if not said[0].endswith("ง่าย · ทบทวนครั้งต่อไป อีก 8 วัน") or not said[1].endswith("ได้ · ทบทวนครั้งต่อไป อีก 10 นาที"):
            ui.fail(f"the grades moved the cards to {said[:2]}, not 8 days and 10 minutes on")
        ui.find(f"การ์ด 3 จาก {cards}", "label")
    with ui.step("the forecast: the card graded ได้ is due again today, the one graded ง่าย after the next seven days"):
        ui.find(f"วันนี้: {cards - 1}", "label")
        ui.find("พรุ่งนี้: 0", "label")
        ui.find("7 วันข้างหน้า: 0", "label")
    back_home_with_escape(ui, ("ทบทวนวันนี้", "heading"), [(HOME, "heading")])
    with ui.step("Home counts the cards due today, the one graded ได้ among them"):
        ui.tab_to("ทบทวนวันนี้", "push button")
        ui.find(f"ถึงกำหนด {cards - 1} ใบ", "label")
    with ui.step("Kobalin starts again: the cards and their schedules are still there"):
        ui.session.restart_app()
        start(ui)
        ui.tab_to("ทบทวนวันนี้", "push button")
        ui.find(f"ถึงกำหนด {cards - 1} ใบ", "label")
        ui.press("ทบทวนวันนี้")
        ui.wait_for_screen("ทบทวนวันนี้")
        ui.find(f"การ์ด 1 จาก {cards - 2}", "label")  # the card graded ได้ comes back ten minutes on
        ui.find(f"วันนี้: {cards - 1}", "label")
        ui.find("7 วันข้างหน้า: 0", "label")
        ui.check_controls()
    back_home_with_escape(ui, ("ทบทวนวันนี้", "heading"), [(HOME, "heading")])



def case_daily_review_skips(ui):
    """With the service failing every question fetch, the review skips each question card, says so, and ends; the
    cards stay due."""
    start(ui)
    sign_in(ui)
    cards = reading_test_with_wrong_answers(ui) + BLANK_IN_READING_PATH
    with ui.step("the review cannot fetch any question: each is skipped with a note, and this round ends"):
        ui.press("ทบทวนวันนี้")
        ui.wait_for_screen("ทบทวนวันนี้")
        ui.find("ทบทวนรอบนี้ครบแล้ว", "label")
        ui.find(re.compile(rf"โหลดข้อสอบไม่ได้ ข้ามไป {cards} ข้อ \(ล่าสุด Question \d+, Reading\) ข้อที่ข้ามยังถึงกำหนดอยู่"),
                "label")
        ui.absent("ง่าย", "push button")
        ui.find(f"วันนี้: {cards}", "label")
        ui.check_controls()
    back_home_with_escape(ui, ("ทบทวนวันนี้", "heading"), [(HOME, "heading")])
    with ui.step("the skipped cards are still due"):
        ui.tab_to("ทบทวนวันนี้", "push button")
        ui.find(f"ถึงกำหนด {cards} ใบ", "label")


def case_nothing_listening(ui):
    """Nothing listens on the service's port: the first refused connection (the sign-in screen's pairing socket)
    brings one dialog that says the service is not running and how to start it; later refusals add none."""
    service = next(p for p in ui.session.processes if p.args[0] == ui.session.args.service)
    service.terminate()
    service.wait(timeout=10)
    start(ui)
    notice = "บริการของ Kobalin ยังไม่ได้เปิด"
    with ui.step("the sign-in screen meets nothing listening: one dialog says so and how to start the service"):
        ui.press("Profile", role="page tab")
        ui.press("เข้าสู่ระบบ")
        ui.find(notice)
        ui.find(re.compile(r"(?s).*systemctl --user start kobalin-reference-service\.socket.*"), role="label")
        ui.session.screenshot("nothing-listening")
        ui.press("ตกลง")
        ui.wait_gone(notice)
    with ui.step("a catalogue refused afterwards brings no second dialog"):
        ui.key("Escape")
        ui.wait_for_screen(HOME)
        ui.press("ข้อสอบ")
        ui.wait_for_screen("ข้อสอบโทอิค")
        ui.press("Reading")
        ui.wait_for_screen("Reading Test")
        time.sleep(2)
        ui.absent(notice)


CASES = {
    "reading_test": (case_reading_test, []),
    "failures_say_so": (case_failures_say_so, ["--fault", "get-reading-test=truncated",
                                               "--fault", "test-title/Listening=hang"]),
    "quiz": (case_quiz, []),
    "quiz_from_test": (case_quiz_from_test, []),
    "vocabulary": (case_vocabulary, []),
    "learn": (case_learn, []),
    "analytics": (case_analytics, []),
    "records": (case_records, []),
    "records_delete_left": (case_records_delete_left, ["--fault", "answer-and-score/delete=hang"]),
    "refused_save": (case_refused_save, ["--fault", "answer-and-score/save=422"]),
    "screen_reader": (case_screen_reader, []),
    "daily_review": (case_daily_review, []),
    "daily_review_skips": (case_daily_review_skips, ["--fault", "see-answer/get=503"]),
    "question_map": (case_question_map, []),
    "nothing_listening": (case_nothing_listening, []),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("case", choices=sorted(CASES))
    parser.add_argument("--host", required=True, help="the application, kobalin_for_all_screens")
    parser.add_argument("--service", required=True, help="kobalin-reference-service")
    parser.add_argument("--port", required=True, type=int, help="the build's KOBALIN_SERVICE_PORT")
    parser.add_argument("--out", required=True, help="where screenshots and logs go")
    args = parser.parse_args()

    case, service_args = CASES[args.case]
    session = Session(args, args.case, service_args)
    ui = Ui(session)
    try:
        session.start()
        case(ui)
    except Exception as failure:  # a failed step, or the bus failing under it: reported the same way
        if not isinstance(failure, StepFailed):
            traceback.print_exc()
        shot = session.screenshot(f"{args.case}-failed")
        print(f"FAILED at step: {ui.current_step}\n  why: {failure}\n  screenshot: {shot}\n"
              f"  application log: {session.app_log}\n  service log: {session.service_log}", flush=True)
        if ui.root is not None:
            print("  on screen:\n" + ui.screen_outline(), flush=True)
        return 1
    finally:
        session.stop()
    print(f"passed in {time.monotonic() - ui.started:.1f}s", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
