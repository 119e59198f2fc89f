"""Chimora in the tray of a real desktop: XEmbed trays (tint2, trayer), a StatusNotifierItem
host (xfce4-panel) and no tray at all.

The same behaviours are driven on every tray: the start shows only the icon and maps no
window, a double-click brings the main window back and takes the icon away, a single click
does nothing, the right button opens the tray menu (Add Alert, Show, Quit, About), Minimize to
Systray and a window-manager minimise send the window back, and Quit or a signal removes the
icon and writes the alert file and the autostart entry. The icon itself is compared pixel for
pixel with the image drawn for the tray's size.
"""

import ctypes
import ctypes.util
import os
import re
import select
import signal
import subprocess
import sys
import threading
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import (ABOUT, CHIMORA, DIALOG, MAIN, TRAY_MENU, WINDOWS,  # noqa: E402
                            ChimoraTest)
from rig import Rig  # noqa: E402

SOURCE = Path(os.environ.get("CHIMORA_SOURCE", Path(__file__).resolve().parents[2]))
ICONS = SOURCE / "app" / "icons"
TIP = "Melquist's Chimora..."
# Past Qt's double-click interval of 400 ms.
AFTER_DOUBLE_CLICK_S = 1.0
SAVED_ALERT = b"Dentist\r\n12-21-2027\r\n11:30:00 AM\r\n\r\n"

_x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XPending.argtypes = [ctypes.c_void_p]
_x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
_x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XInternAtom.restype = ctypes.c_ulong
_x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                            ctypes.c_void_p]
_x11.XFlush.argtypes = [ctypes.c_void_p]


def close_window(display, wid):
    """Asks the window manager to close the window, as a taskbar's Close does
    (_NET_CLOSE_WINDOW); the window manager then sends the program WM_DELETE_WINDOW."""
    dpy = _x11.XOpenDisplay(display.encode())
    try:
        root = _x11.XDefaultRootWindow(dpy)
        # XClientMessageEvent: type, serial, send_event, display, window, message_type,
        # format, data.
        event = (ctypes.c_long * 24)()
        event[0] = 33
        event[4] = wid
        event[5] = _x11.XInternAtom(dpy, b"_NET_CLOSE_WINDOW", 0)
        event[6] = 32
        event[7:9] = [0, 2]
        substructure_redirect_and_notify = (1 << 20) | (1 << 19)
        _x11.XSendEvent(dpy, root, 0, substructure_redirect_and_notify, event)
        _x11.XFlush(dpy)
    finally:
        _x11.XCloseDisplay(dpy)


class MapWatcher:
    """Records every top-level window created and mapped on the display from now on.

    A window the window manager manages is mapped as a frame, a child of the root that is not
    override-redirect; menus, tooltips and tray icons are override-redirect or live inside
    their tray.
    """

    _SUBSTRUCTURE_NOTIFY = 1 << 19
    _CREATE, _MAP = 16, 19

    def __init__(self, display):
        self.created = set()
        self.managed_maps = []
        self._stop = threading.Event()
        self._ready = threading.Event()
        self._thread = threading.Thread(target=self._run, args=(display,), daemon=True)
        self._thread.start()
        if not self._ready.wait(10):
            raise RuntimeError(f"cannot watch display {display}")

    def _run(self, display):
        dpy = _x11.XOpenDisplay(display.encode())
        if not dpy:
            return
        try:
            _x11.XSelectInput(dpy, _x11.XDefaultRootWindow(dpy), self._SUBSTRUCTURE_NOTIFY)
            _x11.XSync(dpy, 0)
            self._ready.set()
            event = (ctypes.c_long * 24)()
            while not self._stop.is_set():
                if not _x11.XPending(dpy):
                    select.select([_x11.XConnectionNumber(dpy)], [], [], 0.1)
                    continue
                _x11.XNextEvent(dpy, event)
                kind = ctypes.c_int.from_buffer(event).value
                # XCreateWindowEvent: window at 40, override_redirect at 68;
                # XMapEvent: window at 40, override_redirect at 48.
                if kind == self._CREATE:
                    self.created.add(event[5])
                elif kind == self._MAP and event[5] in self.created:
                    if not ctypes.c_int.from_buffer(event, 48).value:
                        self.managed_maps.append(event[5])
        finally:
            _x11.XCloseDisplay(dpy)

    def stop(self):
        self._stop.set()
        self._thread.join(5)


