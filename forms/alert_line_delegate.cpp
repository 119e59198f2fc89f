/*
 * Shortens the option's text after the base class has filled it from the model; done earlier, the
 * cut would be overwritten.
 */
#include "forms/alert_line_delegate.h"

#include "store/shown_text.h"

namespace chimora {

void alert_line_delegate::initStyleOption(QStyleOptionViewItem* option,
                                          const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = shown_text(option->text);
}

}  // namespace chimora
