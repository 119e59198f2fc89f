"""Chimora in German and in Polish, as a user of those languages reads it: the tray menu, the
windows and Qt's own dialogs through the accessibility bus, the calendar's week days, and an
alert file that stays byte for byte what it is in English.

Programs on the rig speak English unless told otherwise; these start Chimora with LANG set.
Screenshots of every window land in the rig's folder, and in $CHIMORA_SCREENSHOTS when set.
"""

import os
import shutil
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import test_accessibility as a11y  # noqa: E402
from chimora_driver import record  # noqa: E402
from test_accessibility import (children, combo_text, combo_value, descendants, find,  # noqa: E402
                                press, showing)

# Of ALERTS, the two that stay after "Feed the cat" has fired.
LEFT = (b"Dentist\r\n12-21-2026\r\n11:30:00 AM\r\n\r\n"
        b"Call Anna\r\n01-05-2027\r\n6:15:00 PM\r\n\r\n")


class LanguageTest(a11y.ScreenReaderTest):
    """One rig for both languages: the accessibility client reaches one bus per process."""
    LOCALES = {"test_in_german": "de_DE.UTF-8", "test_in_polish": "pl_PL.UTF-8"}

    def setUp(self):
        self.ENV = {"LANG": self.LOCALES[self._testMethodName]}
        self.LANGUAGE = self.ENV["LANG"][:2]
        super().setUp()
        self.pyatspi = self.accessibility.pyatspi

    def shoot(self, name):
        shot = self.rig.dir / f"{self.LANGUAGE}-{name}.png"
        self.rig.screenshot(shot)
        if os.environ.get("CHIMORA_SCREENSHOTS"):
            shutil.copy(shot, os.environ["CHIMORA_SCREENSHOTS"])

    def names(self, window, role):
        return [a.name for a in children(window)
                if a.getRole() == getattr(self.pyatspi, f"ROLE_{role}") and showing(a)]

    def menu_after(self, act):
        return [item.name for item in children(self.popup_after(act))]

    def test_in_german(self):
        at = self.pyatspi
        self.program.wait_for_icon(timeout=15)
        self.assertEqual(self.menu_after(self.program.open_tray_menu),
                         ["Erinnerung hinzufügen", "Anzeigen", "Beenden", "Info"])
        self.rig.xdotool("key", "Escape")

        reminder = self.window("Chimora-Erinnerung")
        self.assertEqual(self.names(reminder, "PUSH_BUTTON"), ["Schließen", "Schlummern"])
        combo = next(a for a in children(reminder) if a.getRole() == at.ROLE_COMBO_BOX)
        self.assertEqual(combo.description, "Schlummerdauer")
        self.assertEqual(combo.name, "10 Minuten")
        main = self.window("Chimora...")
        self.shoot("reminder")
        press(find(reminder, at.ROLE_PUSH_BUTTON, "Schließen"))
        self.gone("Chimora-Erinnerung")

        self.assertEqual(self.names(main, "PUSH_BUTTON"),
                         ["Info", "Schließen", "Löschen", "Hinzufügen"])
        self.assertEqual(self.line_names(main),
                         ["Erinnerung an: Dentist Am: 12-21-2026 Um:11:30:00 AM",
                          "Erinnerung an: Call Anna Am: 01-05-2027 Um:6:15:00 PM"])

        press(find(main, at.ROLE_PUSH_BUTTON, "Hinzufügen"))
        dialog = self.window("Erinnerung hinzufügen...")
        self.assertEqual(self.names(dialog, "LABEL"),
                         ["Erinnerung an:", "Zeit (HH:MM:SS):", "Musik..."])
        self.assertEqual(self.names(dialog, "PUSH_BUTTON"), ["Hinzufügen", "Abbrechen"])
        *combos, repeat = [a for a in children(dialog) if a.getRole() == at.ROLE_COMBO_BOX]
        self.assertEqual([combo_text(c).name for c in combos],
                         ["Stunden", "Minuten", "Sekunden", "AM/PM (vormittags/nachmittags)"])
        self.assertEqual((repeat.name, repeat.description), ("Nie", "Wiederholen"))
        # The calendar: its month and its week days in German, the marker still PM.
        self.assertIsNotNone(find(dialog, at.ROLE_PUSH_BUTTON, "Dezember"))
        days = {a.name.rstrip(".") for a in descendants(dialog)}
        self.assertLessEqual({"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"}, days)
        self.assertEqual(combo_value(combos[3]), "PM")
        self.shoot("dialog")

        # Qt's own file chooser speaks German too.
        # A click, as the chooser opens on the box's click and not on a change of its state.
        check_box = next(a for a in descendants(dialog) if a.getRole() == at.ROLE_CHECK_BOX)
        box = check_box.queryComponent().getExtents(at.DESKTOP_COORDS)
        self.rig.xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                         "click", "1")
        chooser = self.window("Musikdatei zum Abspielen wählen")
        self.assertIsNotNone(find(chooser, at.ROLE_PUSH_BUTTON, "Abbrechen"))
        self.assertIsNotNone(find(chooser, at.ROLE_PUSH_BUTTON, "Öffnen"))
        self.shoot("file-chooser")
        press(find(chooser, at.ROLE_PUSH_BUTTON, "Abbrechen"))
        self.gone("Musikdatei zum Abspielen wählen")

        # A time the dialog refuses: its message, and the message box's button.
        name_field = next(a for a in descendants(dialog)
                          if a.getRole() == at.ROLE_TEXT and showing(a))
        name_field.queryEditableText().setTextContents("Miete zahlen")
        combo_text(combos[0]).queryEditableText().setTextContents("25")
        press(find(dialog, at.ROLE_PUSH_BUTTON, "Hinzufügen"))
        box = self.window("chimora")
        self.assertIsNotNone(find(box, at.ROLE_LABEL, "Bitte die Uhrzeit prüfen! ! !"))
        self.shoot("message")
        press(find(box, at.ROLE_PUSH_BUTTON, "OK"))
        self.gone("chimora")

        combo_text(combos[0]).queryEditableText().setTextContents("3")
        minute, second = (combo_value(c).strip().zfill(2) for c in combos[1:3])
        press(find(dialog, at.ROLE_PUSH_BUTTON, "Hinzufügen"))
        self.gone("Erinnerung hinzufügen...")
        # The texts of the file are the English ones, byte for byte.
        written = LEFT + record("Miete zahlen", "12-20-2026", f"3:{minute}:{second} PM")
        self.wait(lambda: self.program.file_bytes() == written, what="the alert in the file")

        self.assertEqual(self.menu_after(lambda: press(find(main, at.ROLE_PUSH_BUTTON,
                                                            "Schließen"))),
                         ["Info", "In den Infobereich minimieren", "Beenden"])
        self.program.pick(["Info", "In den Infobereich minimieren", "Beenden"], "Beenden")
        self.wait_for(lambda: self.program.process.poll() is not None, timeout=15,
                      what="Chimora to end")
        self.assertEqual(self.program.file_bytes(), written)

    def test_in_polish(self):
        at = self.pyatspi
        reminder = self.window("Przypomnienie Chimory")
        self.assertEqual(self.names(reminder, "PUSH_BUTTON"), ["Zamknij", "Drzemka"])
        main = self.window("Chimora...")
        self.shoot("reminder")
        press(find(reminder, at.ROLE_PUSH_BUTTON, "Zamknij"))
        self.gone("Przypomnienie Chimory")
        self.assertEqual(self.names(main, "PUSH_BUTTON"),
                         ["O programie", "Zamknij", "Usuń", "Dodaj"])
        press(find(main, at.ROLE_PUSH_BUTTON, "Dodaj"))
        dialog = self.window("Dodaj przypomnienie...")
        self.assertIsNotNone(find(dialog, at.ROLE_PUSH_BUTTON, "grudzień"))
        self.shoot("dialog")
        press(find(main, at.ROLE_PUSH_BUTTON, "O programie"))
        about = self.window("O programie Chimora")
        self.assertEqual(self.names(about, "LABEL")[:1], ["Autorzy:"])
        self.shoot("about")


if __name__ == "__main__":
    unittest.main()
