#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace chimora {

// The program's only kind of message: OK only, no icon, caption "chimora". Tests put a hook in
// place of the modal box.
class message_box {
  public:
    using hook = std::function<void(QWidget* parent, const QString& text)>;

    // Modal: returns when the user has closed it.
    static void show(QWidget* parent, const QString& text);
    // Opens the box and returns at once, for messages raised while alerts are being fired.
    static void notify(QWidget* parent, const QString& text);
    static void set_hook(hook h);

  private:
    static hook& current_hook();
};

}  // namespace chimora
