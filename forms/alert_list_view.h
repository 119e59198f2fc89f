#pragma once

#include <QListWidget>

#include "store/alert_list.h"

namespace chimora {

// The main window's list box `List1`: one line per pending alert, as the table writes them and
// marked when the alert repeats, drawn by alert_line_delegate; one line may be selected.
class alert_list_view : public QListWidget, public alert_list {
    Q_OBJECT
  public:
    explicit alert_list_view(QWidget* parent = nullptr);

    void clear_lines() override;
    void add_line(const QString& line, const QString& repeat) override;
    int selected_index() const override;
};

}  // namespace chimora
