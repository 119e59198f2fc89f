"""Chimora as a screen reader sees it: every window read and worked through AT-SPI.

The rig's session bus gets its own accessibility bus (at-spi-bus-launcher), switched on the
way a desktop does for a screen reader (org.a11y.Status), and this process is the AT-SPI client
(python3-pyatspi).
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import CLOSE_MENU, TRAY_MENU, Accessibility, ChimoraTest  # noqa: E402

ALERTS = (b"Dentist\r\n12-21-2026\r\n11:30:00 AM\r\n\r\n"
          b"Call Anna\r\n01-05-2027\r\n6:15:00 PM\r\n\r\n"
          b"Feed the cat\r\n12-20-2026\r\n2:00:00 PM\r\n\r\n")
LINES = ["Alert about: Dentist On: 12-21-2026 At:11:30:00 AM",
         "Alert about: Call Anna On: 01-05-2027 At:6:15:00 PM"]
# "Feed the cat" comes due 5 s after the start and leaves the other two in the list.
START = "2026-12-20 13:59:55"

# Imported once the rig's accessibility bus is up.
pyatspi = None


def children(acc):
    # A window that closes meanwhile leaves a gap.
    found = (acc.getChildAtIndex(i) for i in range(acc.childCount))
    return [child for child in found if child is not None]


def descendants(acc):
    for child in children(acc):
        yield child
        yield from descendants(child)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def find(parent, role, name):
    """The showing descendant of parent with this role and name, or None."""
    for acc in descendants(parent):
        if acc.getRole() == role and acc.name == name and showing(acc):
            return acc
    return None


def place(acc, window):
    """acc's role with its ancestors up to window, e.g. "text in combo box ' 2'"."""
    steps = [acc.getRoleName()]
    while (acc := acc.parent) is not None and acc != window:
        steps.append(f"{acc.getRoleName()} {acc.name!r}")
    return " in ".join(steps)


def press(acc):
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


def text_of(acc):
    return acc.queryText().getText(0, -1)


def combo_text(combo):
    """The editable field inside an editable combo box."""
    return next(c for c in children(combo) if c.getRole() == pyatspi.ROLE_TEXT)


def combo_value(combo):
    return text_of(combo_text(combo))


# What a user must be able to name: every showing control of these roles.
CONTROL_ROLE_NAMES = ("PUSH_BUTTON", "TOGGLE_BUTTON", "CHECK_BOX", "RADIO_BUTTON",
                      "COMBO_BOX", "TEXT", "PASSWORD_TEXT", "SPIN_BUTTON", "SLIDER", "LIST",
                      "TABLE", "TREE", "MENU_ITEM", "CHECK_MENU_ITEM", "PAGE_TAB")
CONTROL_ROLES = set()

# Window name -> the controls it must have: (role, name). A combo box also counts as named
# when its edit field carries the name, since on Linux Qt gives the box its value as name.
EXPECTED = {
    "Chimora...": [("PUSH_BUTTON", "Add Alert"), ("PUSH_BUTTON", "Delete Alert"),
                   ("PUSH_BUTTON", "Close"), ("PUSH_BUTTON", "About"), ("LIST", None)],
    "Add Alert...": [("TEXT", "Alert About"), ("TABLE", None), ("COMBO_BOX", "Hours"),
                     ("COMBO_BOX", "Minutes"), ("COMBO_BOX", "Seconds"), ("COMBO_BOX", "AM/PM"),
                     ("CHECK_BOX", None), ("PUSH_BUTTON", "Add Alert"),
                     ("PUSH_BUTTON", "Cancel")],
    "About Chimora": [("PUSH_BUTTON", "Close")],
    # Qt on Linux names a combo box without an edit field by its value; the description says
    # what it is for.
    "Chimora reminder": [("PUSH_BUTTON", "Close"), ("PUSH_BUTTON", "Snooze"),
                         ("COMBO_BOX", "Snooze length")],
}
MENUS = {"tray menu": list(TRAY_MENU), "Close menu": list(CLOSE_MENU)}


