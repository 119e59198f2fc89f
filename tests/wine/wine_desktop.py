"""chimora.exe in Wine's own desktop, on a private X display (tests/e2e/rig.py, no tray host):
a private Wine prefix with the virtual desktop switched on, so that Wine's taskbar and its
notification area exist.

    with WineDesktop() as desk:
        desk.write_alert_file(data)
        app = desk.start_chimora()
        icon = desk.wait_for(desk.tray_icon, what="the tray icon")
        desk.click(*icon.centre, button=3)

Windows inside Wine's desktop are no X windows: window_list.exe (EnumWindows) reports them, in
desktop pixels; the tray icon is found by its pixels in the taskbar. Needs WINEPATH (the Qt and
mingw runtime folders), CHIMORA_EXE and CHIMORA_WINDOW_LIST.
"""

import os
import subprocess
import sys
from pathlib import Path
from typing import NamedTuple

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))

from chimora_driver import TRAY_MENU, Rect  # noqa: E402
from rig import Rig, end_process  # noqa: E402

WINE_PREFIX_SH = Path(__file__).resolve().parents[2] / "scripts" / "wine_prefix.sh"
CHIMORA_EXE = os.environ.get("CHIMORA_EXE", "chimora.exe")
WINDOW_LIST = os.environ.get("CHIMORA_WINDOW_LIST", "window_list.exe")
DESKTOP = (800, 600)
# Wine's taskbar: the bottom 20 pixels; its notification area grows from the right end.
TASKBAR_HEIGHT = 20
TRAY_WIDTH = 120
RUN_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run"
MACHINE_RUN_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Run"
RUN_VALUE = "Melquist's Chimora"


class WinWindow(NamedTuple):
    title: str
    cls: str
    frame: Rect
    client: Rect


def windows_path(path):
    """The path as Windows programs in the prefix see a Unix path: on drive Z:."""
    return "Z:" + str(path).replace("/", "\\")


