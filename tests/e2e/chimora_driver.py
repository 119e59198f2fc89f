"""The real chimora on a Rig, as the end-to-end tests drive it: its alert file, its windows and
their controls, the tray menu, the add-alert dialog, a probe that it still answers; a user other
than root to run it as; and ChimoraTest, the base of every end-to-end test.

    class DentistTest(ChimoraTest):
        def test_delete(self):
            app = self.chimora(faketime="2026-12-20 09:00:00")
            app.write_file([("Dentist", "12-21-2026", "11:30:00 AM", "")])
            app.start()
            main = app.answers()            # the running one came on screen
            app.click(main, "main", "Delete Alert", clicks=2)
            self.wait_for(lambda: app.alerts() == [], what="the alert to go")
"""

import atexit
import itertools
import os
import pwd
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import warnings
from pathlib import Path

import Xlib.error
from Xlib import X
from Xlib import display as xdisplay
from Xlib.protocol import event as xevent

from rig import Rect, Rig



def replaceable_by_others(path):
    """True when another user could put something else at path: one of the folders from it up
    to / is writable by group or others (a shared sticky folder such as /tmp included) or owned
    by someone other than this user or root. Chimora's autostart entry never names such a
    program."""
    for folder in [path, *path.parents]:
        info = folder.stat()
        if info.st_uid not in (0, os.getuid()) or info.st_mode & 0o022:
            return True
    return False


def program_nobody_else_can_replace(program):
    """The built chimora, or where its build lies in a shared folder (a clone under /tmp), a
    copy of it and its player at the same places relative to each other in a folder only this
    user may write to: so the tests see the autostart entry a user's own installation gets.
    Under root that folder is in /run, where the scratch users the tests run as can reach it."""
    built = Path(program)
    if not built.is_absolute() or not replaceable_by_others(built):
        return program
    base = Path("/run") if os.getuid() == 0 else Path(pwd.getpwuid(os.getuid()).pw_dir)
    if replaceable_by_others(base):
        return program
    copy = Path(tempfile.mkdtemp(prefix="chimora-e2e-", dir=base))
    copy.chmod(0o755)
    atexit.register(shutil.rmtree, copy, ignore_errors=True)
    build = built.parent.parent
    for part in (built, build / "libexec" / "chimora" / "chimora-player"):
        if part.exists():
            target = copy / part.relative_to(build)
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(part, target)
    return str(copy / built.relative_to(build))


CHIMORA = program_nobody_else_can_replace(os.environ.get("CHIMORA_BIN", "chimora"))
MAIN = r"^Chimora\.\.\.$"
DIALOG = r"^Add Alert\.\.\.$"
REMINDER = r"^Chimora reminder$"
ABOUT = r"^About Chimora$"
# The program's message boxes have the caption "chimora".
MESSAGE = r"^chimora$"

# The menus, entry by entry from the top.
TRAY_MENU = ("Add Alert", "Show", "Quit", "About")
CLOSE_MENU = ("About", "Minimize to Systray", "Quit")


# Where the windows open and how large they are, and where each control sits inside its
# window, in pixels from the window's top left: the layout as it must come on screen. Every
# test that clicks a control or cuts one out of a screenshot takes its place from here.
WINDOWS = {
    "main": Rect(241, 192, 312, 300),
    "reminder": Rect(190, 252, 328, 139),
    # Centred: only the size is fixed.
    "add alert": Rect(0, 0, 294, 393),
    "about": Rect(0, 0, 395, 202),
}
CONTROLS = {
    "main": {
        "Label1": Rect(100, 32, 113, 33),
        "List1": Rect(24, 96, 265, 82),
        "Add Alert": Rect(60, 208, 89, 25),
        "Delete Alert": Rect(164, 208, 89, 25),
        "About": Rect(8, 264, 89, 25),
        "Close": Rect(216, 264, 89, 25),
    },
    "reminder": {
        "Label1": Rect(8, 23, 313, 73),
        "Close": Rect(120, 111, 89, 21),
        "Snooze": Rect(23, 111, 89, 21),
        "Snooze length": Rect(217, 111, 89, 21),
        # The small lines above the text: when a late one was due, how many wait.
        "Due": Rect(8, 4, 210, 17),
        "Waiting": Rect(220, 4, 101, 17),
    },
    "add alert": {
        "Alert About": Rect(56, 48, 193, 25),
        "Calendar": Rect(19, 96, 257, 153),
        "Hours": Rect(103, 264, 41, 21),
        "Minutes": Rect(143, 264, 41, 21),
        "Seconds": Rect(183, 264, 41, 21),
        "AM/PM": Rect(223, 264, 41, 21),
        "Play music": Rect(100, 312, 17, 17),
        "Music file": Rect(124, 331, 165, 17),
        "Add Alert": Rect(48, 352, 81, 33),
        "Cancel": Rect(144, 352, 81, 33),
    },
    "about": {
        "Close": Rect(272, 175, 89, 21),
    },
}
# Kept for the callers that click these two by their centre.
DELETE_ALERT_AT = CONTROLS["main"]["Delete Alert"].centre
REMINDER_CLOSE_AT = CONTROLS["reminder"]["Close"].centre


