/*
 * Cuts the chosen entry to the width of the closed box's edit field, both for painting and for
 * deciding whether a tooltip is needed.
 */
#include "forms/elided_combo_box.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace chimora {

elided_combo_box::elided_combo_box(QWidget* parent) : QComboBox(parent) {
    // An empty tooltip shows nothing, so only an entry that was cut gets one.
    connect(this, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { setToolTip(shown_text() == text ? QString() : text); });
}

QString elided_combo_box::shown_text() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Text that fits comes back unchanged, which the tooltip's comparison relies on.
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, field.width());
}

void elided_combo_box::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Replaced only in this local option: currentText() stays whole for callers.
    option.currentText = shown_text();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void elided_combo_box::showPopup() {
    // As wide as the longest entry, even where the box is narrower.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth() + 8);
    // The minimum width is set first, so the list opens with it.
    QComboBox::showPopup();
}

}  // namespace chimora