class ScreenReaderTest(ChimoraTest):
    """Chimora started with ALERTS on a rig with a screen reader's bus, and the waits that deliver
    its events; ENV: the environment chimora starts in besides the rig's."""
    SHARED_RIG = True
    ENV = {}

    @classmethod
    def setUpClass(cls):
        global pyatspi, CONTROL_ROLES
        super().setUpClass()
        cls.accessibility = Accessibility(cls.rig)
        pyatspi = cls.accessibility.pyatspi
        CONTROL_ROLES = {getattr(pyatspi, f"ROLE_{r}") for r in CONTROL_ROLE_NAMES}
        cls.popups = []
        pyatspi.Registry.registerEventListener(cls._on_showing, "object:state-changed:showing")

    @classmethod
    def _on_showing(cls, event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_POPUP_MENU:
            cls.popups.append(event.source)

    def setUp(self):
        super().setUp()
        self.program = self.chimora(faketime=START, env_extra=self.ENV)
        self.program.write_file(ALERTS)
        self.program.start(tray=False)
        self.app = self.wait(lambda: self.accessibility.application(self.program.process.pid),
                             what="Chimora on the accessibility bus")

    def wait(self, predicate, timeout=15, what=None):
        """Like wait_for, delivering AT-SPI events meanwhile."""
        def pumped():
            self.accessibility.pump()
            return predicate()
        return self.wait_for(pumped, timeout=timeout, what=what)

    def window(self, name):
        """The showing top-level window of Chimora with this name, waited for."""
        def found():
            return next((w for w in children(self.app) if w.name == name and showing(w)), None)
        return self.wait(found, what=f"the window {name!r}")

    def gone(self, name):
        self.wait(lambda: not any(w.name == name and showing(w) for w in children(self.app)),
                  what=f"the window {name!r} to close")

    def fired(self):
        """The reminder of "Feed the cat" and the main window it brings back from the tray."""
        reminder = self.window("Chimora reminder")
        return reminder, self.window("Chimora...")

    def popup_after(self, act):
        """The popup menu that act opens."""
        before = len(self.popups)
        act()
        return self.wait(lambda: len(self.popups) > before and self.popups[-1],
                         what="a popup menu")

    def line_names(self, main):
        """The lines of List1, the main window's one list."""
        box = next(a for a in children(main) if a.getRole() == pyatspi.ROLE_LIST)
        return [item.name for item in children(box)]


class AccessibilityTest(ScreenReaderTest):
    def test_every_control_has_a_name(self):
        missing = []
        # The tray menu first: the icon leaves the tray while the main window is shown.
        self.program.wait_for_icon(timeout=15)
        tray_menu = self.popup_after(self.program.open_tray_menu)
        menus = {"tray menu": [item.name for item in children(tray_menu)]}
        self.rig.xdotool("key", "Escape")

        _, main = self.fired()
        press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Add Alert"))
        press(find(main, pyatspi.ROLE_PUSH_BUTTON, "About"))
        for name, expected in EXPECTED.items():
            window = self.window(name)
            for acc in descendants(window):
                if acc.getRole() in CONTROL_ROLES and showing(acc) and not acc.name.strip():
                    missing.append(f"{name}: unnamed {place(acc, window)}")
            for role, wanted in expected:
                if not self._has_control(window, getattr(pyatspi, f"ROLE_{role}"), wanted):
                    missing.append(f"{name}: no {role.lower()} named "
                                   f"{wanted if wanted else '(any name)'!r}")

        close_menu = self.popup_after(
            lambda: press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Close")))
        menus["Close menu"] = [item.name for item in children(close_menu)]
        for menu_name, items in menus.items():
            if items != MENUS[menu_name]:
                missing.append(f"{menu_name}: items {items}, expected {MENUS[menu_name]}")
        if missing:
            self.fail("accessible names missing or wrong:\n" + "\n".join(missing))

    def _has_control(self, window, role, wanted):
        for acc in descendants(window):
            if acc.getRole() != role or not showing(acc):
                continue
            names = {acc.name}
            if role == pyatspi.ROLE_COMBO_BOX:
                field = next((c for c in children(acc) if c.getRole() == pyatspi.ROLE_TEXT), None)
                names.add(field.name if field else acc.description)
            if (wanted is None and any(n.strip() for n in names)) or wanted in names:
                return True
        return False

    def test_reads_alerts_reminder_and_dialog(self):
        reminder, main = self.fired()
        label = next(a for a in children(reminder) if a.getRole() == pyatspi.ROLE_LABEL)
        self.assertEqual(label.name, "Feed the cat")
        # The fired alert has left the list.
        self.assertEqual(self.line_names(main), LINES)

        press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Add Alert"))
        dialog = self.window("Add Alert...")
        controls = [a for a in descendants(dialog) if showing(a)]
        name_field = next(a for a in controls if a.getRole() == pyatspi.ROLE_TEXT)
        self.assertEqual(text_of(name_field), "")
        self.wait(lambda: name_field.getState().contains(pyatspi.STATE_FOCUSED),
                  what="focus in the alert's text")
        # The boxes show the moment the dialog opened, just after 2 PM.
        combos = [a for a in children(dialog) if a.getRole() == pyatspi.ROLE_COMBO_BOX]
        editable = [any(c.getRole() == pyatspi.ROLE_TEXT for c in children(combo))
                    for combo in combos]
        values = [combo_value(c) for c, typed in zip(combos, editable) if typed]
        # Repeat is a plain list: read by its value, and described by what it sets.
        plain = [c for c, typed in zip(combos, editable) if not typed]
        self.assertEqual([(c.name, c.description) for c in plain], [("Never", "Repeat")])
        self.assertEqual(len(values), 4)
        self.assertEqual(values[0], " 2")
        self.assertRegex(values[1], r"^ [01]$")
        self.assertRegex(values[2], r"^ \d{1,2}$")
        self.assertEqual(values[3], "PM")
        check_box = next(a for a in controls if a.getRole() == pyatspi.ROLE_CHECK_BOX)
        self.assertFalse(check_box.getState().contains(pyatspi.STATE_CHECKED))
        labels = [a.name for a in children(dialog)
                  if a.getRole() == pyatspi.ROLE_LABEL and showing(a)]
        self.assertEqual(labels, ["Alert About:", "Time (HH:MM:SS):", "Play music..."])
        buttons = [a.name for a in children(dialog) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        self.assertEqual(buttons, ["Add Alert", "Cancel"])
        # The calendar's header reads the month of the clock.
        self.assertIsNotNone(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "December"))
        self.assertIsNotNone(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "2026"))

    def test_add_delete_and_close_pressed_through_the_interface(self):
        reminder, main = self.fired()
        press(find(reminder, pyatspi.ROLE_PUSH_BUTTON, "Close"))
        self.gone("Chimora reminder")

        press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Add Alert"))
        dialog = self.window("Add Alert...")
        name_field = next(a for a in descendants(dialog)
                          if a.getRole() == pyatspi.ROLE_TEXT and showing(a))
        name_field.queryEditableText().setTextContents("Water the plants")
        hours = next(a for a in children(dialog) if a.getRole() == pyatspi.ROLE_COMBO_BOX)
        combo_text(hours).queryEditableText().setTextContents("5")
        press(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Add Alert"))
        self.gone("Add Alert...")
        lines = self.wait(lambda: len(self.line_names(main)) == 3 and self.line_names(main),
                          what="the new alert in the list")
        self.assertEqual(lines[:2], LINES)
        self.assertRegex(lines[2], r"^Alert about: Water the plants On: 12-20-2026 "
                                   r"At:5:0[01]:\d\d PM$")
        self.assertIn(b"Water the plants\r\n12-20-2026\r\n", self.program.file_bytes())

        # Nothing selected: the first alert goes.
        press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Delete Alert"))
        self.wait(lambda: len(self.line_names(main)) == 2, what="an alert to go")
        self.assertEqual(self.line_names(main)[0], LINES[1])
        self.assertNotIn(b"Dentist", self.program.file_bytes())

        menu = self.popup_after(lambda: press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Close")))
        item = next(i for i in children(menu) if i.name == "Minimize to Systray")
        item.queryAction().doAction(0)
        self.gone("Chimora...")
        self.program.wait_for_icon()
        self.assertTrue(self.program.alive())


if __name__ == "__main__":
    unittest.main()
