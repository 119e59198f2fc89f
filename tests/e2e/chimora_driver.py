"""The real chimora on a Rig, as the fault tests drive it: its alert file, its windows, the
add-alert dialog, the Delete Alert button, and a probe that it still answers.

    with Rig("tint2") as rig:
        app = Chimora(rig, faketime="2026-12-20 09:00:00")
        app.write_file([("Dentist", "12-21-2026", "11:30:00 AM", "")])
        app.start()
        main = app.answers()            # the running one came on screen
        app.delete_alert(main, clicks=2)
        app.kill()
"""

import os
import random
import signal
import subprocess
import sys
import time
from pathlib import Path

import Xlib.error
from Xlib import X
from Xlib import display as xdisplay
from Xlib.protocol import event as xevent

CHIMORA = os.environ.get("CHIMORA_BIN", "chimora")
MAIN = r"^Chimora\.\.\.$"
DIALOG = r"^Add Alert\.\.\.$"
REMINDER = r"^Chimora reminder$"
# The program's message boxes have the caption "chimora".
MESSAGE = r"^chimora$"

# Centre of the main window's Delete Alert button, in pixels (its layout in twips / 15).
DELETE_ALERT_AT = ((2453 + 1335 // 2) // 15, (3120 + 375 // 2) // 15)
# and of the reminder's Close button.
REMINDER_CLOSE_AT = ((1793 + 1335 // 2) // 15, (1665 + 315 // 2) // 15)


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
    def __init__(self, rig, faketime=None, timestamp_file=None, env_extra=None, prefix=()):
        """prefix: a command that runs chimora, e.g. one that changes the user."""
        self.rig = rig
        self.command = [*prefix, CHIMORA]
        self.env_extra = dict(env_extra or {})
        if faketime:
            self.env_extra.update(rig.faketime_env(faketime, timestamp_file=timestamp_file))
        data_home = Path(self.env_extra.get("XDG_DATA_HOME") or rig.env()["XDG_DATA_HOME"])
        self.folder = data_home / "chimora"
        self.path = self.folder / "chimora.ini"
        self.process = None
        self.icon = None
        self.runs = 0
        self.log = None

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
                      if p.name not in ("chimora.ini", "chimora.ini.lock"))

    def start(self, tray=True, timeout=30):
        """Starts chimora; with tray, waits for its icon in the tray. A test whose alerts fire
        at once does not wait for it: the first fire takes the icon away again."""
        self.runs += 1
        self.log = self.rig.dir / "logs" / f"chimora-run-{self.runs}.log"
        with self.log.open("wb") as log:
            self.process = self.rig.spawn(self.command, env_extra=self.env_extra, stdout=log,
                                          stderr=subprocess.STDOUT)
        if tray:
            self.icon = self.rig.wait_for(self._docked_icon, timeout=timeout,
                                          what="the tray icon")
        self.alive()
        return self.process

    def _docked_icon(self):
        self.alive()
        # Qt marks every window of the program for XEmbed; the docked one is the small one.
        icons = [w for w in self.rig.tray_icon_windows("chimora") if w.height <= 64]
        return icons[0] if icons else None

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

    def delete_alert(self, main, clicks=1, delay_ms=100):
        x, y = DELETE_ALERT_AT
        self.rig.xdotool("mousemove", str(main.x + x), str(main.y + y),
                         "click", "--repeat", str(clicks), "--delay", str(delay_ms), "1")

    def close_reminder(self, window):
        """Clicks the reminder's Close button and waits for it to go."""
        x, y = REMINDER_CLOSE_AT
        self.rig.xdotool("mousemove", str(window.x + x), str(window.y + y), "click", "1")
        self.rig.wait_for(lambda: window.id not in {w.id for w in self.windows(REMINDER)},
                          timeout=10, what="the reminder to close")

    def tray_menu_entry(self, row):
        """Opens the tray menu with the right button and clicks its entry number row (from 0):
        Add Alert, Show, Quit, About."""
        before = {w.id for w in self.rig.windows(cls="^chimora$")}
        self.rig.xdotool("mousemove", *map(str, self.icon.centre), "click", "3")
        menu = self.rig.wait_for(
            lambda: [w for w in self.rig.windows(cls="^chimora$") if w.id not in before],
            timeout=10, what="the tray menu")[0]
        # Entries of a Qt menu are about 22 pixels high, under a thin margin.
        self.rig.xdotool("mousemove", str(menu.x + menu.width // 2),
                         str(menu.y + 12 + 22 * row), "click", "1")

    def dismiss(self, box):
        """Presses the default button (OK) of a message box."""
        self.rig.xdotool("windowactivate", "--sync", str(box.id))
        self.rig.xdotool("key", "Return")
        self.rig.wait_for(lambda: box.id not in {w.id for w in self.windows(MESSAGE)},
                          timeout=10, what="the message box to close")

    def fill_add_dialog(self, name, hour):
        """Opens the add-alert dialog from the tray menu, types the name and the hour and
        leaves the rest (today, the present minute and second, the marker) as they are."""
        self.tray_menu_entry(0)
        dialog = self.rig.wait_for(lambda: self.rig.windows(name=DIALOG), timeout=10,
                                   what="the Add Alert window")[0]
        self.rig.wait_for(lambda: self.rig.xdotool("getactivewindow").strip() == str(dialog.id),
                          timeout=10, what="the Add Alert window to take the keyboard")
        self.rig.xdotool("type", "--delay", "10", name)
        # Tab order: name, music, Add Alert, Cancel, calendar, hours; Tab selects the field.
        self.rig.xdotool("key", "--delay", "20", *["Tab"] * 5)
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

