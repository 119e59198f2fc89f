"""A headless sway session for end-to-end tests: its own session bus, sway with swaybar as
the tray host and XWayland, and mako for notifications.

    with SwayRig() as rig:
        rig.spawn(["foot"])                   # native Wayland
        rig.spawn([chimora], env_extra=rig.x_env())   # a Wayland session that offers X too
        rig.tree_windows("^Chimora reminder$")
        rig.screenshot(path)                  # grim

sway refuses to run as root, so it runs in a user namespace of its own, as user 1000 there;
everything else runs as the caller. Each process started here is ended by its PID, its
descendants first (swaybar, XWayland). Set RIG_KEEP=1 to keep the folder (logs/ holds every
program's output).
"""

import json
import os
import re
import signal
import socket
import struct
import subprocess
import tempfile
import time
from pathlib import Path

from rig import Rig, end_process

SWAY_CONFIG = """\
output HEADLESS-1 resolution 1280x800
xwayland enable
bar {
    tray_output *
}
"""
OUTPUT = (1280, 800)


def _children_of(pid):
    """PIDs whose parent is pid."""
    found = []
    for stat in Path("/proc").glob("[0-9]*/stat"):
        try:
            fields = stat.read_text().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            found.append(int(stat.parent.name))
    return found


def _descendants(pid):
    """pid's descendants, deepest last, read before anything is signalled."""
    found, queue = [], [pid]
    while queue:
        for child in _children_of(queue.pop(0)):
            found.append(child)
            queue.append(child)
    return found


class VirtualPointer:
    """A pointer of the test's own on a wlroots compositor (zwlr_virtual_pointer_v1), spoken
    straight over the Wayland socket: the headless backend has no input devices. Made before the
    programs under test start, so that their seat has a pointer from the beginning."""

    BTN_LEFT = 0x110

    def __init__(self, path, extent):
        self.extent = extent
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(str(path))
        self.buffer = b""
        self.next_id = 2
        registry = self._new_id()
        self._send(1, 1, struct.pack("<I", registry))  # wl_display.get_registry
        globals_ = {}
        for sender, opcode, body in self._round_trip():
            if sender == registry and opcode == 0:  # wl_registry.global
                name, interface, _ = self._global(body)
                globals_[interface] = name
        manager_name = globals_.get("zwlr_virtual_pointer_manager_v1")
        if manager_name is None:
            raise RuntimeError("the compositor offers no virtual pointer")
        manager = self._new_id()
        self._send(registry, 0, struct.pack("<I", manager_name) +
                   self._string("zwlr_virtual_pointer_manager_v1") + struct.pack("<II", 1, manager))
        self.pointer = self._new_id()
        # create_virtual_pointer on the default seat.
        self._send(manager, 0, struct.pack("<II", 0, self.pointer))
        list(self._round_trip())

    def click(self, x, y):
        stamp = int(time.monotonic() * 1000) & 0xFFFFFFFF
        width, height = self.extent
        self._send(self.pointer, 1, struct.pack("<IIIII", stamp, x, y, width, height))
        self._send(self.pointer, 4, b"")  # frame
        for state in (1, 0):
            self._send(self.pointer, 2, struct.pack("<III", stamp, self.BTN_LEFT, state))
            self._send(self.pointer, 4, b"")
        list(self._round_trip())

    def close(self):
        self.sock.close()

    def _new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def _send(self, target, opcode, body):
        self.sock.sendall(struct.pack("<II", target, (8 + len(body)) << 16 | opcode) + body)

    @staticmethod
    def _string(text):
        data = text.encode() + b"\0"
        return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)

    @staticmethod
    def _global(body):
        name, length = struct.unpack_from("<II", body)
        interface = body[8:8 + length - 1].decode()
        version = struct.unpack_from("<I", body, 8 + length + (-length % 4))[0]
        return name, interface, version

    def _round_trip(self):
        """The events up to a wl_display.sync's answer; a protocol error raises."""
        callback = self._new_id()
        self._send(1, 0, struct.pack("<I", callback))
        while True:
            while len(self.buffer) < 8:
                self._receive()
            sender, word = struct.unpack_from("<II", self.buffer)
            size, opcode = word >> 16, word & 0xFFFF
            while len(self.buffer) < size:
                self._receive()
            body, self.buffer = self.buffer[8:size], self.buffer[size:]
            if sender == 1 and opcode == 0:
                raise RuntimeError(f"Wayland protocol error: {body!r}")
            if sender == callback:
                return
            yield sender, opcode, body

    def _receive(self):
        self.sock.settimeout(10)
        data = self.sock.recv(65536)
        if not data:
            raise RuntimeError("the compositor closed the connection")
        self.buffer += data


