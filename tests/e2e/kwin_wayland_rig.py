"""KWin on Wayland, headless, with XWayland, waybar's tray, dunst and a weston-terminal.

    with KwinWaylandRig() as rig:
        typed = rig.start_terminal()
        terminal = rig.wait_for(lambda: rig.desktop_window("Wayland Terminal"))
        rig.input.click(*terminal.centre)
        rig.input.type("ls\\n")
        rig.screenshot(path)

The compositor is a copy of kwin_wayland: the installed one carries a file capability that a
container may not grant. Screenshots (KWin's ScreenShot2 D-Bus interface) and fake input (the
org_kde_kwin_fake_input Wayland interface) are restricted to programs a .desktop file names, so
the rig names this test's own interpreter in one. Window lists come from KWin scripts, which
print them to KWin's output.
"""

import itertools
import json
import os
import shutil
import subprocess
from pathlib import Path
from gi.repository import Gio, GLib

from wayland_rig import DesktopWindow, WaylandClient, WaylandRig, fixed, string, u32

WIDTH, HEIGHT = 1280, 800
SOCKET = "wayland-rig"
BAR_HEIGHT = 32


_LIST_SCRIPT = """
(function () {
    var out = [];
    var list = workspace.clientList();
    for (var i = 0; i < list.length; i++) {
        var c = list[i];
        var g = c.frameGeometry;
        out.push([String(c.internalId), c.caption, String(c.resourceClass), c.pid, g.x, g.y,
                  g.width, g.height, c === workspace.activeClient, c.keepAbove, c.stackingOrder,
                  !c.minimized && !c.hidden, c.windowId > 0]);
    }
    print("%(marker)s " + JSON.stringify(out));
})();
"""

_ACTIVATE_SCRIPT = """
(function () {
    var list = workspace.clientList();
    for (var i = 0; i < list.length; i++) {
        if (String(list[i].internalId) === %(id)s) workspace.activeClient = list[i];
    }
    print("%(marker)s []");
})();
"""


