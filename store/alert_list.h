#pragma once

#include <QString>

namespace chimora {

// What the alert table needs of the main window's list box `List1`.
class alert_list {
  public:
    virtual ~alert_list() = default;
    virtual void clear_lines() = 0;
    virtual void add_line(const QString& line) = 0;
    // -1 when no line is selected.
    virtual int selected_index() const = 0;
};

}  // namespace chimora