def control(window, kind, name):
    """The control's rectangle on the screen, for the window (a rig.Window) of this kind."""
    at = CONTROLS[kind][name]
    return Rect(window.x + at.x, window.y + at.y, at.width, at.height)


def place(window):
    """A window's place on the screen (anything with x, y, width and height), to compare with
    WINDOWS."""
    return Rect(window.x, window.y, window.width, window.height)


def grey(rig, rect, shot):
    """The screen's pixels inside rect as grey bytes, from a screenshot saved as shot."""
    rig.screenshot(shot)
    x, y, w, h = rect
    return subprocess.run(["convert", str(shot), "-crop", f"{w}x{h}+{x}+{y}", "-colorspace",
                           "Gray", "-depth", "8", "gray:-"], capture_output=True,
                          check=True).stdout


def text_drawn(rig, rect, shot, dark=200):
    """The grey bytes of rect on the screen once more than dark of its pixels are dark (text
    drawn, not just a window mapped), else None."""
    pixels = grey(rig, rect, shot)
    return pixels if sum(1 for v in pixels if v < 100) > dark else None


def record(name, date, time_text, music=""):
    """One alert as the file holds it."""
    return b"".join(
        (v.encode() if isinstance(v, str) else v) + b"\r\n" for v in (name, date, time_text, music))


def records(alerts):
    return b"".join(record(*alert) for alert in alerts)


def parse(data):
    """The alerts of a file written whole: complete CR LF lines, four per alert. Raises
    ValueError for anything else (a cut or half-written file)."""
    if not data:
        return []
    if not data.endswith(b"\r\n"):
        raise ValueError(f"the file does not end in CR LF: ...{data[-40:]!r}")
    lines = data[:-2].split(b"\r\n")
    if len(lines) % 4:
        raise ValueError(f"{len(lines)} lines, not four per alert")
    return [tuple(lines[k:k + 4]) for k in range(0, len(lines), 4)]


