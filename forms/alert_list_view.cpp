/*
 * Shows the alert lines and turns a double-click, a key press or the context menu's entry into
 * edit_requested with the line's row. The menu entry works on the current row, so the context menu
 * handler makes its line current before the menu opens. Rows count from 0, and no signal goes out
 * without a line to edit.
 */
#include "forms/alert_list_view.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "forms/alert_line_delegate.h"
#include "forms/controls.h"
#include "forms/repeat_texts.h"

namespace chimora {

alert_list_view::alert_list_view(QWidget* parent)
    : QListWidget(parent), List1_mnu(new QMenu(this)) {
    setObjectName(QStringLiteral("List1"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAccessibleName(tr("Pending alerts"));
    setItemDelegate(new alert_line_delegate(this));
    List1_mnu->setObjectName(QStringLiteral("List1_mnu"));
    connect(make_menu_entry(List1_mnu, "edit_alert_mnu", tr("Edit Alert...")), &QAction::triggered,
            this, [this] {
                // The row is read when the entry is chosen, not when the menu opens; in a list
                // emptied meanwhile it is -1 and nothing is emitted.
                if (currentRow() >= 0) {
                    emit edit_requested(currentRow());
                }
            });
}

void alert_list_view::clear_lines() {
    clear();
}

void alert_list_view::add_line(const QString& line, const QString& repeat) {
    // The repeat mark becomes part of the item's text, so that text can differ from the line
    // passed in.
    addItem(line + repeat_texts::line_mark(repeat));
}

int alert_list_view::selected_index() const {
    // Asks for the selection, not currentRow(), because a list can have a current line while none
    // is selected.
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void alert_list_view::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier && selected_index() >= 0) {
        event->accept();
        emit edit_requested(selected_index());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void alert_list_view::contextMenuEvent(QContextMenuEvent* event) {
    // On a line under the pointer, or, from the keyboard's menu key, on the selected one.
    QListWidgetItem* item = event->reason() == QContextMenuEvent::Mouse
                                ? itemAt(event->pos())
                                : (selected_index() >= 0 ? this->item(selected_index()) : nullptr);
    if (!item) {
        return;
    }
    setCurrentItem(item);
    // A request from the keyboard opens the menu at the middle of the line. visualItemRect counts
    // from the viewport, so the viewport does the mapping to the screen.
    const QPoint at = event->reason() == QContextMenuEvent::Mouse
                          ? event->globalPos()
                          : viewport()->mapToGlobal(visualItemRect(item).center());
    List1_mnu->popup(at);
}

void alert_list_view::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        // itemAt gives null in the blank space below the last line, so a double-click there asks
        // for nothing.
        if (QListWidgetItem* item = itemAt(event->position().toPoint())) {
            emit edit_requested(row(item));
        }
    }
}

}  // namespace chimora
