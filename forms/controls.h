#pragma once

#include <QRect>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

namespace chimora {

// A push button at its laid-out place. It never presses itself on Enter (no window of the
// program has a default button); its accessible name is the caption without the access-key mark.
QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, QRect place);

// A plain-text label at its laid-out place, named for screen readers by its text.
QLabel* make_label(QWidget* parent, const char* name, const QString& text, QRect place);

// A label laid out narrower than its text (a longer language, a wider stand-in font) grows to the
// right as far as the text needs, up to `right`, the first column it must leave free.
void widen_to_text(QLabel* label, int right);

// A menu entry at the end of menu, named so that tests and the end-to-end driver find it.
QAction* make_menu_entry(QMenu* menu, const char* name, const QString& caption);

// place moved in just far enough to lie within room; one larger than room keeps its top left
// corner in sight.
QRect kept_within(QRect place, const QRect& room);

}  // namespace chimora
