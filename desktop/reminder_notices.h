#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QIcon;

class QWidget;

namespace chimora {

// Desktop notifications that stand beside the reminder windows where a window alone may go
// unseen. Each notice offers the user an action that closes its reminder.
class reminder_notices : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // Shows a notice with the alert's text; the number names it in withdraw and close_requested.
    virtual int post(const QString& text) = 0;
    // Takes the notice away, if it is still shown.
    virtual void withdraw(int notice) = 0;

    // A notice that belongs to a reminder window: its close action closes the window, and it
    // goes with the window, however that closes.
    void post_beside(QWidget& reminder, const QString& text);

    // The session's notification service where the build has one, else null; its notices show
    // icon.
    static std::unique_ptr<reminder_notices> for_session(const QIcon& icon);

  signals:
    // The user chose the notice's close action.
    void close_requested(int notice);
};

}  // namespace chimora
