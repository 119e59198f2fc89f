"""Headless desktop for end-to-end tests, driving scripts/rig.sh.

    from rig import Rig

    with Rig(tray='tint2') as rig:          # tint2 | trayer | xfce | none; wm='kwin' for KWin
        app = rig.spawn([binary], env_extra=rig.faketime_env('2026-12-20 09:59:57'))
        icon = rig.wait_for(lambda: rig.tray_icon_windows('chimora'), timeout=10)[0]
        rig.xdotool('mousemove', *map(str, icon.centre),
                    'click', '--repeat', '2', '--delay', '80', '1')
        rig.record_start(wav)
        ...
        rig.record_stop()
        offset = rig.first_sound_offset(wav)
        rms = rig.sound_stats(wav, start=offset, duration=0.5)['rms']

Everything runs on the rig's own display, session bus and sound server; on exit
the processes started through spawn() are ended, then the rig itself. Set
RIG_KEEP=1 to keep the rig's folder (logs/ holds every program's output).
Standard library only. scripts/rig.sh runs its probes with the interpreter that runs this.
"""

import ctypes
import ctypes.util
import glob
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import wave
from array import array
from datetime import datetime
from pathlib import Path
from typing import NamedTuple

RIG_SH = Path(__file__).resolve().parents[2] / "scripts" / "rig.sh"
# Its probes use python3-xlib, which the interpreter running the tests usually has; another
# python3 earlier on PATH may not. Inherited by every rig.sh started from here, tests' own
# included. An interpreter without it (a python3 of the user's own, run by hand) would make
# every probe fail, seen only as a window manager that never came up: rig.sh then looks for one
# that has it.
try:
    import Xlib  # noqa: F401

    os.environ.setdefault("RIG_PYTHON", sys.executable)
except ImportError:
    pass

# The caller's desktop must not leak into programs started inside the rig.
_FOREIGN_VARS = ("WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "DBUS_SESSION_BUS_PID",
                 "PULSE_COOKIE", "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE",
                 "LANGUAGE", "LC_ALL", "LC_MESSAGES")


def selection_owner(display_name, selection):
    """The window owning the X selection (e.g. _NET_SYSTEM_TRAY_S0) on display_name, 0 if
    none. Also scripts/rig.sh's readiness probe of a tray."""
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XGetSelectionOwner.restype = ctypes.c_ulong
    x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(display_name.encode())
    if not display:
        raise RuntimeError(f"cannot open display {display_name}")
    try:
        return x11.XGetSelectionOwner(display, x11.XInternAtom(display, selection.encode(), 0))
    finally:
        x11.XCloseDisplay(display)


