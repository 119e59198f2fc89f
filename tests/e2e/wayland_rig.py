"""Base of the headless Wayland desktops (KWin, GNOME Shell): a private home, runtime folder and
session bus, and everything started here recorded so that scripts/rig.sh stop ends it by PID.

A subclass starts its compositor in _start_desktop() and fills self._env with WAYLAND_DISPLAY,
DISPLAY (its XWayland) and whatever else its clients need. env({"DISPLAY": None}) leaves a
variable out: a program started so runs natively on Wayland.
"""

import itertools
import os
import re
import shlex
import socket
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path
from typing import NamedTuple

from gi.repository import Gio, GLib

from chimora_driver import CONTROLS, WINDOWS, ChimoraTest, Rect
from rig import Rig

# The programs' clock at start; alerts are set a little later and the clock moved on to them.
CLOCK_START = "2026-12-20 09:00:00"
ALERT = ("Dentist appointment", "12-20-2026", "10:00:00 AM", "")
REMINDER = "Chimora reminder"
MAIN = "Chimora..."
TERMINAL = "Wayland Terminal"
# Inside the reminder, between its text and its buttons: its own face, light where the terminal
# is black. And the part of its text that lies over the main window's place: dark letters where
# the main window, when it covers the reminder, is light.
REMINDER_FACE = Rect(8, 98, WINDOWS["reminder"].width - 16, 10)
_LABEL = CONTROLS["reminder"]["Label1"]
_OVER_MAIN = WINDOWS["main"].x - WINDOWS["reminder"].x + 10
REMINDER_TEXT = Rect(_OVER_MAIN, _LABEL.y, _LABEL.width - _OVER_MAIN, _LABEL.height)


class DesktopWindow(NamedTuple):
    """A window as the compositor sees it. focus: it has the keyboard (KWin: it is the active
    window); above: kept above; stacking: its place from the bottom; showing: on screen (not
    minimized nor hidden by the compositor); x11: an XWayland client."""
    id: str
    title: str
    cls: str
    pid: int
    x: int
    y: int
    width: int
    height: int
    focus: bool
    above: bool
    stacking: int
    showing: bool
    x11: bool

# Chimora chooses its platform itself; the caller's choice must not leak in.
_LEFT_OUT = ("QT_QPA_PLATFORM", "DISPLAY", "GDK_BACKEND")


class WaylandClient:
    """A bare Wayland client connection, spoken on the socket directly: enough of the wire
    protocol to bind one global of the compositor and send it requests."""

    def __init__(self, path):
        self._sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._sock.connect(str(path))
        self._buffer = b""
        self._ids = itertools.count(2)
        self._registry = self.new_id()
        self.send(1, 1, u32(self._registry))  # wl_display.get_registry
        self._globals = self.roundtrip()

    def new_id(self):
        return next(self._ids)

    def bind(self, interface, version):
        """Binds the compositor's global interface at version; its new object id."""
        found = [(name, offered) for name, offered_interface, offered in self._globals
                 if offered_interface == interface]
        if not found:
            raise RuntimeError(f"the compositor offers no {interface} to this program")
        name, offered = found[0]
        if offered < version:
            raise RuntimeError(f"{interface} version {offered}, not {version}")
        new = self.new_id()
        self.send(self._registry, 0, u32(name) + string(interface) + u32(version) + u32(new))
        return new

    def send(self, obj, opcode, payload=b""):
        self._sock.sendall(struct.pack("<II", obj, (8 + len(payload)) << 16 | opcode) + payload)

    def roundtrip(self):
        """Sends wl_display.sync and reads up to its answer, so that the compositor has handled
        everything sent before; returns the registry's globals seen meanwhile."""
        callback = self.new_id()
        self.send(1, 0, u32(callback))
        found = []
        while True:
            while len(self._buffer) < 8 or len(self._buffer) < struct.unpack_from(
                    "<I", self._buffer, 4)[0] >> 16:
                chunk = self._sock.recv(65536)
                if not chunk:
                    raise ConnectionError("the compositor closed the connection")
                self._buffer += chunk
            obj, word = struct.unpack_from("<II", self._buffer)
            size, opcode = word >> 16, word & 0xFFFF
            body, self._buffer = self._buffer[8:size], self._buffer[size:]
            if obj == 1 and opcode == 0:  # wl_display.error
                raise RuntimeError(f"Wayland error: {read_string(body, 8)[0]}")
            if obj == self._registry and opcode == 0:  # wl_registry.global
                interface, offset = read_string(body, 4)
                found.append((struct.unpack_from("<I", body)[0], interface,
                              struct.unpack_from("<I", body, offset)[0]))
            if obj == callback and opcode == 0:
                return found

    @property
    def socket(self):
        return self._sock

    def close(self):
        self._sock.close()