def _belongs(pid, rig_dir):
    """Whether pid runs, not as a zombie, with this rig's RIG_DIR: guards against a reused PID."""
    try:
        state = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()[0]
        environ = Path(f"/proc/{pid}/environ").read_bytes().split(b"\0")
    except OSError:
        return False
    return state != "Z" and f"RIG_DIR={rig_dir}".encode() in environ


def _signal(pid, number):
    try:
        os.kill(pid, number)
    except ProcessLookupError:
        pass


class SwayRig(Rig):
    def __init__(self):
        super().__init__(tray="swaybar", wm="sway")
        self.display = None
        self.pointer = None
        self._services = []

    def start(self):
        # Short: socket paths must fit in sun_path.
        self.dir = Path(tempfile.mkdtemp(prefix="chimora-sway-"))
        try:
            self._start()
        except BaseException:
            self.stop()
            raise

    def _start(self):
        home = self.dir / "home"
        run = self.dir / "run"
        (self.dir / "logs").mkdir()
        for folder in (home / ".config", home / ".local/share", home / ".cache",
                       home / ".local/state"):
            folder.mkdir(parents=True)
        run.mkdir(mode=0o700)
        self._env = {
            "HOME": str(home), "XDG_CONFIG_HOME": str(home / ".config"),
            "XDG_DATA_HOME": str(home / ".local/share"), "XDG_CACHE_HOME": str(home / ".cache"),
            "XDG_STATE_HOME": str(home / ".local/state"), "XDG_RUNTIME_DIR": str(run),
            "RIG_DIR": str(self.dir),
        }
        bus = self._service("dbus", ["dbus-daemon", "--session", "--nofork",
                                     f"--address=unix:path={run}/bus", "--print-address=1"],
                            stdout=subprocess.PIPE)
        self._env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        bus.stdout.close()

        config = self.dir / "sway.conf"
        config.write_text(SWAY_CONFIG)
        sway = self._service("sway", [
            "unshare", "--map-user=1000", "--map-group=1000", "sway", "-c", str(config)],
            env_extra={"WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1",
                       "WLR_RENDERER": "pixman", "WLR_HEADLESS_OUTPUTS": "1"})
        sockets = self.wait_for(lambda: self._alive(sway) and sorted(run.glob("sway-ipc.*.sock")),
                                timeout=30, what="sway's IPC socket")
        self._env["SWAYSOCK"] = str(sockets[0])
        self._env["WAYLAND_DISPLAY"] = self.wait_for(
            lambda: self._alive(sway) and [p.name for p in run.glob("wayland-*")
                                           if not p.name.endswith(".lock")],
            timeout=30, what="sway's Wayland socket")[0]
        self.wait_for(lambda: self._alive(sway) and self.msg("-t", "get_version"), timeout=30,
                      what="sway to answer")
        # XWayland's display is in sway's own environment, handed to what it runs.
        display = self.dir / "display"
        self.msg("exec", f"echo $DISPLAY > {display}.new && mv {display}.new {display}")
        self.display = self.wait_for(lambda: display.exists() and display.read_text().strip(),
                                     timeout=30, what="XWayland's display")
        self.pointer = VirtualPointer(run / self._env["WAYLAND_DISPLAY"], OUTPUT)
        self.wait_for(self.tray_host_registered, timeout=30, what="swaybar's tray")
        mako = self._service("mako", ["mako"])
        self.wait_for(lambda: self._alive(mako) and
                      self.bus_has_name("org.freedesktop.Notifications"),
                      timeout=30, what="mako")

    def _service(self, name, args, env_extra=None, stdout=None):
        log = (self.dir / "logs" / f"{name}.log").open("wb")
        try:
            child = subprocess.Popen(args, env=self.env(env_extra), stdin=subprocess.DEVNULL,
                                     stdout=stdout or log, stderr=log, start_new_session=True)
        finally:
            log.close()
        self._services.append(child)
        return child

    @staticmethod
    def _alive(child):
        if child.poll() is not None:
            raise RuntimeError(f"{child.args[0]} ended with {child.returncode}")
        return True

    def stop(self):
        if self.dir is None:
            return
        try:
            for child in self._children:
                end_process(child)
            self._children.clear()
            if self.pointer:
                self.pointer.close()
                self.pointer = None
        finally:
            # The services' own children (swaybar, XWayland) first, then the services, newest
            # first.
            xwayland = self._xwayland_pid()
            for child in reversed(self._services):
                if child.poll() is None:
                    for pid in reversed(_descendants(child.pid)):
                        _signal(pid, signal.SIGTERM)
                end_process(child)
            self._services.clear()
            # Started lazily and double-forked, XWayland is nobody's child here.
            if xwayland:
                _signal(xwayland, signal.SIGTERM)
                deadline = time.monotonic() + 3
                while _belongs(xwayland, self.dir) and time.monotonic() < deadline:
                    time.sleep(0.05)
                if _belongs(xwayland, self.dir):
                    _signal(xwayland, signal.SIGKILL)
            self._remove_dir()

    def _xwayland_pid(self):
        """The PID in XWayland's display lock, if that process is this rig's."""
        if not self.display:
            return None
        try:
            pid = int(Path(f"/tmp/.X{self.display.lstrip(':')}-lock").read_text().strip())
        except (OSError, ValueError):
            return None
        return pid if _belongs(pid, self.dir) else None

    def x_env(self):
        """The environment of a Wayland session that offers X too."""
        return {"DISPLAY": self.display}

    def msg(self, *args):
        """swaymsg's answer, parsed; None when it fails."""
        done = self.run(["swaymsg", "-r", *args], capture_output=True, text=True)
        return json.loads(done.stdout) if done.returncode == 0 else None

    def tree_windows(self, name=None):
        """Every window in sway's tree whose title matches name: dicts with name, app_id, shell,
        focused, visible and rect (x, y, width, height)."""
        found = []

        def walk(node):
            if node.get("type") in ("con", "floating_con") and node.get("pid"):
                if name is None or re.search(name, node.get("name") or ""):
                    rect = node["rect"]
                    found.append({**node, "rect": (rect["x"], rect["y"], rect["width"],
                                                   rect["height"])})
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        tree = self.msg("-t", "get_tree")
        if tree:
            walk(tree)
        return found

    def focused(self):
        windows = [w for w in self.tree_windows() if w["focused"]]
        return windows[0] if windows else None

    def tray_host_registered(self):
        reply = self._output("dbus-send", "--session", "--print-reply",
                             "--dest=org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                             "org.freedesktop.DBus.Properties.Get",
                             "string:org.kde.StatusNotifierWatcher",
                             "string:IsStatusNotifierHostRegistered")
        return "boolean true" in reply

    def screenshot(self, path):
        self.run(["grim", str(path)], check=True)

    def click(self, x, y):
        """A left click at x, y of the output."""
        self.pointer.click(x, y)

    def type(self, text):
        self.run(["wtype", text], check=True)

    def notifications(self):
        """mako's notices on screen: dicts with id, summary, actions."""
        done = self.run(["makoctl", "list"], capture_output=True, text=True)
        if done.returncode != 0:
            return []
        shown = json.loads(done.stdout)["data"][0]
        return [{"id": n["id"]["data"], "summary": n["summary"]["data"],
                 "actions": n["actions"]["data"]} for n in shown]
