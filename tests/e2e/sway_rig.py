"""sway, headless, with XWayland, swaybar as the tray, mako for notifications and foot as the
terminal.

    with SwayRig() as rig:
        typed = rig.start_terminal()
        rig.desktop_window("Chimora reminder")
        rig.pointer.click(x, y)
        rig.type("ls\\n")                       # to the window that has the keyboard
        rig.screenshot(path)                    # grim

sway refuses to run as root, so it runs in a user namespace of its own, as user 1000 there.
The headless backend has no input devices: clicks go through a virtual pointer
(zwlr_virtual_pointer_v1), made before the programs under test start so that their seat has a
pointer from the beginning. XWayland starts with its first client and ends with sway.
"""

import json
import os
import socket
import time

from wayland_rig import TERMINAL, DesktopWindow, WaylandClient, WaylandRig, u32

WIDTH, HEIGHT = 1280, 800
SWAY_CONFIG = f"""\
output HEADLESS-1 resolution {WIDTH}x{HEIGHT}
xwayland enable
bar {{
    tray_output *
}}
"""


class VirtualPointer:
    _BUTTON_LEFT = 0x110

    def __init__(self, path):
        self._wl = WaylandClient(path)
        manager = self._wl.bind("zwlr_virtual_pointer_manager_v1", 1)
        self._pointer = self._wl.new_id()
        self._wl.send(manager, 0, u32(0) + u32(self._pointer))  # on the default seat
        self._wl.roundtrip()

    def click(self, x, y):
        stamp = int(time.monotonic() * 1000) & 0xFFFFFFFF
        # Moved onto the spot, as a hand would: a window newly under a pointer that has not
        # moved may not have been told the pointer is there.
        for spot in ((x - 1, y), (x, y)):
            self._wl.send(self._pointer, 1, b"".join(map(u32, (stamp, *spot, WIDTH, HEIGHT))))
            self._wl.send(self._pointer, 4)  # frame
        for state in (1, 0):
            self._wl.send(self._pointer, 2, u32(stamp) + u32(self._BUTTON_LEFT) + u32(state))
            self._wl.send(self._pointer, 4)
        self._wl.roundtrip()  # handled by sway once this returns

    def close(self):
        self._wl.close()


class VirtualKeyboard:
    """A keyboard of the test's own (zwp_virtual_keyboard_v1) with one keymap for its whole
    life. A tool that makes a keyboard and a keymap for each text typed loses the first keys
    now and then while the compositor and the focused program take the new keymap on."""

    # The keys it has, by the character they type, and their XKB names.
    _KEYS = {**{c: c for c in "abcdefghijklmnopqrstuvwxyz0123456789"}, " ": "space",
             "\n": "Return", "\x1b": "Escape"}

    def __init__(self, path):
        self._wl = WaylandClient(path)
        seat = self._wl.bind("wl_seat", 1)
        manager = self._wl.bind("zwp_virtual_keyboard_manager_v1", 1)
        self._keyboard = self._wl.new_id()
        self._wl.send(manager, 0, u32(seat) + u32(self._keyboard))
        names = list(self._KEYS.values())
        keymap = ("xkb_keymap {\n"
                  "xkb_keycodes \"chimora\" {\nminimum = 8;\n"
                  f"maximum = {9 + len(names)};\n" +
                  "".join(f"<K{k}> = {9 + k};\n" for k in range(len(names))) +
                  "};\nxkb_types \"chimora\" { include \"complete\" };\n"
                  "xkb_compatibility \"chimora\" { include \"complete\" };\n"
                  "xkb_symbols \"chimora\" {\n" +
                  "".join(f"key <K{k}> {{[{name}]}};\n" for k, name in enumerate(names)) +
                  "};\n};\n").encode() + b"\0"
        self._codes = {char: 1 + k for k, char in enumerate(self._KEYS)}  # evdev: XKB - 8
        # The compositor maps the keymap from a file: a pipe will not do.
        fd = os.memfd_create("keymap")
        try:
            os.write(fd, keymap)
            # keymap(format XKB v1, fd, size): the descriptor goes alongside the message.
            message = u32(self._keyboard) + u32((8 + 8) << 16 | 0) + u32(1) + u32(len(keymap))
            socket.send_fds(self._wl.socket, [message], [fd])
        finally:
            os.close(fd)
        self._wl.roundtrip()

    def type(self, text):
        stamp = int(time.monotonic() * 1000) & 0xFFFFFFFF
        for char in text:
            for state in (1, 0):
                self._wl.send(self._keyboard, 1, u32(stamp) + u32(self._codes[char]) + u32(state))
        self._wl.roundtrip()  # handled by sway once this returns

    def close(self):
        self._wl.close()


