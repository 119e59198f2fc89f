#pragma once

#include <QDBusConnection>
#include <QStringList>

#include "desktop/focus_keeper.h"

namespace chimora {

// KWin on Wayland activates every new window of a program, and keeps none above the others that
// asks it natively. So the keeper hands KWin a script of its own over D-Bus: a new window of
// this program with the title of one shown without activation is kept above, and the window
// that was active before it is made active again, in the same turn of KWin's loop, so no key
// goes astray. A window the user asks for is made active by a short script once KWin has it.
// The scripts live in a folder only this user can enter and are unloaded with the keeper.
class kwin_focus_keeper : public focus_keeper {
    Q_OBJECT
  public:
    // folder: where the scripts are written (private).
    kwin_focus_keeper(const QDBusConnection& bus, QString folder);
    ~kwin_focus_keeper() override;

    // Whether KWin's scripting answers on the bus.
    static bool in_session(const QDBusConnection& bus);

    // The script that keeps the keyboard from new windows of process pid with these titles.
    static QString keeping_script(qint64 pid, const QStringList& titles);
    // The script that makes the window of process pid with this title active, now or when
    // KWin has it.
    static QString giving_script(qint64 pid, const QString& title);

  protected:
    void keep_keyboard_from(QWidget& window) override;
    void hand_keyboard(QWidget& window) override;

  private:
    // Replaces the script called name with this text; false when KWin would not run it.
    bool load(const QString& name, const QString& text);
    void unload(QString name);

    QDBusConnection bus_;
    QString folder_;
    QStringList held_titles_;
    QStringList loaded_;
};

}  // namespace chimora