class WineDesktop:
    def __init__(self, runtime_path=True, user=None):
        """runtime_path=False: programs find no DLL through WINEPATH, only beside themselves.
        user: a ScratchUser (tests/e2e/chimora_driver.py) whose prefix, in its home, this is;
        every Wine program then runs as that user."""
        self.rig = Rig(tray="none")
        self.prefix = None
        self.runtime_path = runtime_path
        self.user = user
        self._alert_file = None
        self._drive_c_closed = False

    def __enter__(self):
        self.rig.start()
        try:
            self.prefix = (self.user.home if self.user else self.rig.dir) / "wine"
            self._prefix_sh("start", "QT_FORCE_STDERR_LOGGING=1")
            self._prefix_sh("desktop", f"{DESKTOP[0]}x{DESKTOP[1]}")
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        try:
            if self.prefix is not None:
                if self._drive_c_closed:
                    (self.prefix / "drive_c").chmod(0o755)
                self._prefix_sh("stop")
        finally:
            self.rig.stop()

    def close_drive_c(self, earlier_alert_file):
        """Puts the first version's alert file in the root of drive C, then closes that root
        to the prefix's user, as C:\\ is closed to a standard user of Windows: a folder of
        mode 0555 (its owner, unless root, cannot write into it either)."""
        self.earlier_alert_file.write_bytes(earlier_alert_file)
        self.earlier_alert_file.chmod(0o644)
        (self.prefix / "drive_c").chmod(0o555)
        self._drive_c_closed = True
        writable = self.rig.run(self.as_user(["test", "-w", str(self.prefix / "drive_c")]))
        if writable.returncode == 0:
            raise RuntimeError("the prefix's user can still write into drive_c")

    def give(self, path):
        """Hands path and all it holds to the prefix's user, who may then remove it."""
        if self.user:
            for folder, dirs, files in os.walk(path):
                self.user.own(Path(folder), *(Path(folder) / name for name in dirs + files))

    def as_user(self, args):
        return [*self.user.prefix, *args] if self.user else list(args)

    def _prefix_sh(self, *args):
        done = self.rig.run(self.as_user([str(WINE_PREFIX_SH), args[0], str(self.prefix),
                                          *args[1:]]),
                            env_extra=self.env(), capture_output=True, text=True, timeout=120)
        if done.returncode != 0:
            raise RuntimeError(f"wine_prefix.sh {args[0]} failed: {done.stderr}")

    def env(self):
        # Wine takes the ANSI code page from the Unix locale: this one gives 1252.
        env = {"WINEPREFIX": str(self.prefix), "WINEDEBUG": "-all", "LC_ALL": "C.UTF-8"}
        if self.user:
            env.update(self.user.env)
        if not self.runtime_path:
            env["WINEPATH"] = ""
        return env

    def unix_path(self, windows):
        return Path(self.rig.run(self.as_user(["winepath", "-u", windows]), env_extra=self.env(),
                                 capture_output=True, text=True, check=True,
                                 timeout=60).stdout.strip())

    def variable(self, name):
        """A variable of the Windows environment in the prefix."""
        return self.wine("cmd", "/c", f"echo %{name}%").stdout.strip()

    def folder(self, variable):
        """The Unix path of the folder a variable of the prefix's environment names."""
        return self.unix_path(self.variable(variable))

    @property
    def alert_file(self):
        """The user's alert file, in the roaming folder."""
        if self._alert_file is None:
            self._alert_file = self.folder("APPDATA") / "Chimora" / "chimora.ini"
        return self._alert_file

    @property
    def earlier_alert_file(self):
        """Where the first version kept the alert file for everyone."""
        return self.prefix / "drive_c" / "chimora.ini"

    def spawn(self, args, **kw):
        return self.rig.spawn(self.as_user(["wine", *args]), env_extra=self.env(), **kw)

    def wine(self, *args):
        return self.rig.run(self.as_user(["wine", *args]), env_extra=self.env(),
                            capture_output=True, text=True, timeout=60)

    def start_chimora(self, program=CHIMORA_EXE):
        return self.spawn([str(program)])

    @staticmethod
    def end(child):
        end_process(child)

    def wait_for(self, predicate, timeout=20.0, what=None):
        return self.rig.wait_for(predicate, timeout=timeout, what=what)

    def windows(self):
        """The visible top-level windows in Wine's desktop."""
        out = self.wine(WINDOW_LIST).stdout
        found = []
        for line in out.splitlines():
            title, cls, frame, client = line.split("\t")
            found.append(WinWindow(title, cls, Rect(*map(int, frame.split())),
                                   Rect(*map(int, client.split()))))
        return found

    def window(self, title):
        """The visible window with this title, or None."""
        return next((w for w in self.windows() if w.title == title), None)

    def run_value(self, key=RUN_KEY):
        """The data of the autostart value (the user's, or under key), or None."""
        out = self.wine("reg", "query", key, "/v", RUN_VALUE).stdout
        for line in out.splitlines():
            name, _, data = line.strip().partition("    REG_SZ    ")
            if name == RUN_VALUE:
                return data
        return None

    def _desktop_x_window(self):
        found = self.rig.windows(name=r"^Default - Wine desktop$")
        if not found:
            raise RuntimeError("Wine's desktop window is not on the X display")
        return found[0]

    def _grab(self, output):
        desk = self._desktop_x_window()
        return self.rig.run(["import", "-window", "root", "-crop",
                             f"{desk.width}x{desk.height}+{desk.x}+{desk.y}", "-depth", "8",
                             output], capture_output=True, check=True).stdout

    def pixels(self):
        """Wine's desktop as rows of (r, g, b) tuples."""
        raw = self._grab("rgb:-")
        width = DESKTOP[0]
        return [[tuple(raw[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
                for y in range(len(raw) // (3 * width))]

    def screenshot(self, path):
        self._grab(str(path))

    def shot(self, name):
        """A screenshot into the folder CHIMORA_WINE_SHOTS names, when it is set."""
        folder = os.environ.get("CHIMORA_WINE_SHOTS")
        if folder:
            Path(folder).mkdir(parents=True, exist_ok=True)
            self.screenshot(Path(folder) / f"{name}.png")

    def tray_icon(self):
        """The box of pixels in the taskbar's notification area that differ from the taskbar
        itself, or None when the area is empty, the taskbar hidden or the desktop not open."""
        if not self.rig.windows(name=r"^Default - Wine desktop$"):
            return None
        rows = self.pixels()
        top = DESKTOP[1] - TASKBAR_HEIGHT
        background = rows[top + TASKBAR_HEIGHT // 2][DESKTOP[0] // 2]
        marked = [(x, y) for y in range(top + 1, DESKTOP[1] - 1)
                  for x in range(DESKTOP[0] - TRAY_WIDTH, DESKTOP[0] - 1)
                  if rows[y][x] != background]
        if len(marked) < 20:
            return None
        xs = [x for x, _ in marked]
        ys = [y for _, y in marked]
        return Rect(min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)

    def tray_menu(self, entry):
        """Opens the tray menu with the right button and clicks entry."""
        icon = self.tray_icon()
        self.click(*icon.centre, button=3)
        menu = self.wait_for(lambda: next((w for w in self.windows() if "Popup" in w.cls), None),
                             what="the tray menu")
        step = menu.client.height / len(TRAY_MENU)
        self.click(menu.client.x + menu.client.width // 2,
                   int(menu.client.y + step * (TRAY_MENU.index(entry) + 0.5)))

    def click(self, x, y, button=1, repeat=1):
        """Clicks at (x, y) in Wine's desktop."""
        desk = self._desktop_x_window()
        self.rig.xdotool("mousemove", str(desk.x + x), str(desk.y + y), "click", "--repeat",
                         str(repeat), "--delay", "80", str(button))


def wait_exit(child, timeout=20):
    try:
        return child.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        return None