class SwayRig(WaylandRig):
    desktop = "sway"
    WIDTH, HEIGHT = WIDTH, HEIGHT

    def __init__(self):
        super().__init__()
        self.pointer = None
        self.keyboard = None

    def _start_desktop(self):
        config = self.dir / "sway.conf"
        config.write_text(SWAY_CONFIG)
        run = self.dir / "run"
        self.launch("sway", ["unshare", "--map-user=1000", "--map-group=1000", "sway", "-c",
                             str(config)],
                    {"WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1",
                     "WLR_RENDERER": "pixman", "WLR_HEADLESS_OUTPUTS": "1", "DISPLAY": None})
        self._env["SWAYSOCK"] = str(self.wait_for_service(
            "sway", lambda: sorted(run.glob("sway-ipc.*.sock")), timeout=30)[0])
        self._env["WAYLAND_DISPLAY"] = self.wait_for_service(
            "sway", lambda: [p.name for p in run.glob("wayland-*") if p.suffix != ".lock"],
            timeout=30)[0]
        self.wait_for_service("sway", lambda: self.msg("-t", "get_version"), timeout=30)
        # XWayland's display is in sway's own environment, which it hands to what it runs.
        display = self.dir / "display"
        self.msg("exec", f"echo $DISPLAY >{display}.new && mv {display}.new {display}")
        self._env["DISPLAY"] = self.wait_for_service(
            "sway", lambda: display.exists() and display.read_text().strip(), timeout=30)
        self.pointer = VirtualPointer(run / self._env["WAYLAND_DISPLAY"])
        self.keyboard = VirtualKeyboard(run / self._env["WAYLAND_DISPLAY"])
        self.wait_for_service("sway", self.sni_host_registered, timeout=30)
        self.launch("mako", ["mako"], {"DISPLAY": None})
        self.wait_for_service("mako", lambda: self.bus_has_name("org.freedesktop.Notifications"),
                              timeout=30)

    def stop(self):
        for device in (self.pointer, self.keyboard):
            if device:
                device.close()
        self.pointer = self.keyboard = None
        super().stop()

    @staticmethod
    def terminal_command(name, shell):
        return ["foot", "--title", TERMINAL, "--app-id", name, str(shell)]

    def msg(self, *args):
        """swaymsg's answer, parsed; None when it fails."""
        done = self.run(["swaymsg", "-r", *args], capture_output=True, text=True)
        return json.loads(done.stdout) if done.returncode == 0 else None

    def desktop_windows(self):
        # sway draws floating windows above the tiled ones, each list in order from the bottom.
        found = []

        def walk(node):
            if node.get("pid"):
                rect = node["rect"]
                found.append(DesktopWindow(
                    str(node["id"]), node.get("name") or "", node.get("app_id") or "",
                    node["pid"], rect["x"], rect["y"], rect["width"], rect["height"],
                    node["focused"], False, len(found), node["visible"],
                    node.get("shell") == "xwayland"))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(self.msg("-t", "get_tree") or {})
        return found

    def x_stacking(self):
        """The titles of XWayland's top-level windows, from the bottom up: the order in which
        the X server hands them clicks where they overlap."""
        from Xlib import display  # only the XWayland cases need it

        connection = display.Display(self._env["DISPLAY"])
        try:
            return [child.get_wm_name() or "" for child in
                    connection.screen().root.query_tree().children]
        finally:
            connection.close()

    def activate(self, window):
        self.msg(f"[con_id={window.id}]", "focus")

    def type(self, text):
        """Types text (lower-case letters, digits, space, newline, Escape) to the window that has
        the keyboard."""
        self.keyboard.type(text)

    def screenshot(self, path):
        self.run(["grim", str(path)], check=True)

    def notifications(self):
        """mako's notices on screen: dicts with id, summary and actions."""
        done = self.run(["makoctl", "list"], capture_output=True, text=True)
        if done.returncode != 0:
            return []
        return [{"id": n["id"]["data"], "summary": n["summary"]["data"],
                 "actions": n["actions"]["data"]} for n in json.loads(done.stdout)["data"][0]]
