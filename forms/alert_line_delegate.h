#pragma once

#include <QStyledItemDelegate>

namespace chimora {

// Draws List1's lines from their start only (shown_text), so a line of millions of characters
// is measured and painted as quickly as a short one. The lines themselves stay whole.
class alert_line_delegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace chimora