class KwinWaylandRig(WaylandRig):
    desktop = "KDE"
    WIDTH, HEIGHT = WIDTH, HEIGHT

    def _start_desktop(self):
        interpreter = os.path.realpath("/proc/self/exe")
        # Named after the interpreter's own entry (python3.11.desktop), which it replaces: KWin
        # reads the first entry whose Exec is the caller, in no fixed order.
        self.write_desktop_file(Path(interpreter).name, [
            "Name=rig tools", f"Exec={interpreter}",
            # With a single value, KWin 5.27 reads an empty list.
            "X-KDE-DBUS-Restricted-Interfaces=org.kde.kwin.Screenshot,org.kde.KWin.ScreenShot2",
            "X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input"])
        self.run(["kbuildsycoca5"], check=True, capture_output=True)
        kwin = self.dir / "bin" / "kwin_wayland"
        kwin.parent.mkdir()
        # The contents alone: copy2 would copy the capability too.
        shutil.copyfile(shutil.which("kwin_wayland"), kwin)
        kwin.chmod(0o755)
        # KWin starts this once XWayland answers, with the session's environment.
        reporter = self.dir / "bin" / "report-env"
        reported = self.dir / "kwin.env"
        reporter.write_text(
            f'#!/bin/sh\nenv -0 >"{reported}.new" && mv "{reported}.new" "{reported}"\n')
        reporter.chmod(0o755)
        self.launch("kwin", [str(kwin), "--virtual", "--width", str(WIDTH), "--height",
                             str(HEIGHT), "--xwayland", "--socket", SOCKET, "--no-lockscreen",
                             str(reporter)], {"WAYLAND_DISPLAY": None})
        self.wait_for_service("kwin", reported.exists)
        session = dict(v.split("=", 1) for v in reported.read_text().split("\0") if "=" in v)
        self._env.update(WAYLAND_DISPLAY=SOCKET, DISPLAY=session["DISPLAY"])
        if session.get("XAUTHORITY"):
            self._env["XAUTHORITY"] = session["XAUTHORITY"]
        self._scripts = itertools.count()
        self.wait_for(self._screenshots_allowed, timeout=30, what="KWin to allow screenshots")
        self.input = FakeInput(Path(self._env["XDG_RUNTIME_DIR"]) / SOCKET)
        self._start_tray()
        self._start_notifications()

    def stop(self):
        if getattr(self, "input", None):
            self.input.close()
        super().stop()

    def _start_tray(self):
        config = Path(self._env["XDG_CONFIG_HOME"]) / "waybar"
        config.mkdir()
        (config / "config").write_text(json.dumps({
            "layer": "top", "position": "bottom", "height": BAR_HEIGHT,
            "modules-right": ["tray"], "tray": {"icon-size": 24, "spacing": 4}}))
        (config / "style.css").write_text(
            "* { border: none; } window#waybar { background: #303030; }\n")
        self.launch("waybar", ["waybar"], {"DISPLAY": None})
        self.wait_for_service("waybar", self.sni_host_registered)

    def _start_notifications(self):
        """dunst, which runs a script for each notification it shows: its lines are in
        notifications()."""
        self.notification_log = self.dir / "notifications"
        script = self.dir / "bin" / "notified"
        # dunst runs it as: script appname summary body icon urgency
        script.write_text('#!/bin/sh\nprintf "%s\\t%s\\t%s\\t%s\\t%s\\n" "$@" '
                          f'>>"{self.notification_log}"\n')
        script.chmod(0o755)
        config = self.dir / "dunstrc"
        config.write_text("[global]\nalways_run_script = false\n"
                          f"[record]\nappname = \"*\"\nscript = {script}\n")
        self.launch("dunst", ["dunst", "-config", str(config)], {"DISPLAY": None})
        self.wait_for_service("dunst", lambda: self.bus_has_name("org.freedesktop.Notifications"))

    def notifications(self):
        """What dunst showed: (appname, summary, body, icon, urgency) each."""
        if not self.notification_log.exists():
            return []
        return [tuple(line.split("\t")) for line in
                self.notification_log.read_text().splitlines()]

    def notifications_displayed(self):
        return int(self._output("dunstctl", "count", "displayed").strip() or 0)

    def _run_script(self, template, **values):
        number = next(self._scripts)
        marker = f"rig-script-{number}:"
        path = self.dir / f"script-{number}.js"
        path.write_text(template % dict(values, marker=marker))
        name = f"rig{number}"
        self.bus_call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting.loadScript",
                      str(path), name)
        try:
            self.bus_call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting.start")
            prefix = f"js: {marker} "
            line = self.wait_for(lambda: next(
                (l for l in self.log_lines("kwin") if l.startswith(prefix)), None),
                timeout=20, what=f"KWin script {number}")
            return json.loads(line[len(prefix):])
        finally:
            self.bus_call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting.unloadScript",
                          name)

    def log_lines(self, name):
        """The program's output lines written so far, whole: KWin may be amid the last one."""
        text = (self.dir / "logs" / f"{name}.log").read_text(errors="replace")
        return text.split("\n")[:-1]

    def desktop_windows(self):
        return [DesktopWindow(*fields) for fields in self._run_script(_LIST_SCRIPT)]

    def type(self, text):
        """Types text to the window that has the keyboard."""
        self.input.type(text)

    def activate(self, window):
        self._run_script(_ACTIVATE_SCRIPT, id=json.dumps(window.id))

    def screen(self):
        """The whole screen: (width, height, BGRA bytes)."""
        reader, writer = os.pipe()
        fds = Gio.UnixFDList.new()
        index = fds.append(writer)
        os.close(writer)
        try:
            meta, = self.bus_call_gio(
                "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2",
                "CaptureScreen", GLib.Variant("(sa{sv}h)", ("Virtual-0", {}, index)),
                "(a{sv})", fds)
        except BaseException:
            os.close(reader)
            raise
        finally:
            # The list holds a copy of the pipe's writing end: without closing it, reading
            # never ends.
            for fd in fds.steal_fds():
                os.close(fd)
        with os.fdopen(reader, "rb") as pipe:
            data = pipe.read()
        width, height, stride = meta["width"], meta["height"], meta["stride"]
        rows = b"".join(data[y * stride:y * stride + width * 4] for y in range(height))
        return width, height, rows

    def _screenshots_allowed(self):
        try:
            self.screen()
        except GLib.Error as error:
            if "NoAuthorized" not in error.message:
                raise
            return False
        return True

    def screenshot(self, path):
        width, height, pixels = self.screen()
        subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8", "bgra:-",
                        str(path)], input=pixels, check=True)


# evdev key codes of what the tests type.
_KEYS = {**{c: code for c, code in zip("qwertyuiop", range(16, 26))},
         **{c: code for c, code in zip("asdfghjkl", range(30, 39))},
         **{c: code for c, code in zip("zxcvbnm", range(44, 51))},
         **{c: code for c, code in zip("1234567890", range(2, 12))},
         " ": 57, "\n": 28, "-": 12, "\x1b": 1}
_BUTTON_LEFT = 0x110


class FakeInput:
    """Pointer and keyboard events through KWin's org_kde_kwin_fake_input."""

    def __init__(self, path):
        self._path = path
        self._wl = None

    def _connect(self):
        self._wl = WaylandClient(self._path)
        self._device = self._wl.bind("org_kde_kwin_fake_input", 4)
        self._wl.send(self._device, 0, string("chimora tests") + string("end-to-end tests"))
        self._wl.roundtrip()

    def close(self):
        if self._wl:
            self._wl.close()
            self._wl = None

    def _events(self, *messages):
        if self._wl is None:
            self._connect()
        for opcode, payload in messages:
            self._wl.send(self._device, opcode, payload)
        self._wl.roundtrip()  # handled by KWin once this returns

    def move(self, x, y):
        self._events((9, fixed(x) + fixed(y)))  # pointer_motion_absolute

    def click(self, x, y):
        self.move(x, y)
        self._events((2, u32(_BUTTON_LEFT) + u32(1)), (2, u32(_BUTTON_LEFT) + u32(0)))

    def type(self, text):
        for char in text:
            code = _KEYS[char]
            self._events((10, u32(code) + u32(1)), (10, u32(code) + u32(0)))