class Chimora:
    def __init__(self, rig, faketime=None, timestamp_file=None, env_extra=None, prefix=(),
                 user=None, program=CHIMORA, cwd=None):
        """prefix: a command that runs chimora; user: a ScratchUser to run it as; program:
        the executable; cwd: the folder it starts in."""
        self.rig = rig
        self.env_extra = {}
        if user is not None:
            if faketime:
                raise ValueError("libfaketime cannot follow setpriv to another user")
            prefix = [*user.prefix, *prefix]
            self.env_extra.update(user.env)
        self.env_extra.update(env_extra or {})
        self.command = [*prefix, str(program)]
        self.cwd = cwd
        if faketime:
            self.env_extra.update(rig.faketime_env(faketime, timestamp_file=timestamp_file))
        self.clock = timestamp_file
        if timestamp_file is not None:
            # Where jump_clock tells it that its clock moved.
            self.env_extra["DBUS_SYSTEM_BUS_ADDRESS"] = rig.system_bus()
        data_home = Path(self.env_extra.get("XDG_DATA_HOME") or rig.env()["XDG_DATA_HOME"])
        self.folder = data_home / "chimora"
        self.path = self.folder / "chimora.ini"
        self.process = None
        self.icon = None
        self.log = None

    def jump_clock(self, when):
        """Sets the clock of a program started with a timestamp_file to when (see
        Rig.faketime_jump), and tells it so. A faked jump tells nobody, where a real system
        tells its programs that the clock was set or that it woke from sleep; the rig says it
        the one way it can, as logind does after a sleep, on a system bus of its own."""
        Rig.faketime_jump(self.clock, when)
        self.rig.wait_for(lambda: self.process.pid in self.rig.system_bus_pids(),
                          what="chimora on the system bus")
        self.rig.announce_resume()

    def write_file(self, alerts):
        self.folder.mkdir(parents=True, exist_ok=True)
        self.path.write_bytes(alerts if isinstance(alerts, bytes) else records(alerts))

    def file_bytes(self):
        return self.path.read_bytes() if self.path.exists() else b""

    def alerts(self):
        return parse(self.file_bytes())

    def strays(self):
        """Files beside the alert file other than the file and its lock: temporary files left
        in the way."""
        return sorted(p.name for p in self.folder.iterdir()
                      if p.name not in ("chimora.ini", "chimora.ini.lock", "chimora.repeat"))

    def start(self, tray=True, timeout=30):
        """Starts chimora; with tray, waits for its icon in the tray. A test whose alerts fire
        at once does not wait for it: the first fire takes the icon away again."""
        self.log = next_log(self.rig, "chimora")
        with self.log.open("wb") as log:
            self.process = self.rig.spawn(self.command, env_extra=self.env_extra, stdout=log,
                                          stderr=subprocess.STDOUT, cwd=self.cwd)
        if tray:
            self.icon = self.wait_for_icon(timeout)
        self.alive()
        return self.process

    def wait_for_icon(self, timeout=10):
        try:
            return self.rig.wait_for(lambda: self.alive() and self.docked_icon(),
                                     timeout=timeout, what="the tray icon")
        except TimeoutError as error:
            # Say what there was instead.
            windows = [(hex(w.id), w.name, w.width, w.height, self._docked(w.id))
                       for w in self.rig.windows(cls="^chimora$", only_visible=False)]
            tray = self.rig.selection_owner("_NET_SYSTEM_TRAY_S0")
            raise AssertionError(f"{error}; the tray's selection owner: {hex(tray)}; chimora's "
                                 f"windows (id, title, size, docked): {windows}"
                                 f"{self.log_tail()}") from error

    def docked_icon(self):
        """The program's icon in the tray, None while there is none."""
        found = self.rig.tray_icon_windows("chimora")
        if self.rig.tray != "xfce":
            # Qt marks every window of the program for XEmbed; the docked icon is the one that
            # is not managed (override-redirect) yet lives inside another window: the tray's.
            found = [w for w in found if self._docked(w.id)]
        return found[0] if found else None

    def _docked(self, wid):
        tree = self.rig.run(["xwininfo", "-tree", "-id", str(wid)], capture_output=True,
                            text=True).stdout
        root = re.search(r"Root window id: (\S+)", tree)
        parent = re.search(r"Parent window id: (\S+)", tree)
        return bool(root and parent and parent.group(1) != root.group(1) and re.search(
            r"Override Redirect State: yes", self.rig.run(
                ["xwininfo", "-id", str(wid)], capture_output=True, text=True).stdout))

    def alive(self):
        if self.process.poll() is not None:
            raise AssertionError(f"chimora ended with {self.process.returncode}{self.log_tail()}")
        return True

    def log_tail(self):
        """The end of the program's output (a sanitizer's report, say), for a failure."""
        text = self.log.read_text(errors="replace")[-3000:] if self.log.exists() else ""
        return f"; its output ends:\n{text}" if text else ""

    def answers(self, timeout=30):
        """The program answers: a window manager's ping (_NET_WM_PING, replied by the
        program's event loop itself), and a second start that asks it to come on screen,
        which it must. Returns the main window."""
        self.alive()
        if not self.pongs(timeout):
            raise AssertionError(f"no answer to a ping within {timeout} s")
        second = self.rig.run(self.command, env_extra=self.env_extra, timeout=timeout,
                              capture_output=True)
        if second.returncode != 0:
            raise AssertionError(f"the second start ended with {second.returncode}")
        main = self.rig.wait_for(lambda: self.rig.windows(name=MAIN), timeout=timeout,
                                 what="the main window")[0]
        self.alive()
        return main

    def pongs(self, timeout):
        """Sends _NET_WM_PING to the program's windows; True once a reply comes. Windows come
        and go (the tray icon goes when the main window comes back), so the ping goes again,
        to the windows there are, every second."""
        deadline = time.monotonic() + timeout
        display = xdisplay.Display(self.rig.env()["DISPLAY"])
        # A window may go between the look and the ping.
        display.set_error_handler(lambda *error: None)
        try:
            protocols = display.intern_atom("WM_PROTOCOLS")
            ping = display.intern_atom("_NET_WM_PING")
            # The reply goes to the root window, for clients that watch its structure.
            display.screen().root.change_attributes(event_mask=X.StructureNotifyMask)
            stamp = random.getrandbits(31)
            next_send = 0
            while time.monotonic() < deadline:
                if time.monotonic() >= next_send:
                    next_send = time.monotonic() + 1
                    self._send_pings(display, protocols, ping, stamp)
                while display.pending_events():
                    event = display.next_event()
                    if (event.type == X.ClientMessage and event.client_type == protocols and
                            list(event.data[1][:2]) == [ping, stamp]):
                        return True
                time.sleep(0.01)
            return False
        finally:
            display.close()

    def _send_pings(self, display, protocols, ping, stamp):
        ids = self.rig.run(["xdotool", "search", "--class", "^chimora$"],
                           capture_output=True, text=True).stdout.split()
        for wid in map(int, ids):
            window = display.create_resource_object("window", wid)
            try:
                if ping in (window.get_wm_protocols() or ()):
                    window.send_event(xevent.ClientMessage(
                        window=window, client_type=protocols, data=(32, [ping, stamp, wid, 0, 0])))
            except Xlib.error.XError:
                pass  # gone meanwhile
        display.sync()

    def windows(self, title):
        """Visible windows with this title, tray icons left out."""
        return [w for w in self.rig.windows(name=title) if w.height > 64]

    def click(self, window, kind, name, clicks=1, delay_ms=100):
        """Clicks the control name (of CONTROLS[kind]) of the window in its middle."""
        x, y = control(window, kind, name).centre
        self.rig.xdotool("mousemove", str(x), str(y),
                         "click", "--repeat", str(clicks), "--delay", str(delay_ms), "1")

    def delete_alert(self, main, clicks=1, delay_ms=100):
        self.click(main, "main", "Delete Alert", clicks, delay_ms)

    def close_reminder(self, window):
        """Clicks the reminder's Close button and waits for it to go."""
        self.click(window, "reminder", "Close")
        self.rig.wait_for(lambda: window.id not in {w.id for w in self.windows(REMINDER)},
                          timeout=10, what="the reminder to close")

    def open_tray_menu(self):
        """Presses the right button on the tray icon; returns the menu once it is on screen.
        For about 0.2 s after one of its menus closed, Qt ignores the click. A press that opened
        nothing in 3 s is made again where the icon is then, and said on standard error: on a
        loaded machine a press on an icon the tray has just docked again was seen to open
        nothing."""
        before = {w.id for w in self.rig.windows()}
        deadline = time.monotonic() + 10
        presses = []
        while True:
            icon = self.wait_for_icon()
            if presses:
                print(f"tray menu: nothing opened after a press at {presses[-1]}; pressed again "
                      f"at {icon.centre}", file=sys.stderr)
            self.rig.xdotool("mousemove", *map(str, icon.centre), "click", "3")
            presses.append(icon.centre)
            left = deadline - time.monotonic()
            try:
                return self.rig.wait_for(
                    lambda: [w for w in self.rig.windows() if w.id not in before],
                    timeout=max(0.1, min(3, left)), what="the tray menu")[0]
            except TimeoutError:
                if left <= 3:
                    raise TimeoutError(f"timed out after 10 s waiting for the tray menu, pressed "
                                       f"at {presses}") from None

    def choose_tray_entry(self, entry):
        """Opens the tray menu and picks entry (a name of TRAY_MENU, or its row from 0) with
        the keys; the menu has the keyboard while it is open."""
        self.open_tray_menu()
        self.pick(TRAY_MENU, entry)

    # The name the first tests knew it by.
    tray_menu_entry = choose_tray_entry

    def choose_close_entry(self, main, entry):
        """Clicks the main window's Close button and picks entry of CLOSE_MENU in its menu."""
        before = {w.id for w in self.rig.windows()}
        self.click(main, "main", "Close")
        self.rig.wait_for(lambda: [w for w in self.rig.windows() if w.id not in before],
                          timeout=10, what="the Close menu")
        self.pick(CLOSE_MENU, entry)

    def pick(self, menu, entry):
        row = menu.index(entry) if isinstance(entry, str) else entry
        self.rig.xdotool("key", "--delay", "100", *["Down"] * (row + 1), "Return")

    def dismiss(self, box):
        """Presses the default button (OK) of a message box."""
        self.rig.xdotool("windowactivate", "--sync", str(box.id))
        self.rig.xdotool("key", "Return")
        self.rig.wait_for(lambda: box.id not in {w.id for w in self.windows(MESSAGE)},
                          timeout=10, what="the message box to close")

    def fill_add_dialog(self, name, hour):
        """Opens the add-alert dialog from the tray menu, types the name and the hour and
        leaves the rest (today, the present minute and second, the marker) as they are."""
        self.choose_tray_entry("Add Alert")
        dialog = self.rig.wait_for(lambda: self.rig.windows(name=DIALOG), timeout=10,
                                   what="the Add Alert window")[0]
        self.rig.wait_for(lambda: self.rig.xdotool("getactivewindow").strip() == str(dialog.id),
                          timeout=10, what="the Add Alert window to take the keyboard")
        self.rig.xdotool("type", "--delay", "10", name)
        # Tab order: name, music, Repeat, Add Alert, Cancel, calendar, hours; Tab selects the
        # field.
        self.rig.xdotool("key", "--delay", "20", *["Tab"] * 6)
        self.rig.xdotool("type", "--delay", "10", hour)
        return dialog

    def press_add(self):
        self.rig.xdotool("key", "alt+a")

    def dialog_closed(self):
        return not self.rig.windows(name=DIALOG)

    def kill(self):
        self.alive()
        self.process.send_signal(signal.SIGKILL)
        self.process.wait(timeout=10)
        # libfaketime keeps a shared memory segment and a semaphore per process and removes
        # them at exit; after a kill they stay, and a later process of another user that gets
        # the same PID cannot start.
        for leftover in (f"faketime_shm_{self.process.pid}", f"sem.faketime_sem_{self.process.pid}"):
            Path("/dev/shm", leftover).unlink(missing_ok=True)

    def end(self):
        """Kills the program if it still runs: for clean-ups after a failure."""
        if self.process is not None and self.process.poll() is None:
            self.kill()

    def terminate(self, timeout=60):
        """SIGTERM: the program unloads (saving the table) and ends; returns its exit code."""
        self.alive()
        self.process.send_signal(signal.SIGTERM)
        code = self.process.wait(timeout=timeout)
        if code != 0:
            print(f"chimora ended with {code}{self.log_tail()}", file=sys.stderr)
        return code



