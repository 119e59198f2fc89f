#include "forms/alert_list_view.h"

#include "forms/alert_line_delegate.h"
#include "forms/repeat_texts.h"

namespace chimora {

alert_list_view::alert_list_view(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("List1"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAccessibleName(QStringLiteral("Pending alerts"));
    setItemDelegate(new alert_line_delegate(this));
}

void alert_list_view::clear_lines() {
    clear();
}

void alert_list_view::add_line(const QString& line, const QString& repeat) {
    addItem(line + repeat_texts::line_mark(repeat));
}

int alert_list_view::selected_index() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

}  // namespace chimora
