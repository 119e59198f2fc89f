"""Takes the AppStream screenshot, main.png beside this file, on the headless test desktop.

    /usr/bin/python3 packaging/screenshots/take.py [CHIMORA_BINARY]   (default build/app/chimora)

The main window with three alerts and the add-alert dialog being filled in, on a plain
background, cropped to the two windows.
"""

import subprocess
import sys
import time
from pathlib import Path

here = Path(__file__).resolve().parent
top = here.parents[1]
sys.path.insert(0, str(top / "tests" / "e2e"))
from rig import Rig  # noqa: E402

ALERTS = (b"Dentist\r\n12-21-2026\r\n11:30:00 AM\r\n\r\n"
          b"Call Anna about the concert\r\n12-23-2026\r\n6:15:00 PM\r\n\r\n"
          b"Take the cake out of the oven\r\n12-24-2026\r\n4:45:00 PM\r\n\r\n")
MARGIN = 24


def frame_extents(rig, window):
    """left, right, top, bottom of the frame the window manager drew around window."""
    out = rig.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"],
                  capture_output=True, text=True, check=True).stdout
    if "=" not in out:
        return (0, 0, 0, 0)
    return tuple(int(n) for n in out.split("=")[1].split(","))


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else str(top / "build" / "app" / "chimora")
    with Rig("tint2") as rig:
        data = rig.dir / "home" / ".local" / "share" / "chimora"
        data.mkdir(parents=True)
        (data / "chimora.ini").write_bytes(ALERTS)
        rig.run(["xsetroot", "-solid", "#4a6d8c"], check=True)
        rig.spawn([binary], env_extra=rig.faketime_env("2026-12-20 09:30:00"))
        icon = rig.wait_for(lambda: rig.tray_icon_windows("chimora"), timeout=15)[0]
        rig.xdotool("mousemove", *map(str, icon.centre),
                    "click", "--repeat", "2", "--delay", "80", "1")
        main_window = rig.wait_for(lambda: rig.windows(name="^Chimora\\.\\.\\.$"), timeout=10)[0]
        rig.xdotool("windowmove", str(main_window.id), "60", "160")
        rig.xdotool("mousemove", "0", "0", "key", "alt+a")
        dialog = rig.wait_for(lambda: rig.windows(name="^Add Alert\\.\\.\\.$"), timeout=10)[0]
        rig.xdotool("windowmove", str(dialog.id), "420", "60")
        rig.xdotool("type", "--delay", "30", "Water the plants")
        time.sleep(1)
        shown = [rig.windows(name=name)[0]
                 for name in ("^Chimora\\.\\.\\.$", "^Add Alert\\.\\.\\.$")]
        # The window manager's frame (the dialog's title bar) lies around the client window.
        boxes = []
        for window in shown:
            left, right, above, below = frame_extents(rig, window.id)
            boxes.append((window.x - left, window.y - above,
                          window.x + window.width + right, window.y + window.height + below))
        left = min(b[0] for b in boxes) - MARGIN
        top_edge = min(b[1] for b in boxes) - MARGIN
        right = max(b[2] for b in boxes) + MARGIN
        bottom = max(b[3] for b in boxes) + MARGIN
        whole = rig.dir / "whole.png"
        rig.screenshot(whole)
        subprocess.run(["convert", str(whole), "-crop",
                        f"{right - left}x{bottom - top_edge}+{left}+{top_edge}", "+repage",
                        "-strip", str(here / "main.png")], check=True)
    print(here / "main.png")


if __name__ == "__main__":
    main()