_logs = itertools.count(1)


def next_log(rig, name):
    """A fresh file in the rig's logs/ for one program's output."""
    return rig.dir / "logs" / f"{name}-run-{next(_logs)}.log"


# Users to run chimora as where root would be let do what a user may not: nobody, and one the
# system does not know at all, for a second user beside the first.
SCRATCH_UIDS = (65534, 64123)


class ScratchUser:
    """A user other than root, for tests of what an ordinary user may not do (root reads every
    file, writes into read-only folders): a home of its own with the XDG folders in it, outside
    the rig's folder, which only root may enter. prefix runs a command as this user, env is its
    session: the rig's display, but not the rig's session bus, which admits only root.
    libfaketime cannot be used: setpriv would start it as root, in shared memory that the user
    then may not open."""

    XDG = (("XDG_DATA_HOME", "data"), ("XDG_CONFIG_HOME", "config"), ("XDG_CACHE_HOME", "cache"),
           ("XDG_STATE_HOME", "state"), ("XDG_RUNTIME_DIR", "run"))

    def __init__(self, uid=SCRATCH_UIDS[0]):
        if os.geteuid() != 0 or not shutil.which("setpriv"):
            raise unittest.SkipTest("needs root and setpriv to run a program as another user")
        self.uid = uid
        self.home = Path(tempfile.mkdtemp(prefix=f"chimora-user-{uid}-"))
        self.home.chmod(0o755)
        self.env = {"HOME": str(self.home), "DBUS_SESSION_BUS_ADDRESS": "disabled:"}
        for name, sub in self.XDG:
            (self.home / sub).mkdir(mode=0o700)
            self.env[name] = str(self.home / sub)
        self.own(self.home, *self.home.iterdir())
        self.prefix = ["setpriv", f"--reuid={uid}", f"--regid={uid}", "--clear-groups", "--"]

    def own(self, *paths):
        """Hands these files and folders (not what they hold) to the user."""
        for path in paths:
            os.chown(path, self.uid, self.uid)

    def remove(self):
        shutil.rmtree(self.home, ignore_errors=True)


