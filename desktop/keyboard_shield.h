#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace chimora {

// Keeps every keystroke away from one window and the widgets in it, shortcuts included, until
// the user clicks the window; the mouse works throughout. For a compositor that gives a newly
// shown window the keyboard whatever the window asks, so that typing meant for another program
// cannot press its buttons; a click says the user has come to the window. So does the window
// becoming active where a focus_keeper keeps the compositor from activating new windows.
class keyboard_shield : public QObject {
    Q_OBJECT
  public:
    // Lives as long as the window, which owns it.
    explicit keyboard_shield(QWidget& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> window_;
};

}  // namespace chimora
