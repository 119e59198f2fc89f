#include "windows/controls.h"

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
    // Without this Qt would guess the format, and text that looks like markup would be rendered as
    // such.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    label->setAccessibleName(text);
    return label;
}

QAction* make_menu_entry(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

}  // namespace chimora
