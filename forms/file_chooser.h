#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace chimora {

// The modal file-open dialog: any file, no filter. Tests put a hook in place of the dialog.
class file_chooser {
  public:
    using hook = std::function<QString(QWidget* parent, const QString& title)>;

    // The full path of the chosen file; empty when the user cancels.
    static QString choose(QWidget* parent, const QString& title);
    static void set_hook(hook h);

  private:
    static hook& current_hook();
};

}  // namespace chimora