class Rect(NamedTuple):
    x: int
    y: int
    width: int
    height: int

    @property
    def centre(self):
        return (self.x + self.width // 2, self.y + self.height // 2)


class Window(NamedTuple):
    id: int
    name: str
    x: int
    y: int
    width: int
    height: int

    @property
    def rect(self):
        return Rect(self.x, self.y, self.width, self.height)

    @property
    def centre(self):
        return self.rect.centre


class Rig:
    def __init__(self, tray="tint2", wm="openbox", prepare=None):
        """prepare(folder), if given, is called with the rig's folder before anything starts
        there: for files in home/ that the desktop reads as it starts."""
        self.tray = tray
        self.wm = wm
        self._prepare = prepare
        self.dir = None
        self._env = {}
        self._children = []
        self._recorder = None
        self._recording = None
        self._stream_log = None
        self._system_bus = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        self.dir = Path(tempfile.mkdtemp(prefix="chimora-rig-"))
        if self._prepare:
            self._prepare(self.dir)
        done = subprocess.run([str(RIG_SH), "start", str(self.dir), self.tray, self.wm],
                              capture_output=True, text=True, timeout=120)
        if done.returncode != 0:
            logs = "".join(f"--- {log.name}\n{log.read_text(errors='replace')[-2000:]}"
                           for log in sorted((self.dir / "logs").glob("*.log")))
            self._remove_dir()
            raise RuntimeError(f"rig.sh start failed:\n{done.stderr}{logs}")
        for line in (self.dir / "env").read_text().splitlines():
            name, _, value = shlex.split(line)[1].partition("=")
            self._env[name] = value

    def stop(self):
        if self.dir is None:
            return
        try:
            if self._recorder:
                self.record_stop()
        finally:
            for child in self._children:
                end_process(child)
            self._children.clear()
        subprocess.run([str(RIG_SH), "stop", str(self.dir)], check=True, timeout=60)
        self._remove_dir()

    def _remove_dir(self):
        if not os.environ.get("RIG_KEEP"):
            shutil.rmtree(self.dir, ignore_errors=True)
        self.dir = None

    def env(self, extra=None):
        env = {k: v for k, v in os.environ.items() if k not in _FOREIGN_VARS}
        # Programs on the rig speak English, as the tests read them, unless a test asks for a
        # language.
        env["LANG"] = "C.UTF-8"
        env.update(self._env)
        env.update(extra or {})
        return env

    def run(self, args, env_extra=None, **kw):
        kw.setdefault("timeout", 60)
        return subprocess.run(args, env=self.env(env_extra), **kw)

    def spawn(self, args, env_extra=None, **kw):
        """Starts a program in the background, its output in logs/NAME-N.log unless redirected."""
        log = None
        if "stdout" not in kw:
            log = (self.dir / "logs" / f"{Path(args[0]).name}-{len(self._children)}.log").open("wb")
            kw.update(stdout=log, stderr=kw.get("stderr", subprocess.STDOUT))
        kw.setdefault("stdin", subprocess.DEVNULL)
        try:
            # Its own process group, so that helpers it starts end with it.
            child = subprocess.Popen(args, env=self.env(env_extra), start_new_session=True, **kw)
        finally:
            if log:
                log.close()
        self._children.append(child)
        return child

    def screenshot(self, path):
        self.run(["import", "-window", "root", str(path)], check=True)

    def xdotool(self, *args):
        return self.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout

    def _output(self, *args):
        return self.run(list(args), capture_output=True, text=True).stdout

    @staticmethod
    def wait_for(predicate, timeout=10.0, interval=0.1, what=None):
        """Returns predicate()'s first truthy value, or raises TimeoutError."""
        deadline = time.monotonic() + timeout
        while True:
            value = predicate()
            if value:
                return value
            if time.monotonic() > deadline:
                raise TimeoutError(f"timed out after {timeout} s waiting for {what or predicate}")
            time.sleep(interval)

    def windows(self, name=None, cls=None, only_visible=True):
        """X windows whose title / WM_CLASS match these regular expressions, absolute geometry."""
        # xdotool search takes one pattern: search by class (or name), filter the title here.
        args = ["search"]
        if only_visible:
            args.append("--onlyvisible")
        if cls is not None:
            args += ["--class", cls]
        else:
            args += ["--name", name or ""]
        found = [w for w in map(self._window, self._output("xdotool", *args).split()) if w]
        if cls is not None and name is not None:
            found = [w for w in found if re.search(name, w.name)]
        return found

    def _window(self, wid):
        info = self._output("xwininfo", "-id", wid)
        fields = dict(re.findall(r"^\s*([A-Za-z -]+):\s+(-?\d+)\s*$", info, re.M))
        title = re.search(r'^xwininfo: Window id: \S+ (?:"(.*)"|\(has no name\))$', info, re.M)
        if not title or "Width" not in fields:
            return None  # gone meanwhile
        return Window(int(wid, 0), title.group(1) or "",
                      int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                      int(fields["Width"]), int(fields["Height"]))

    def stacking(self):
        """The window manager's client windows, bottom to top."""
        out = self._output("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out)]

    def focused_window(self):
        """The window that has the X keyboard focus."""
        return int(self.xdotool("getwindowfocus").strip())

    def tray_icon_windows(self, cls):
        """Docked tray icons of the program with WM_CLASS cls.

        XEmbed hosts (tint2, trayer) reparent the program's own icon window. The
        StatusNotifierItem host (xfce) draws the icons itself, so there the status
        tray plugin's window is returned whatever cls is, once an item has
        registered; with one program in the tray it is that program's icon.
        """
        if self.tray == "xfce":
            if not self.sni_items():
                return []
            cls = "^wrapper-2.0$"
        return [w for w in self.windows(cls=cls) if self._embedded(w.id)]

    def _embedded(self, wid):
        prop = self._output("xprop", "-id", str(wid), "_XEMBED_INFO")
        return "_XEMBED_INFO(_XEMBED_INFO)" in prop

    def selection_owner(self, selection):
        """The window owning the X selection (e.g. _NET_SYSTEM_TRAY_S0), 0 if none."""
        return selection_owner(self._env["DISPLAY"], selection)

    def bus_has_name(self, name):
        reply = self._output("dbus-send", "--session", "--print-reply",
                             "--dest=org.freedesktop.DBus", "/",
                             "org.freedesktop.DBus.NameHasOwner", f"string:{name}")
        return "boolean true" in reply

    def system_bus(self):
        """The address of a bus of the rig's own that stands for the system bus (logind's), for
        a program's DBUS_SYSTEM_BUS_ADDRESS; started when first asked for."""
        if self._system_bus is None:
            daemon = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            self._system_bus = daemon.stdout.readline().decode().strip()
            daemon.stdout.close()
        return self._system_bus

    def system_bus_pids(self):
        """The processes connected to system_bus()."""
        bus = f"--bus={self.system_bus()}"
        names = re.findall(r'string "(:[^"]+)"', self._output(
            "dbus-send", bus, "--print-reply", "--dest=org.freedesktop.DBus", "/",
            "org.freedesktop.DBus.ListNames"))
        pids = set()
        for name in names:
            reply = self._output("dbus-send", bus, "--print-reply", "--dest=org.freedesktop.DBus",
                                 "/", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                                 f"string:{name}")
            pids.update(int(pid) for pid in re.findall(r"uint32 (\d+)", reply))
        return pids

    def announce_resume(self):
        """Says on system_bus() what logind says as the machine wakes from sleep:
        PrepareForSleep(false), from the owner of org.freedesktop.login1."""
        self.run([sys.executable, "-c", _ANNOUNCE_RESUME, self.system_bus()], check=True,
                 timeout=20)

    def sni_items(self):
        """Items registered with the StatusNotifierItem watcher (xfce only), as "bus-name/path"."""
        reply = self._output("dbus-send", "--session", "--print-reply",
                             "--dest=org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                             "org.freedesktop.DBus.Properties.Get",
                             "string:org.kde.StatusNotifierWatcher",
                             "string:RegisteredStatusNotifierItems")
        return re.findall(r'string "(.*)"', reply)

    def record_start(self, path):
        """Records everything played into the default sink to the wav file path."""
        streams = self._record_streams()
        self._recording = Path(path)
        self._recorder = self.spawn(["pacat", "-r", "-d", "rec.monitor", "--file-format=wav",
                                     str(path)])
        # Sound played before the stream is connected would be lost.
        self.wait_for(lambda: self._record_streams() > streams, timeout=10, what="pacat to connect")

    def _record_streams(self):
        return len(self._output("pactl", "list", "short", "source-outputs").splitlines())

    def recorded_seconds(self):
        """How long the running recording is so far: pacat writes it as the sound comes."""
        head = self._recording.read_bytes()[:44] if self._recording.exists() else b""
        if len(head) < 44:
            return 0.0
        channels, rate, bits = (int.from_bytes(head[a:b], "little")
                                for a, b in ((22, 24), (24, 28), (34, 36)))
        return (self._recording.stat().st_size - 44) / (rate * channels * bits // 8)

    def wait_recorded(self, seconds):
        """Waits until the running recording holds seconds more than it does now: for a stretch
        of sound or silence that must be in the file."""
        until = self.recorded_seconds() + seconds
        self.wait_for(lambda: self.recorded_seconds() >= until, timeout=seconds + 10,
                      interval=0.02, what=f"{seconds} s more in the recording")

    def playback_streams(self):
        """The playback streams open on the sound server, one line each."""
        return self._output("pactl", "list", "short", "sink-inputs").splitlines()

    def watch_streams(self):
        """From now on logs the playback streams that open and close on the sound server; see
        streams_opened and streams_closed."""
        self._stream_log = self.dir / "logs" / f"streams-{len(self._children)}.log"
        with self._stream_log.open("w") as log:
            watcher = self.spawn(["pactl", "subscribe"], stdout=log)

        def subscribed():
            # Another client coming is an event to see.
            self.run(["pactl", "info"], capture_output=True)
            return "on client" in self._stream_log.read_text()
        self.wait_for(subscribed, timeout=10, what="pactl subscribe to start")
        return watcher

    def streams_opened(self):
        return self._stream_log.read_text().count("Event 'new' on sink-input")

    def streams_closed(self):
        return self._stream_log.read_text().count("Event 'remove' on sink-input")

    def record_stop(self):
        # On SIGINT pacat finishes the wav header.
        self._recorder.send_signal(signal.SIGINT)
        self._recorder.wait(timeout=10)
        self._children.remove(self._recorder)
        self._recorder = None

    @staticmethod
    def sound_stats(path, start=None, duration=None):
        """sox's stat of the file, or of duration seconds from start: rms, max, length (s)."""
        args = ["sox", str(path), "-n"]
        if start is not None:
            args += ["trim", f"{start:.4f}"] + ([f"{duration:.4f}"] if duration is not None else [])
        out = subprocess.run(args + ["stat"], capture_output=True, text=True, check=True).stderr
        pairs = re.findall(r"^(.+?):\s+(-?[\d.]+)\s*$", out, re.M)
        stat = {" ".join(key.split()): float(value) for key, value in pairs}
        return {"rms": stat["RMS amplitude"], "max": stat["Maximum amplitude"],
                "length": stat["Length (seconds)"]}

    @staticmethod
    def first_sound_offset(path, threshold=0.01):
        """Seconds from the start of a 16-bit wav to its first sample above threshold (a fraction
        of full scale); None if there is none."""
        with wave.open(str(path)) as wav:
            if wav.getsampwidth() != 2:
                raise ValueError(f"{path}: expected 16-bit samples")
            samples = array("h", wav.readframes(wav.getnframes()))
            channels, rate = wav.getnchannels(), wav.getframerate()
        limit = threshold * 32768
        for index, sample in enumerate(samples):
            if abs(sample) > limit:
                return index // channels / rate
        return None

    @staticmethod
    def faketime_env(start, timestamp_file=None):
        """Environment making a program's clock start at start ("YYYY-MM-DD hh:mm:ss" or a
        datetime) and run on from there.

        With timestamp_file the clock can be moved while the program runs: see faketime_jump.
        """
        libs = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")
        if not libs:
            raise RuntimeError("libfaketime not found (Debian package libfaketime)")
        # Without it QTimer never fires.
        env = {"LD_PRELOAD": libs[0], "FAKETIME_DONT_FAKE_MONOTONIC": "1"}
        setting = _faketime_setting(start)
        if timestamp_file is None:
            env["FAKETIME"] = setting
        else:
            Path(timestamp_file).write_text(setting + "\n")
            env.update(FAKETIME_TIMESTAMP_FILE=str(timestamp_file), FAKETIME_NO_CACHE="1")
        return env

    @staticmethod
    def faketime_jump(timestamp_file, when):
        """Sets the clock of programs started with faketime_env(..., timestamp_file) to when.

        Right after the jump the clock reads a fraction of a millisecond before when."""
        tmp = Path(f"{timestamp_file}.new")
        tmp.write_text(_faketime_setting(when) + "\n")
        tmp.replace(timestamp_file)  # never let a reader see a half-written file


_ANNOUNCE_RESUME = """
import sys
from gi.repository import Gio, GLib
bus = Gio.DBusConnection.new_for_address_sync(
    sys.argv[1], Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
    | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
              "RequestName", GLib.Variant("(su)", ("org.freedesktop.login1", 4)), None,
              Gio.DBusCallFlags.NONE, -1, None)
bus.emit_signal(None, "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                "PrepareForSleep", GLib.Variant("(b)", (False,)))
bus.flush_sync(None)
"""


def _faketime_setting(when):
    if isinstance(when, datetime):
        when = when.strftime("%Y-%m-%d %H:%M:%S")
    return f"@{when}"


def alive(pid):
    """The process runs: it exists and is no zombie."""
    try:
        state = Path(f"/proc/{pid}/stat").read_text().rpartition(")")[2].split()[0]
    except (FileNotFoundError, ProcessLookupError):
        return False
    return state != "Z"


def end_process(child, grace=3):
    """Ends a child started in a process group of its own: SIGTERM, SIGKILL after grace s."""
    if child.poll() is None:
        # Not yet reaped, so its PID (and process group) cannot have been reused.
        os.killpg(child.pid, signal.SIGTERM)
        try:
            child.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            os.killpg(child.pid, signal.SIGKILL)
            child.wait()
