"""GNOME Shell, headless on Wayland with XWayland, the AppIndicator extension as its tray and a
weston-terminal.

    with GnomeRig() as rig:
        typed = rig.start_terminal()
        terminal = rig.wait_for(lambda: rig.desktop_window("Wayland Terminal"))
        rig.activate(terminal)
        rig.screenshot(path)

The shell needs a system bus: the rig starts a private one. An extension of the rig's own turns
on the shell's unsafe mode, which opens org.gnome.Shell.Eval (window lists, focus, the panel's
icons) and org.gnome.Shell.Screenshot to the tests. Settings live in a key file, so no dconf
service runs.
"""

import glob
import json
from pathlib import Path
from gi.repository import GLib

from wayland_rig import DesktopWindow, WaylandRig

SOCKET = "wayland-rig"
APPINDICATOR = "ubuntu-appindicators@ubuntu.com"
UNSAFE = "rig-unsafe-mode@chimora.test"

_SYSTEM_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=%s</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""

_UNSAFE_EXTENSION = """
function init() {}
function enable() { global.context.unsafe_mode = true; }
function disable() { global.context.unsafe_mode = false; }
"""

# Windows bottom to top: the shell's own stacking order.
_WINDOWS = """
global.get_window_actors().map((actor, index) => {
    const w = actor.meta_window;
    const r = w.get_frame_rect();
    return [String(w.get_id()), w.get_title(), w.get_wm_class(), w.get_pid(), r.x, r.y,
            r.width, r.height, w.has_focus(), w.is_above(), index,
            w.showing_on_its_workspace() && !w.minimized, w.get_client_type() === 1];
})
"""


class GnomeRig(WaylandRig):
    desktop = "GNOME"
    WIDTH, HEIGHT = 1280, 800

    def _start_desktop(self):
        data = Path(self._env["XDG_DATA_HOME"])
        extension = data / "gnome-shell" / "extensions" / UNSAFE
        extension.mkdir(parents=True)
        (extension / "metadata.json").write_text(json.dumps({
            "uuid": UNSAFE, "name": "Test rig", "shell-version": ["43"],
            "description": "Opens Eval and Screenshot to the test rig."}))
        (extension / "extension.js").write_text(_UNSAFE_EXTENSION)
        self._env["GSETTINGS_BACKEND"] = "keyfile"
        self.run(["gsettings", "set", "org.gnome.shell", "enabled-extensions",
                  str([UNSAFE, APPINDICATOR])], check=True)
        run = Path(self._env["XDG_RUNTIME_DIR"])
        config = self.dir / "system-bus.conf"
        config.write_text(_SYSTEM_BUS_CONFIG % (run / "system_bus"))
        self._env["DBUS_SYSTEM_BUS_ADDRESS"] = self._start_bus("system", run / "system_bus",
                                                               config)
        self.launch("gnome-shell", ["gnome-shell", "--headless", "--wayland", "--virtual-monitor",
                                    f"{self.WIDTH}x{self.HEIGHT}", "--wayland-display", SOCKET])
        self.wait_for_service("gnome-shell", self._started)
        self._env["WAYLAND_DISPLAY"] = SOCKET
        self._env["DISPLAY"] = self.eval("GLib.getenv('DISPLAY')")
        self._env["XAUTHORITY"] = glob.glob(str(run / ".mutter-Xwaylandauth.*"))[0]
        # The shell opens on its overview, with a banner for a root session that, headless,
        # never times out; a user sees their windows.
        self.eval("Main.overview.hide(); Main.messageTray.getSources().forEach(s => s.destroy())")
        self.wait_for(lambda: self.eval("!Main.overview.visible"
                                        " && !Main.overview.animationInProgress"
                                        " && Main.messageTray.getSources().length === 0"),
                      timeout=30, what="the overview to close")
        self.wait_for(self.sni_host_registered, timeout=30, what="the AppIndicator tray")

    def _started(self):
        if not self.bus_has_name("org.gnome.Shell"):
            return False
        try:
            return self.eval("!Main.layoutManager._startingUp")
        except RuntimeError:
            return False  # Eval opens once the extension is on

    def eval(self, script):
        """The value of a JavaScript expression evaluated in the shell."""
        ok, result = self.bus_call_gio("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell",
                                       "Eval", GLib.Variant("(s)", (script,)), "(bs)")
        if not ok:
            raise RuntimeError(f"Eval failed: {result}")
        return json.loads(result) if result else None

    def set_extension(self, uuid, enabled):
        method = "enableExtension" if enabled else "disableExtension"
        self.eval(f"Main.extensionManager.{method}({json.dumps(uuid)})")
        self.wait_for(lambda: self.eval(
            f"Main.extensionManager.lookup({json.dumps(uuid)}).state") == (1 if enabled else 2),
            timeout=20, what=f"{uuid} {'on' if enabled else 'off'}")

    def desktop_windows(self):
        return [DesktopWindow(*fields) for fields in self.eval(_WINDOWS)]

    def activate(self, window):
        self.eval(f"global.get_window_actors().map(a => a.meta_window)"
                  f".find(w => String(w.get_id()) === {json.dumps(window.id)})"
                  f".activate(global.get_current_time())")

    def panel_icons(self):
        """The AppIndicator icons in the top bar, shown and drawn: their bus names."""
        return self.eval("Object.keys(Main.panel.statusArea)"
                         ".filter(k => k.startsWith('appindicator-'))"
                         ".map(k => Main.panel.statusArea[k])"
                         ".filter(i => i.visible && i.mapped && i._indicator)"
                         ".map(i => i._indicator.busName)")

    def screenshot(self, path):
        self.bus_call_gio("org.gnome.Shell", "/org/gnome/Shell/Screenshot",
                          "org.gnome.Shell.Screenshot", "Screenshot",
                          GLib.Variant("(bbs)", (False, False, str(path))), "(bs)")