def u32(value):
    return struct.pack("<I", value)


def fixed(value):
    return struct.pack("<i", round(value * 256))


def string(text):
    data = text.encode() + b"\0"
    return u32(len(data)) + data + b"\0" * (-len(data) % 4)


def read_string(body, offset):
    """A Wayland string at offset: its text and the offset after it."""
    length = struct.unpack_from("<I", body, offset)[0]
    start = offset + 4
    return body[start:start + length - 1].decode(), start + length + (-length % 4)


class WaylandRig(Rig):
    session = "wayland"
    desktop = None  # XDG_CURRENT_DESKTOP

    def __init__(self):
        super().__init__(tray=None)
        self._services = []
        self._bus = None
        self._dir_stat = None

    def start(self):
        self.dir = Path(tempfile.mkdtemp(prefix=f"chimora-{self.desktop.lower()}-"))
        self._dir_stat = os.stat(self.dir)
        home = self.dir / "home"
        run = self.dir / "run"
        self._env = {
            "RIG_DIR": str(self.dir), "HOME": str(home),
            "XDG_CONFIG_HOME": str(home / ".config"), "XDG_DATA_HOME": str(home / ".local/share"),
            "XDG_CACHE_HOME": str(home / ".cache"), "XDG_STATE_HOME": str(home / ".local/state"),
            "XDG_RUNTIME_DIR": str(run), "XDG_SESSION_TYPE": self.session,
            "XDG_CURRENT_DESKTOP": self.desktop,
        }
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
            Path(self._env[name]).mkdir(parents=True)
        run.mkdir(mode=0o700)
        (self.dir / "logs").mkdir()
        (self.dir / "pids").touch()
        # Nothing in the rig may start a sound server of its own.
        (home / ".config/pulse").mkdir()
        (home / ".config/pulse/client.conf").write_text("autospawn = no\n")
        try:
            self._start_bus("session", run / "bus")
            self._env["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={run / 'bus'}"
            # rig.sh stop ends the services this bus started.
            (run / "bus.address").write_text(self._env["DBUS_SESSION_BUS_ADDRESS"] + "\n")
            self._start_desktop()
        except BaseException:
            self.stop()
            raise

    def _start_desktop(self):
        raise NotImplementedError

    def desktop_windows(self):
        """Every window, as DesktopWindow."""
        raise NotImplementedError

    def desktop_window(self, title, pid=None):
        """The first window with this title (and of the program pid), or None."""
        return next((w for w in self.desktop_windows()
                     if w.title == title and pid in (None, w.pid)), None)

    def _start_bus(self, kind, socket, config=None):
        args = ["dbus-daemon", "--fork", "--print-pid=1"]
        if config:
            args.append(f"--config-file={config}")
        else:
            args += ["--session", f"--address=unix:path={socket}"]
        done = self.run(args, capture_output=True, text=True, timeout=30)
        if done.returncode != 0:
            raise RuntimeError(f"{kind} bus: {done.stderr}")
        self._record(int(done.stdout.split()[0]))
        address = f"unix:path={socket}"
        self.wait_for(lambda: self.run(
            ["dbus-send", f"--bus={address}", "--print-reply", "--dest=org.freedesktop.DBus", "/",
             "org.freedesktop.DBus.GetId"], capture_output=True).returncode == 0,
            timeout=30, what=f"the {kind} bus")
        return address

    def _record(self, pid):
        with (self.dir / "pids").open("a") as pids:
            pids.write(f"{pid}\n")

    def launch(self, name, args, env_extra=None):
        """Starts one of the rig's own programs, its output in logs/NAME.log, its PID recorded."""
        with (self.dir / "logs" / f"{name}.log").open("wb") as log:
            process = subprocess.Popen(args, env=self.env(env_extra), stdin=subprocess.DEVNULL,
                                       stdout=log, stderr=subprocess.STDOUT,
                                       start_new_session=True)
        self._record(process.pid)
        self._services.append((name, process))
        return process

    def wait_for_service(self, name, predicate, timeout=60):
        """wait_for, failing at once with the program's log when the program named ends."""
        process = dict(self._services)[name]

        def ready():
            if process.poll() is not None:
                raise RuntimeError(f"{name} ended with {process.returncode}:\n{self.log(name)}")
            return predicate()
        return self.wait_for(ready, timeout=timeout, what=name)

    def wait_for(self, predicate, timeout=10.0, interval=0.1, what=None):
        """Rig.wait_for; a timeout says what went wrong under the rig itself, if anything did."""
        try:
            return super().wait_for(predicate, timeout=timeout, interval=interval, what=what)
        except TimeoutError as error:
            trouble = self.trouble()
            if not trouble:
                raise
            raise TimeoutError(f"{error}; {trouble}") from None

    def trouble(self):
        """What is wrong with the rig itself: its folder (sockets, bus, logs) removed by someone
        else, or one of its programs ended, with its exit status and log; "" if nothing."""
        try:
            same = os.path.samestat(os.stat(self.dir), self._dir_stat)
        except FileNotFoundError:
            same = False
        if not same:  # a program writing into the folder may have made a new one
            return f"the rig's folder {self.dir} was removed from outside while the rig ran"
        return "\n".join(f"{name} ended with {process.returncode}; its log ends:\n{self.log(name)}"
                         for name, process in self._services if process.poll() is not None)

    def log(self, name):
        path = self.dir / "logs" / f"{name}.log"
        return path.read_text(errors="replace")[-3000:] if path.exists() else ""

    def stop(self):
        if self.dir is None:
            return
        try:
            if self._bus:
                self._bus.close_sync(None)
                self._bus = None
            super().stop()
        finally:
            for _, process in self._services:
                process.wait(timeout=10)  # ended by rig.sh stop: reap it
            self._services.clear()

    def env(self, extra=None):
        env = super().env()
        for name in _LEFT_OUT:
            env.pop(name, None)
        env.update(self._env)
        for name, value in (extra or {}).items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        return {k: v for k, v in env.items() if v is not None}

    def bus_call(self, dest, path, method, *args, timeout=20):
        """gdbus call on the rig's session bus; its printed reply, or raises."""
        done = self.run(["gdbus", "call", "--session", "-d", dest, "-o", path, "-m", method,
                         *args], capture_output=True, text=True, timeout=timeout)
        if done.returncode != 0:
            raise RuntimeError(f"{method}: {done.stderr.strip()}")
        return done.stdout.strip()

    def bus(self):
        """This process's own connection to the rig's session bus."""
        if self._bus is None:
            self._bus = Gio.DBusConnection.new_for_address_sync(
                self._env["DBUS_SESSION_BUS_ADDRESS"],
                Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
                Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        return self._bus

    def bus_call_gio(self, dest, path, interface, method, args, reply_type, fds=None):
        """A method call with typed arguments (and file descriptors); its reply unpacked."""
        reply, _ = self.bus().call_with_unix_fd_list_sync(
            dest, path, interface, method, args, GLib.VariantType(reply_type),
            Gio.DBusCallFlags.NONE, 20000, fds, None)
        return reply.unpack()

    def sni_host_registered(self):
        reply = self._output("dbus-send", "--session", "--print-reply",
                             "--dest=org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                             "org.freedesktop.DBus.Properties.Get",
                             "string:org.kde.StatusNotifierWatcher",
                             "string:IsStatusNotifierHostRegistered")
        return "boolean true" in reply

    def bus_pid(self, name):
        reply = self._output("dbus-send", "--session", "--print-reply",
                             "--dest=org.freedesktop.DBus", "/",
                             "org.freedesktop.DBus.GetConnectionUnixProcessID", f"string:{name}")
        words = reply.split()
        return int(words[-1]) if words and words[-1].isdigit() else None

    def start_terminal(self, name="terminal"):
        """A terminal (terminal_command) running a shell that writes each line typed into it to
        DIR/NAME.typed; returns that file."""
        typed = self.dir / f"{name}.typed"
        shell = self.dir / f"{name}.sh"
        shell.write_text(f"#!/bin/sh\nexec cat >{shlex.quote(str(typed))}\n")
        shell.chmod(0o755)
        self.launch(name, self.terminal_command(name, shell), {"DISPLAY": None})
        return typed

    @staticmethod
    def terminal_command(name, shell):
        return ["weston-terminal", f"--shell={shell}"]

    @staticmethod
    def typed_lines(typed):
        return typed.read_text().splitlines() if typed.exists() else []

    def write_desktop_file(self, name, lines):
        folder = Path(self._env["XDG_DATA_HOME"]) / "applications"
        folder.mkdir(parents=True, exist_ok=True)
        path = folder / f"{name}.desktop"
        path.write_text("[Desktop Entry]\nType=Application\nNoDisplay=true\n" +
                        "".join(f"{line}\n" for line in lines))
        return path

    def chimora_icons(self, app):
        """The bus names of the program's StatusNotifierItems the tray's watcher holds."""
        # "NAME/PATH", or "NAME@/PATH" as GNOME's AppIndicator extension writes them.
        names = {re.match(r"[^/@]*", item).group() for item in self.sni_items()}
        return sorted(name for name in names if self.bus_pid(name) == app.process.pid)

    def brightness(self, png, box, of="mean"):
        """Brightness (0 to 1) of the box (x, y, width, height) of a screenshot: the mean, or
        of="minima" the darkest pixel's."""
        x, y, width, height = box
        return float(self._output("convert", str(png), "-crop", f"{width}x{height}+{x}+{y}",
                                  "+repage", "-colorspace", "Gray", "-format", f"%[fx:{of}]",
                                  "info:"))


class DesktopTest(ChimoraTest):
    """One desktop (RIG, a WaylandRig) for the whole test class, with a weston-terminal the
    user types in; chimora on it with a clock of its own."""

    TRAY = None
    RIG = None

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        if not os.environ.get("CHIMORA_BIN"):
            raise unittest.SkipTest("CHIMORA_BIN is not set")
        cls.rig = cls.RIG()
        cls.rig.start()
        cls.addClassCleanup(cls.rig.stop)
        cls.shots = cls.rig.dir / "shots"
        cls.shots.mkdir()
        cls.typed = cls.rig.start_terminal()
        cls.rig.wait_for(lambda: cls.rig.desktop_window(TERMINAL), timeout=30,
                         what="the terminal")

    def setUp(self):
        super().setUp()
        # After an earlier case broke the rig, say how rather than fail on a part of it.
        trouble = self.rig.trouble()
        if trouble:
            self.fail(f"the rig is broken: {trouble}")

    def shoot(self, name):
        path = self.shots / f"{self.id().rpartition('.')[2]}-{name}.png"
        self.rig.screenshot(path)
        return path

    def start_chimora(self, name, alerts=(), env_extra=None):
        """The real chimora with these alerts, its own data folder DIR/NAME and its clock at
        CLOCK_START, to be moved with app.jump_clock(...). Does not wait for it."""
        clock = self.rig.dir / f"{name}.clock"
        env = {"XDG_DATA_HOME": str(self.rig.dir / name),
               # Faked file times make fontconfig rebuild its cache at the first window.
               "NO_FAKE_STAT": "1", **(env_extra or {})}
        app = self.chimora(faketime=CLOCK_START, timestamp_file=clock, env_extra=env)
        app.write_file(list(alerts))
        app.start(tray=False)
        return app

    def focus_terminal(self):
        """Gives the terminal the keyboard as a user would; returns it."""
        self.rig.activate(self.rig.desktop_window(TERMINAL))
        return self.wait_focus(TERMINAL)

    def wait_focus(self, title, pid=None):
        """The window once it has the keyboard."""
        def focused():
            window = self.rig.desktop_window(title, pid)
            return window if window and window.focus else None
        return self.wait_for(focused, what=f"{title} to have the keyboard")

    def type_while_it_appears(self, appear, appeared, words_after=6, timeout=20):
        """Types into the terminal a word at a time, as a user goes on typing: from just before
        appear() (which makes a window come) until words_after more words have been typed
        after appeared() first returns something. Lines of a few words each, as fast as the
        compositor takes them (the terminal's line holds at most 4095 characters). The
        terminal must get every line whole and in order. Returns appeared()'s value."""
        self.focus_terminal()
        # A Return first ends whatever an earlier case left half typed.
        ended = len(self.rig.typed_lines(self.typed))
        self.rig.type("\n")
        self.wait_for(lambda: len(self.rig.typed_lines(self.typed)) > ended, timeout=5,
                      what="the terminal to take a Return")
        before = len(self.rig.typed_lines(self.typed))
        text, seen, after = "", None, 0
        deadline = time.monotonic() + timeout
        appear()
        for count in itertools.count(1):
            if after >= words_after:
                break
            key = f"w{count}" + ("\n" if count % 10 == 0 else " ")
            self.rig.type(key)
            text += key
            if seen:
                after += 1
            else:
                seen = appeared()
            if time.monotonic() > deadline:
                self.fail(f"nothing came within {timeout} s while typing")
        self.rig.type("\n")
        lines = (text + "\n").splitlines()
        self.wait_for(lambda: len(self.rig.typed_lines(self.typed)) >= before + len(lines),
                      timeout=5, what="the lines typed in the terminal")
        self.assertEqual(self.rig.typed_lines(self.typed)[before:], lines,
                         "keys typed while the window came were lost or went elsewhere")
        return seen

    def check_main_window_asked_for_takes_the_keyboard(self):
        """A second start asks the running one for its main window, as the tray's Show does:
        the user wants it, so it gets the keyboard, though it comes without one for an alarm.
        Through XWayland and natively."""
        for way, env_extra in (("xwayland", {}), ("native", {"DISPLAY": None})):
            with self.subTest(way):
                self.focus_terminal()
                app = self.start_chimora(f"asked-{way}", env_extra=env_extra)
                self.wait_for(lambda: app.alive() and self.rig.chimora_icons(app), timeout=30,
                              what="chimora's icon to register")
                second = self.rig.run(app.command, env_extra=app.env_extra,
                                      capture_output=True)
                self.assertEqual(second.returncode, 0, second.stderr)
                self.wait_focus(MAIN, app.process.pid)
                self.assertEqual(app.terminate(), 0)

    def assert_in_sight(self, app, title, face, text, shot):
        """The program's window is on screen, above the terminal (and the reminder above the
        main window), and a screenshot shows it: its light face in the box face of it, not the
        black terminal, and dark letters in the box text, not a plain face of another
        window."""
        window = self.rig.desktop_window(title, app.process.pid)
        self.assertIsNotNone(window, f"{title} went")
        self.assertTrue(window.showing, f"{title} is not shown: {window}")
        self.assertTrue(0 <= window.x and window.x + window.width <= self.rig.WIDTH and
                        0 <= window.y and window.y + window.height <= self.rig.HEIGHT,
                        f"{title} is off the screen: {window}")
        terminal = self.rig.desktop_window(TERMINAL)
        self.assertGreater(window.stacking, terminal.stacking, f"{title} is under the terminal")
        main = self.rig.desktop_window(MAIN, app.process.pid)
        if title == REMINDER and main:
            self.assertGreater(window.stacking, main.stacking, "the main window covers it")
        face, text = ((window.x + r.x, window.y + r.y, r.width, r.height) for r in (face, text))
        name = shot

        def seen():
            # A window just mapped may not be drawn yet: look again until it is.
            nonlocal shot
            shot = self.shoot(name)
            return (self.rig.brightness(shot, face) > 0.7 and
                    self.rig.brightness(shot, text, of="minima") < 0.3)
        try:
            self.wait_for(seen, timeout=5, interval=0.2)
        except TimeoutError:
            self.assertGreater(self.rig.brightness(shot, face), 0.7,
                               f"{title} is not what is seen at {face}; see {shot}")
            self.fail(f"no text of {title} is seen at {text}; see {shot}")
        return window
