/*
 * Shared helpers for windows with fixed layouts: they make named widgets and menu entries, and fit
 * labels and rectangles into the space there is.
 */
#include "forms/controls.h"

#include <algorithm>

#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace chimora {

QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    return button;
}

QLabel* make_label(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    label->setAccessibleName(text);
    return label;
}

void widen_to_text(QLabel* label, int right) {
    // The label's own width less its contents width is what its frame and margins take. With text
    // 100 wide in a label of 80 whose contents are 76, wanted is 104.
    const int wanted = label->fontMetrics().horizontalAdvance(label->text()) + label->width() -
                       label->contentsRect().width();
    if (wanted > label->width()) {
        label->resize(std::min(wanted, right - label->x()), label->height());
    }
}

QAction* make_menu_entry(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

QRect kept_within(QRect place, const QRect& room) {
    // Left and top come last so that they win. In a room spanning 0 to 99, a place 150 wide first
    // moves to left -50, then back to 0.
    place.moveRight(std::min(place.right(), room.right()));
    place.moveBottom(std::min(place.bottom(), room.bottom()));
    place.moveLeft(std::max(place.left(), room.left()));
    place.moveTop(std::max(place.top(), room.top()));
    return place;
}

}  // namespace chimora
