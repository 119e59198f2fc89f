"""The Windows packages (cpack -B packages in the build folder; CHIMORA_PACKAGES names it):
the zip unpacked and the installer run silently, each program started once under Wine with no
runtime folder on its path, so that everything it loads has to come with it. It docks in the
tray and registers its own place, quoted: both places hold a blank.
"""

import os
import shutil
import unittest
import zipfile
from pathlib import Path

from wine_desktop import WineDesktop, wait_exit

from chimora_driver import ChimoraTest

PACKAGES = Path(os.environ.get("CHIMORA_PACKAGES", "packages"))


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
        self.desk = WineDesktop(runtime_path=False).__enter__()
        self.addCleanup(self.desk.__exit__)

    def started_once(self, exe, windows_exe):
        """Starts exe, waits for it in the tray with its Run value, and ends it."""
        app = self.desk.start_chimora(exe)
        try:
            self.desk.wait_for(self.desk.tray_icon, what="the tray icon")
            self.desk.wait_for(lambda: self.desk.run_value() == f'"{windows_exe}"',
                               what=f"the Run value to name {windows_exe}")
            self.assertIsNone(app.poll())
        finally:
            self.desk.end(app)

    def test_the_unpacked_zip_runs(self):
        place = self.desk.prefix / "drive_c" / "Chimora unpacked"
        with zipfile.ZipFile(package("chimora-*-win64.zip")) as archive:
            archive.extractall(place)
        top = next(place.iterdir())
        self.started_once(top / "bin" / "chimora.exe",
                          rf"C:\Chimora unpacked\{top.name}\bin\chimora.exe")

    @unittest.skipUnless(shutil.which("makensis"), "no makensis, so no installer was made")
    def test_the_installed_program_runs(self):
        installer = self.desk.spawn([str(package("chimora-*-win64.exe")), "/S"])
        self.assertEqual(wait_exit(installer, timeout=60), 0)
        exe = self.desk.prefix / "drive_c" / "Program Files" / "Chimora" / "bin" / "chimora.exe"
        self.desk.wait_for(exe.exists, what="the installed program")
        self.started_once(exe, r"C:\Program Files\Chimora\bin\chimora.exe")


if __name__ == "__main__":
    unittest.main()
