"""The Windows packages (cpack -B packages in the build folder; CHIMORA_PACKAGES names it) in the
hands of an ordinary user: under root the Wine prefix belongs to a scratch user, and either way
the root of its drive C is closed to that user, as C:\\ is to a standard user of Windows. The
first version's alert file lies there, and its logon value in HKEY_LOCAL_MACHINE.

Each program starts with no runtime folder on its path, so that everything it loads has to come
with it. The unpacked zip reads the old alerts into the user's roaming folder, says so once,
keeps an alert added there over a restart and registers its own place under HKEY_CURRENT_USER,
quoted (the place holds a blank). The installer installs and uninstalls silently, for the user
alone, without elevation.
"""

import os
import shutil
import unittest
import zipfile
from pathlib import Path

from wine_desktop import MACHINE_RUN_KEY, RUN_VALUE, WineDesktop, wait_exit

from chimora_driver import ChimoraTest, records

PACKAGES = Path(os.environ.get("CHIMORA_PACKAGES", "packages"))
EARLIER = records([("Pay rent", "01-01-2099", "9:00:00 AM", r"C:\Music\bell.wav")])
ADDED = ("Call the dentist", "01-02-2099", "2:30:00 PM", "")
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Chimora"
# Chimora's message boxes have this caption.
MESSAGE = "chimora"


def package(pattern):
    found = sorted(PACKAGES.glob(pattern))
    if not found:
        raise AssertionError(f"no {pattern} in {PACKAGES}: run cpack -B packages first")
    return found[0]


class WinePackageTest(ChimoraTest):
    # Wine's desktop stands for the rig.
    TRAY = None

    def setUp(self):
        super().setUp()
        user = self.scratch_user() if os.geteuid() == 0 else None
        self.desk = WineDesktop(runtime_path=False, user=user).__enter__()
        self.addCleanup(self.desk.__exit__)
        self.desk.close_drive_c(EARLIER)
        # Wine lets anyone write HKEY_LOCAL_MACHINE: the value goes, as for an administrator.
        self.desk.wine("reg", "add", MACHINE_RUN_KEY, "/v", RUN_VALUE, "/d", r"C:\Chimora.exe",
                       "/f")

    def start(self, exe, windows_exe):
        """Starts exe and waits for it in the tray with its Run value."""
        app = self.desk.start_chimora(exe)
        self.addCleanup(self.desk.end, app)
        self.desk.wait_for(self.desk.tray_icon, what="the tray icon")
        self.desk.wait_for(lambda: self.desk.run_value() == f'"{windows_exe}"',
                           what=f"the Run value to name {windows_exe}")
        return app

    def quit(self, app):
        self.desk.tray_menu("Quit")
        self.assertEqual(wait_exit(app), 0)

    def read_in(self):
        """The earlier file's alerts, read into the roaming folder at the first start; the user
        is told, and the earlier file and its logon value are no longer where they were."""
        self.desk.wait_for(lambda: self.desk.alert_file.is_file(), what="the new alert file")
        self.assertEqual(self.desk.alert_file.read_bytes(), EARLIER)
        self.desk.wait_for(lambda: self.desk.window(MESSAGE), what="the message of the read-in")
        self.desk.shot("read-in")
        self.assertEqual(self.desk.earlier_alert_file.read_bytes(), EARLIER)
        self.assertIsNone(self.desk.run_value(MACHINE_RUN_KEY))

    def test_the_unpacked_zip_keeps_the_users_alerts(self):
        profile = self.desk.variable("USERPROFILE")
        place = self.desk.unix_path(profile) / "Chimora unpacked"
        with zipfile.ZipFile(package("chimora-*-win64.zip")) as archive:
            archive.extractall(place)
        self.desk.give(place)
        top = next(place.iterdir())
        exe = top / "bin" / "chimora.exe"
        windows_exe = rf"{profile}\Chimora unpacked\{top.name}\bin\chimora.exe"

        app = self.start(exe, windows_exe)
        self.read_in()
        # An alert added in an editor that writes LF line ends: Chimora reads the edit and at
        # Quit saves it back in the file's own CR LF, where C:\ would not have let it write.
        self.desk.alert_file.write_bytes(
            (EARLIER + records([ADDED])).replace(b"\r\n", b"\n"))
        self.quit(app)
        self.assertEqual(self.desk.alert_file.read_bytes(), EARLIER + records([ADDED]))

        # The earlier file is never read again, even when it changes.
        self.desk.earlier_alert_file.write_bytes(records([("Not again", "01-03-2099",
                                                           "1:00:00 PM", "")]))
        app = self.start(exe, windows_exe)
        self.assert_stays(lambda: not self.desk.window(MESSAGE), 2, what="no message")
        self.quit(app)
        self.assertEqual(self.desk.alert_file.read_bytes(), EARLIER + records([ADDED]))

    @unittest.skipUnless(shutil.which("makensis"), "no makensis, so no installer was made")
    def test_the_installer_is_for_the_user_alone(self):
        installer = self.desk.spawn([str(package("chimora-*-win64.exe")), "/S"])
        self.assertEqual(wait_exit(installer, timeout=60), 0)
        folder = self.desk.variable("LOCALAPPDATA") + r"\Programs\Chimora"
        windows_exe = folder + r"\bin\chimora.exe"
        exe = self.desk.unix_path(windows_exe)
        self.desk.wait_for(exe.exists, what="the installed program")
        shortcut = (self.desk.folder("APPDATA") / "Microsoft" / "Windows" / "Start Menu"
                    / "Programs" / f"{RUN_VALUE}.lnk")
        self.assertTrue(shortcut.is_file())
        entry = self.desk.wine("reg", "query", UNINSTALL_KEY, "/v", "UninstallString").stdout
        self.assertIn(rf'"{folder}\Uninstall.exe"', entry)

        app = self.start(exe, windows_exe)
        self.read_in()
        self.quit(app)

        uninstaller = self.desk.spawn([str(self.desk.unix_path(folder + r"\Uninstall.exe")),
                                       "/S"])
        self.assertEqual(wait_exit(uninstaller, timeout=60), 0)
        # It goes on from a copy of itself in the temp folder.
        self.desk.wait_for(lambda: not self.desk.unix_path(folder).exists(), timeout=60,
                           what="the program's folder to go")
        self.assertIsNone(self.desk.run_value())
        self.assertFalse(shortcut.exists())
        self.assertNotIn("UninstallString",
                         self.desk.wine("reg", "query", UNINSTALL_KEY).stdout)
        # The alerts are the user's, not the program's.
        self.assertEqual(self.desk.alert_file.read_bytes(), EARLIER)


if __name__ == "__main__":
    unittest.main()