class Accessibility:
    """The rig's accessibility bus, switched on the way a desktop does for a screen reader
    (org.a11y.Status), with this process as the AT-SPI client (python3-pyatspi)."""

    def __init__(self, rig, screen_reader=True):
        env = rig.env()
        # The AT-SPI client library finds the accessibility bus through these.
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[name] = env[name]
        rig.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        rig.wait_for(lambda: rig.bus_has_name("org.a11y.Bus"), timeout=20,
                     what="the accessibility bus")
        for flag in ("IsEnabled", "ScreenReaderEnabled")[:2 if screen_reader else 1]:
            rig.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                     "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                     "string:org.a11y.Status", f"string:{flag}", "variant:boolean:true"],
                    check=True, capture_output=True)
        # Set here, since unittest resets the filters before it runs the tests: GObject's
        # importer and pyatspi's wrappers warn about names that they use themselves.
        warnings.filterwarnings("ignore", "DynamicImporter", ImportWarning)
        warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()

    def pump(self):
        """Delivers the AT-SPI events that have come."""
        while self.context.pending():
            self.context.iteration(False)

    def application(self, pid):
        """The accessible application of the process pid, None until it is on the bus."""
        self.pump()
        desktop = self.pyatspi.Registry.getDesktop(0)
        for k in range(desktop.childCount):
            app = desktop.getChildAtIndex(k)
            if app is not None and app.get_process_id() == pid:
                return app
        return None