def rgb(args, width, height):
    """Raw 8-bit RGB pixels from an ImageMagick command line (without its output file)."""
    data = subprocess.run(args + ["-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    if len(data) != width * height * 3:
        raise AssertionError(f"{args}: {len(data)} bytes, not {width}x{height}")
    return data


def rgba(image):
    data = subprocess.run(["convert", str(image), "-depth", "8", "rgba:-"], capture_output=True,
                          check=True).stdout
    return [tuple(data[i:i + 4]) for i in range(0, len(data), 4)]


def best_match(region, width, height, image, size, background):
    """Where the size x size image sits in the region of the screen: (largest channel
    difference, x, y) at the offset with the least total difference.

    Only the image's opaque pixels and its clear ones (which must show the background) are
    compared. Edge pixels in between are the tray host's blend: tint2 darkens them, treating
    the icon's premultiplied colours as straight ones.
    """
    bg = tuple(int(background[i:i + 2], 16) for i in (1, 3, 5))
    expected = [(y, x, (px[:3] if px[3] == 255 else bg))
                for y in range(size) for x in range(size)
                for px in [image[y * size + x]] if px[3] in (0, 255)]
    best = None
    for oy in range(height - size + 1):
        for ox in range(width - size + 1):
            total = worst = 0
            for y, x, colour in expected:
                at = ((oy + y) * width + ox + x) * 3
                for a, b in zip(region[at:at + 3], colour):
                    total += abs(a - b)
                    worst = max(worst, abs(a - b))
            if best is None or total < best[0]:
                best = (total, worst, ox, oy)
    return best[1:]


def drawn(rig, slot, image, size, background=None):
    """Waits until the image shows in the window slot on screen (it may still be painting).
    Returns the largest channel difference and the image's place in the slot."""
    shot = rig.dir / "slot.png"
    pixels = rgba(image)
    # Generous: a loaded machine delays the host's repaint and its icon theme rescan.
    deadline = time.monotonic() + 15
    while True:
        rig.screenshot(shot)
        region = rgb(["convert", str(shot), "-crop",
                      f"{slot.width}x{slot.height}+{slot.x}+{slot.y}", "+repage"],
                     slot.width, slot.height)
        bg = background or "#%02x%02x%02x" % tuple(region[:3])
        found = best_match(region, slot.width, slot.height, pixels, size, bg)
        if found[0] <= 2 or time.monotonic() > deadline:
            return found
        time.sleep(0.2)


class TrayBehaviour:
    """The tray behaviours, run on the tray host the subclass names."""

    SHARED_RIG = True

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        env = cls.rig.env()
        cls.alert_file = Path(env["XDG_DATA_HOME"]) / "chimora" / "chimora.ini"
        cls.entry = Path(env["XDG_CONFIG_HOME"]) / "autostart" / "chimora.desktop"

    # --- the program

    def start(self, prefix=()):
        self.app = self.chimora(prefix=prefix)
        self.app.start(timeout=20)
        return self.app.process

    def main_window(self):
        return self.rig.windows(name=MAIN)

    def wait_shown(self):
        return self.wait_for(self.main_window, what="the main window")[0]

    def wait_in_tray(self):
        self.wait_for(lambda: self.icon() and not self.main_window(),
                      what="the window back in the tray")

    def assert_ends_cleanly(self, app):
        app.wait(10)
        # The rig's folder goes with the test: what the program said is kept in the failure.
        self.assertEqual(app.returncode, 0, f"chimora{self.app.log_tail()}")
        self.wait_for(lambda: not self.icon(), what="the icon to go")

    # --- the tray

    def icon(self):
        """The docked icon's window, or None when there is no icon."""
        return self.app.docked_icon()

    def click_icon(self, *click):
        icon = self.app.wait_for_icon()
        self.rig.xdotool("mousemove", *map(str, icon.centre), "click", *click)

    def double_click_icon(self):
        self.click_icon("--repeat", "2", "--delay", "80", "1")

    def assert_stays_in_tray(self, seconds):
        self.assert_stays(lambda: not self.main_window() and self.icon(), seconds,
                          what="the icon alone, no window")

    # --- the tests

    def test_start_shows_the_icon_and_maps_no_window(self):
        watcher = MapWatcher(self.rig.env()["DISPLAY"])
        self.addCleanup(watcher.stop)
        self.start()
        self.assert_stays(lambda: not watcher.managed_maps and not self.main_window(), 1.5,
                          what="no window mapped")
        # The watcher does see a window coming on screen.
        self.double_click_icon()
        self.wait_shown()
        self.wait_for(lambda: watcher.managed_maps, what="a mapped window")

    def window_icon_property(self, window_id):
        return self.rig.run(["xprop", "-len", "8", "-id", str(window_id), "_NET_WM_ICON"],
                            capture_output=True, text=True).stdout

    def test_double_click_brings_the_window_back_and_takes_the_icon_away(self):
        self.start()
        # The program's icon goes on its windows, not on the tray icon's own, which would
        # otherwise be sent every size of it before it docks.
        self.assertIn("not found", self.window_icon_property(self.app.wait_for_icon().id))
        self.double_click_icon()
        main = self.wait_shown()
        self.wait_for(lambda: not self.icon(), what="the icon to go")
        self.assertEqual((main.width, main.height), WINDOWS["main"][2:])
        self.assertIn("_NET_WM_ICON(CARDINAL)", self.window_icon_property(main.id))
        props = self.rig.run(["xprop", "-id", str(main.id), "_NET_WM_STATE", "_NET_FRAME_EXTENTS"],
                             capture_output=True, text=True).stdout
        # No title bar or frame, no taskbar button.
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", props)
        self.assertRegex(props, r"_NET_FRAME_EXTENTS\(CARDINAL\) = 0, 0, 0, 0")
        self.rig.screenshot(self.rig.dir / f"restored-{self.TRAY}.png")

    def test_single_click_does_nothing(self):
        self.start()
        self.click_icon("1")
        self.assert_stays_in_tray(AFTER_DOUBLE_CLICK_S)
        self.click_icon("1")
        self.assert_stays_in_tray(AFTER_DOUBLE_CLICK_S)

    def test_tray_menu_entries_in_order(self):
        app = self.start()
        menu = self.app.open_tray_menu()
        self.rig.screenshot(self.rig.dir / f"menu-{self.TRAY}.png")
        self.rig.xdotool("key", "Escape")
        self.wait_for(lambda: menu.id not in {w.id for w in self.rig.windows()},
                      what="the menu to close")
        # Escape only closes it: no window of Chimora's comes. The panel's own windows are not
        # watched: under load its menu and tooltips come and go on their own. Qt also ignores a
        # right click on the icon for about 0.2 s after one of its menus closed.
        def own_windows():
            return {w.id for w in self.rig.windows(cls="^chimora$")}
        left = own_windows()
        self.assert_stays(lambda: own_windows() <= left, 0.5, what="no window after Escape")
        with self.subTest(entry="Add Alert"):
            self.app.choose_tray_entry("Add Alert")
            dialog = self.wait_for(lambda: self.rig.windows(name=DIALOG),
                                   what="the add-alert dialog")[0]
            self.assertEqual(self.main_window(), [])
            self.assertIn("_NET_WM_ICON(CARDINAL)", self.window_icon_property(dialog.id))
            close_window(self.rig.env()["DISPLAY"], dialog.id)
            self.wait_for(lambda: not self.rig.windows(name=DIALOG), what="the dialog to close")
        with self.subTest(entry="About"):
            self.app.choose_tray_entry("About")
            about = self.wait_for(lambda: self.rig.windows(name=ABOUT), what="the About window")[0]
            self.assertEqual(self.main_window(), [])
            self.assertIn("_NET_WM_ICON(CARDINAL)", self.window_icon_property(about.id))
            close_window(self.rig.env()["DISPLAY"], about.id)
            self.wait_for(lambda: not self.rig.windows(name=ABOUT),
                          what="the About window to close")
        with self.subTest(entry="Show"):
            self.app.choose_tray_entry("Show")
            self.wait_shown()
            self.wait_for(lambda: not self.icon(), what="the icon to go")
            self.rig.xdotool("windowminimize", str(self.main_window()[0].id))
            self.wait_in_tray()
        with self.subTest(entry="Quit"):
            self.app.choose_tray_entry("Quit")
            self.assert_ends_cleanly(app)

    def test_quit_removes_the_icon_and_writes_the_file_and_the_entry(self):
        self.alert_file.parent.mkdir(parents=True, exist_ok=True)
        self.alert_file.write_bytes(SAVED_ALERT)
        app = self.start()
        self.alert_file.unlink()
        self.entry.unlink()
        self.app.choose_tray_entry("Quit")
        self.assert_ends_cleanly(app)
        self.assertEqual(self.alert_file.read_bytes(), SAVED_ALERT)
        self.assertIn("Name=Melquist's Chimora", self.entry.read_text())

    def test_minimize_to_systray_then_a_double_click_at_once(self):
        self.start()
        self.double_click_icon()
        for _ in range(3):
            main = self.wait_shown()
            self.app.choose_close_entry(main, "Minimize to Systray")
            self.wait_in_tray()
            self.double_click_icon()
            self.wait_shown()
            self.wait_for(lambda: not self.icon(), what="the icon to go")

    def test_window_manager_minimise_sends_the_window_to_the_tray(self):
        self.start()
        for _ in range(3):
            self.double_click_icon()
            main = self.wait_shown()
            self.rig.xdotool("windowminimize", str(main.id))
            self.wait_in_tray()

    def test_signals_unload_like_quit(self):
        self.alert_file.parent.mkdir(parents=True, exist_ok=True)
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=number.name):
                self.alert_file.write_bytes(SAVED_ALERT)
                # Started the way a desktop starts it, whatever this test inherited.
                app = self.start(prefix=("env", "--default-signal"))
                self.alert_file.unlink()
                self.entry.unlink()
                app.send_signal(number)
                self.assert_ends_cleanly(app)
                self.assertEqual(self.alert_file.read_bytes(), SAVED_ALERT)
                self.assertTrue(self.entry.exists())


class XEmbedTrayTest(TrayBehaviour, ChimoraTest):
    TRAY = "tint2"


class TrayerTest(XEmbedTrayTest):
    TRAY = "trayer"


class StatusNotifierTrayTest(TrayBehaviour, ChimoraTest):
    TRAY = "xfce"

    # Installed, the icon is in the icon theme and the host draws it from there at its own
    # size. Sent images only, xfce4-panel scales down the largest one. Installed before the
    # panel starts, which otherwise sees new icon folders only at its next look, 5 s on.
    @classmethod
    def prepare_rig(cls, rig_folder):
        icons = rig_folder / "home" / ".local" / "share" / "icons" / "hicolor"
        for size in (ICONS / "sizes.txt").read_text().split():
            folder = icons / f"{size}x{size}" / "apps"
            folder.mkdir(parents=True, exist_ok=True)
            (folder / "chimora.png").write_bytes((ICONS / f"chimora-{size}.png").read_bytes())

    def item(self):
        items = self.rig.sni_items()
        self.assertEqual(len(items), 1)
        return items[0].split("/", 1)[0], "/" + items[0].split("/", 1)[1]

    def sni_property(self, name):
        service, path = self.item()
        return self.rig.run(["dbus-send", "--session", "--print-reply", f"--dest={service}", path,
                             "org.freedesktop.DBus.Properties.Get",
                             "string:org.kde.StatusNotifierItem", f"string:{name}"],
                            capture_output=True, text=True, check=True).stdout

    def test_item_shows_the_tip_and_hands_the_host_its_menu(self):
        self.start()
        self.assertIn(f'string "{TIP}"', self.sni_property("ToolTip"))
        menu_path = re.search(r'object path "(.*)"', self.sni_property("Menu")).group(1)
        service, _ = self.item()
        layout = self.rig.run(["dbus-send", "--session", "--print-reply", f"--dest={service}",
                               menu_path, "com.canonical.dbusmenu.GetLayout", "int32:0",
                               "int32:-1", "array:string:label"],
                              capture_output=True, text=True, check=True).stdout
        labels = re.findall(r'string "label"\s+variant\s+string "(.*)"', layout)
        self.assertEqual(labels, list(TRAY_MENU))

    def test_installed_icon_is_drawn_crisp(self):
        self.start()
        self.assertIn('string "chimora"', self.sni_property("IconName"))
        # The panel's icon size in this rig is 22.
        worst, _, _ = drawn(self.rig, self.icon(), ICONS / "chimora-22.png", 22)
        # Drawn 1:1 from the theme; on a busy machine the panel's edge pixels were seen to
        # differ by up to 9 of 255, while an image scaled down from a larger one differs far more.
        self.assertLessEqual(worst, 16)


class NoTrayTest(ChimoraTest):
    TRAY = None

    def test_without_a_tray_the_window_is_on_screen(self):
        with Rig("none") as rig:
            log = rig.dir / "logs" / "chimora-no-tray.log"
            with log.open("wb") as out:
                app = rig.spawn([CHIMORA], stdout=out, stderr=subprocess.STDOUT)
            try:
                main = rig.wait_for(lambda: rig.windows(name=MAIN), timeout=20,
                                    what="the main window")[0]
            except TimeoutError as error:
                # Seen once in a while on a loaded machine and not yet explained: say what the
                # program and its windows were doing.
                windows = rig.run(["xwininfo", "-root", "-tree"], capture_output=True,
                                  text=True).stdout
                states = [rig.run(["xprop", "-id", w, "WM_STATE", "_NET_WM_STATE"],
                                  capture_output=True, text=True).stdout
                          + re.findall(r"Map State: \w+", rig.run(
                              ["xwininfo", "-id", w], capture_output=True, text=True).stdout)[0]
                          for w in re.findall(r"^\s+(0x[0-9a-f]+) \"Chimora\.\.\.\"", windows,
                                              re.M)]
                raise AssertionError(
                    f"{error}; chimora {'running' if app.poll() is None else app.returncode}, "
                    f"its windows' states: {states}, its output: "
                    f"{log.read_text(errors='replace')[-2000:]}") from error
            self.assertEqual((main.width, main.height), WINDOWS["main"][2:])
            # Closed from the window manager, it stays: it is the only way in.
            close_window(rig.env()["DISPLAY"], main.id)
            self.assert_stays(lambda: rig.windows(name=MAIN), 1, what="the main window")
            app.terminate()
            self.assertEqual(app.wait(10), 0)


TINT2RC = """\
rounded = 0
border_width = 0
background_color = #303030 100
panel_items = S
panel_position = bottom right horizontal
panel_size = 100% {panel}
panel_padding = 0 0 0
panel_background_id = 1
systray_padding = 0 0 0
systray_icon_size = {size}
"""


class XEmbedIconTest(ChimoraTest):
    """The XEmbed icon drawn by Chimora itself, at the size the tray asks for."""

    # One rig, with a tint2 of its own for each size.
    TRAY = None

    def test_icon_is_the_image_drawn_for_the_tray_size(self):
        # The tray's icon size in device pixels, and Qt's scale factor: the image drawn for
        # that many pixels must show, untouched.
        cases = [(16, 1), (22, 1), (24, 1), (32, 1), (48, 1), (24, 2), (48, 2)]
        with Rig("none") as rig:
            for size, scale in cases:
                with self.subTest(size=size, scale=scale):
                    rc = rig.dir / f"tint2-{size}.rc"
                    rc.write_text(TINT2RC.format(panel=size + 8, size=size))
                    tint2 = rig.spawn(["tint2", "-c", str(rc)])
                    rig.wait_for(lambda: rig.selection_owner("_NET_SYSTEM_TRAY_S0"), timeout=10,
                                 what="tint2's tray")
                    app = rig.spawn([CHIMORA], env_extra={"QT_SCALE_FACTOR": str(scale)})
                    icon = rig.wait_for(lambda: rig.tray_icon_windows("chimora"), timeout=20,
                                        what="the tray icon")[0]
                    found = drawn(rig, icon, ICONS / f"chimora-{size}.png", size,
                                  background="#303030")
                    app.terminate()
                    app.wait(10)
                    tint2.terminate()
                    tint2.wait(10)
                    rig.wait_for(lambda: not rig.selection_owner("_NET_SYSTEM_TRAY_S0"),
                                 timeout=10, what="tint2 to go")
                    self.assertEqual((icon.width, icon.height), (size, size))
                    worst, x, y = found
                    self.assertEqual((x, y), (0, 0))
                    self.assertLessEqual(worst, 2)


if __name__ == "__main__":
    unittest.main()
