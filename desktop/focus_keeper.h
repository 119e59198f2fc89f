#pragma once

#include <QObject>
#include <memory>

class QWidget;

namespace chimora {

// Where the keyboard goes as Chimora's windows come and go. The windows say it the way Qt has
// for it: a top-level window shown with Qt::WA_ShowWithoutActivating leaves the keyboard where
// the user is typing, and give_keyboard hands it to a window the user has asked for. Some
// compositors follow neither; a keeper made for the session tells them in their own way. It
// watches every window shown while it lives; give_keyboard goes through the one alive.
class focus_keeper : public QObject {
    Q_OBJECT
  public:
    // The keeper this session's compositor needs, or null where Qt's requests are followed.
    static std::unique_ptr<focus_keeper> for_session();

    // Hands the keyboard to window (shown, or about to be) at the user's request.
    static void give_keyboard(QWidget& window);

    // Whether a keeper is at work that keeps the compositor from handing new windows the
    // keyboard: a window then becomes active only when the user brings it up.
    static bool windows_wait_for_the_user();

    ~focus_keeper() override;

  protected:
    // new_windows_stay_inactive: the compositor, once told, never makes a new window active
    // on its own (where it does, the keeper can only hand the keyboard back afterwards).
    explicit focus_keeper(bool new_windows_stay_inactive);

    // window, a top-level window shown without activation, is about to be mapped.
    virtual void keep_keyboard_from(QWidget& window) = 0;
    // window has asked for the keyboard, after Qt's own request; it may not be mapped yet.
    virtual void hand_keyboard(QWidget& window) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    static focus_keeper* current_;
    bool new_windows_stay_inactive_;
};

}  // namespace chimora
