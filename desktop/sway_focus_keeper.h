#pragma once

#include <QList>
#include <QPointer>

#include "desktop/focus_keeper.h"
#include "desktop/sway_ipc.h"

class QWindow;

namespace chimora {

// sway gives every new window the keyboard, whatever the window asks (through XWayland too),
// and leaves a window that asks for it later marked urgent. So the keeper tells sway itself, over
// its control socket: before a window that must not take the keyboard is mapped, a no_focus rule
// for exactly that window (this program, its title); and for a window the user asked for, a
// focus command once sway has it. A rule stays with sway until it reloads its configuration;
// one is sent before every such map, so a reload loses nothing.
//
// sway stacks such windows in the order they happen to be mapped, and never tells the X server
// of XWayland windows that were not focused: the X server then sends a click on the reminder to
// the main window beneath it. So once such a window is mapped, the keeper focuses each of them
// in the order they were shown, and then the window that had the keyboard, all in one message:
// sway carries it out before it reads the next key.
class sway_focus_keeper : public focus_keeper {
    Q_OBJECT
  public:
    explicit sway_focus_keeper(sway_ipc ipc = sway_ipc());

    // The rule sent for a window: of process pid, with its app_id (natively) or X class
    // (through XWayland) and its title, each matched whole.
    static QByteArray no_focus_rule(qint64 pid, bool x11, const QString& name,
                                    const QString& title);
    // The container id in sway's tree of the window of process pid that is X window x11_id
    // (through XWayland) or is native and has this title; -1 if there is none.
    static qint64 find_window(const QJsonDocument& tree, qint64 pid, quint64 x11_id,
                              const QString& title);
    // The commands that stack the containers kept, first at the bottom, and give the keyboard
    // back to the one that has it in tree; empty when none has it.
    static QByteArray stacking_commands(const QJsonDocument& tree, const QList<qint64>& kept);

  protected:
    void keep_keyboard_from(QWidget& window) override;
    void hand_keyboard(QWidget& window) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class once_mapped { focus, stack };
    // Does what is asked once sway has window; tries again a little later a few times if it
    // has not yet.
    void when_mapped(QWindow* window, once_mapped action, int tries_left);
    void tell(const QByteArray& command);

    sway_ipc ipc_;
    bool x11_;
    // The windows shown without activation, in the order they were last shown.
    QList<QPointer<QWindow>> kept_;
};

}  // namespace chimora