class ChimoraTest(unittest.TestCase):
    """The base of every end-to-end test: a rig with the tray host TRAY and the window manager
    WM (one for each test, or one for the whole class with SHARED_RIG; TRAY None: the test
    makes its own), chimora on it, and the waits."""

    TRAY = "tint2"
    WM = "openbox"
    SHARED_RIG = False

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        if cls.TRAY is not None and cls.SHARED_RIG:
            cls.rig = Rig(cls.TRAY, wm=cls.WM, prepare=cls.prepare_rig)
            cls.rig.start()
            cls.addClassCleanup(cls.rig.stop)

    def setUp(self):
        super().setUp()
        if self.TRAY is not None and not self.SHARED_RIG:
            self.rig = Rig(self.TRAY, wm=self.WM, prepare=self.prepare_rig)
            self.rig.start()
            self.addCleanup(self.rig.stop)

    @classmethod
    def prepare_rig(cls, folder):
        """Called with each rig's folder before its desktop starts; by default nothing."""

    def chimora(self, **kw):
        """A Chimora on the rig (see Chimora), killed at the end of the test if it still runs."""
        app = Chimora(self.rig, **kw)
        self.addCleanup(app.end)
        return app

    def scratch_user(self, uid=SCRATCH_UIDS[0]):
        """A ScratchUser whose home goes at the end of the test (after the programs it ran)."""
        user = ScratchUser(uid)
        self.addCleanup(user.remove)
        return user

    def wait_for(self, predicate, timeout=10, what=None, interval=0.1):
        """predicate()'s first truthy value; TimeoutError after timeout seconds. Through the
        test's rig when it has one, whose wait may say more of what broke."""
        rig = getattr(self, "rig", None) or Rig
        return rig.wait_for(predicate, timeout=timeout, interval=interval, what=what)

    def assert_stays(self, condition, seconds, what=None, interval=0.05):
        """Fails as soon as condition() is false within the next seconds: for "nothing
        happens", which only time can show. Returns its last value."""
        deadline = time.monotonic() + seconds
        while True:
            value = condition()
            if not value:
                self.fail(f"{what or condition} no longer held "
                          f"{seconds - (deadline - time.monotonic()):.2f} s into {seconds} s")
            if time.monotonic() >= deadline:
                return value
            time.sleep(interval)
