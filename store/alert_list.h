#pragma once

#include <QString>

namespace chimora {

// What the alert table needs of the main window's list box `List1`.
class alert_list {
  public:
    virtual ~alert_list() = default;
    virtual void clear_lines() = 0;
    // repeat: the alert's repeat rule word, empty for one that fires once.
    virtual void add_line(const QString& line, const QString& repeat) = 0;
    // -1 when no line is selected.
    virtual int selected_index() const = 0;
};

}  // namespace chimora
