#pragma once

#include <QList>
#include <QString>

#include "store/alert_list.h"

namespace chimora {

// The lines of `List1` while the main window has no list box yet: a start into the tray makes
// none until the window is first shown. The lines written until then are handed to the list box
// when it comes, and every line after goes straight to it.
class alert_lines : public alert_list {
  public:
    void clear_lines() override;
    void add_line(const QString& line, const QString& repeat) override;
    // -1 while there is no list box: nothing can be selected.
    int selected_index() const override;

    // From now on the lines are list's; it receives those held so far.
    void show_in(alert_list& list);

  private:
    struct held_line {
        QString text;
        QString repeat;
    };
    QList<held_line> held_;
    alert_list* list_ = nullptr;
};

}  // namespace chimora
