#pragma once

#include <QListWidget>

#include "store/alert_list.h"

class QMenu;

namespace chimora {

// The main window's list box `List1`: one line per pending alert, as the table writes them and
// marked when the alert repeats, drawn by alert_line_delegate; one line may be selected. A line
// is opened for editing by a double-click, by Return, or from its context menu.
class alert_list_view : public QListWidget, public alert_list {
    Q_OBJECT
  public:
    explicit alert_list_view(QWidget* parent = nullptr);

    void clear_lines() override;
    void add_line(const QString& line, const QString& repeat) override;
    int selected_index() const override;

    // The list's context menu: "Edit Alert...".
    QMenu* List1_mnu;

  signals:
    // The user asked to edit the alert of line `line`.
    void edit_requested(int line);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace chimora
