/*
 * Stops sway from giving chosen new windows the keyboard, and hands it over on request, through
 * commands sent over sway's IPC. A no_focus rule goes out first; work that needs the window's
 * container is noted as a property on its QWindow until an expose event, where the event filter
 * starts it. The window is then looked up in sway's tree, again on a timer while it is absent, and
 * either focused or restacked with the other kept ones.
 */
#include "desktop/sway_focus_keeper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "desktop/session_platform.h"

namespace chimora {

namespace {

// Asked for a window sway has not mapped yet, it is looked for this often, at most this long.
constexpr int retry_ms = 50;
// One look at once and 39 more, each after 50 ms: about 2 seconds, after which the window is given
// up without a message.
constexpr int tries = 40;
const char* const focus_property = "_chimora_keyboard_asked";
const char* const stack_property = "_chimora_to_be_stacked";

// The container that has the keyboard, or -1.
qint64 focused_in(const QJsonObject& node) {
    if (node.value(QLatin1String("focused")).toBool()) {
        return node.value(QLatin1String("id")).toInteger(-1);
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(QLatin1String(children)).toArray()) {
            const qint64 found = focused_in(child.toObject());
            if (found >= 0) {
                return found;
            }
        }
    }
    return -1;
}

// A value matched whole by a criterion: a regular expression inside double quotes, in which
// the escaping leaves no bare quote.
QByteArray whole(const QString& text) {
    return "\"^" + QRegularExpression::escape(text).toUtf8() + "$\"";
}

qint64 find_in(const QJsonObject& node, qint64 pid, quint64 x11_id, const QString& title) {
    if (node.value(QLatin1String("pid")).toInteger() == pid) {
        const bool x11 = node.value(QLatin1String("shell")).toString() == QLatin1String("xwayland");
        // An X11 window is matched by its id, a native one by its exact title; a zero x11_id
        // stands for native. Of native windows that share a title, the first in tree order is
        // taken.
        const bool same =
            x11 ? x11_id != 0 && quint64(node.value(QLatin1String("window")).toInteger()) == x11_id
                : x11_id == 0 && node.value(QLatin1String("name")).toString() == title;
        if (same) {
            return node.value(QLatin1String("id")).toInteger(-1);
        }
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(QLatin1String(children)).toArray()) {
            const qint64 found = find_in(child.toObject(), pid, x11_id, title);
            if (found >= 0) {
                return found;
            }
        }
    }
    return -1;
}

}  // namespace

sway_focus_keeper::sway_focus_keeper(sway_ipc ipc)
    : focus_keeper(true), ipc_(std::move(ipc)), x11_(!on_native_wayland()) {}

QByteArray sway_focus_keeper::no_focus_rule(qint64 pid, bool x11, const QString& name,
                                            const QString& title) {
    return "no_focus [pid=" + QByteArray::number(pid) + (x11 ? " class=" : " app_id=") +
           whole(name) + " title=" + whole(title) + "]";
}

qint64 sway_focus_keeper::find_window(const QJsonDocument& tree, qint64 pid, quint64 x11_id,
                                      const QString& title) {
    return find_in(tree.object(), pid, x11_id, title);
}

void sway_focus_keeper::keep_keyboard_from(QWidget& window) {
    // Natively sway knows the program by its desktop file's name, through XWayland by the X
    // class Qt gives its windows: the application's name.
    const QString name =
        x11_ ? QCoreApplication::applicationName() : QGuiApplication::desktopFileName();
    // The rule acts when sway maps the window, so it has to be sent before that, and it matches
    // the title as it is now.
    tell(no_focus_rule(QCoreApplication::applicationPid(), x11_, name, window.windowTitle()));
    if (QWindow* handle = window.windowHandle()) {
        // Removed first so that a window kept twice has one entry, at the end: the list's order is
        // the order of raising.
        kept_.removeAll(handle);
        kept_.append(handle);
        handle->setProperty(stack_property, true);
    }
}

void sway_focus_keeper::hand_keyboard(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (!handle) {
        return;
    }
    if (handle->isExposed()) {
        when_mapped(handle, once_mapped::focus, tries);
        return;
    }
    // Shown a moment ago: sway maps it once it is drawn. The application's filter sees the
    // window's expose event.
    handle->setProperty(focus_property, true);
}

bool sway_focus_keeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched->isWindowType()) {
        auto* handle = static_cast<QWindow*>(watched);
        for (const auto& [property, action] : {std::pair(stack_property, once_mapped::stack),
                                               std::pair(focus_property, once_mapped::focus)}) {
            if (handle->isExposed() && handle->property(property).toBool()) {
                // Cleared before the work starts, so that later exposes of the same window do not
                // repeat it.
                handle->setProperty(property, false);
                when_mapped(handle, action, tries);
            }
        }
        return false;
    }
    return focus_keeper::eventFilter(watched, event);
}

// Focusing a floating container raises it, so the kept windows are focused in turn, the last
// ending above the others, and the final command returns the keyboard. Kept 7 and 9 with the focus
// at 4 give "[con_id=7] focus; [con_id=9] focus; [con_id=4] focus". With no focused container
// there is nowhere to return the keyboard, so nothing is sent.
QByteArray sway_focus_keeper::stacking_commands(const QJsonDocument& tree,
                                                const QList<qint64>& kept) {
    const qint64 focused = focused_in(tree.object());
    if (focused < 0 || kept.isEmpty()) {
        return {};
    }
    QByteArray commands;
    for (qint64 id : kept) {
        commands += "[con_id=" + QByteArray::number(id) + "] focus; ";
    }
    return commands + "[con_id=" + QByteArray::number(focused) + "] focus";
}

void sway_focus_keeper::when_mapped(QWindow* window, once_mapped action, int tries_left) {
    QString why;
    const QJsonDocument tree = ipc_.tree(&why);
    // An unreadable tree ends the attempt at once; only a missing window is looked for again.
    if (tree.isNull()) {
        qWarning("chimora: cannot ask sway for its windows: %s", qUtf8Printable(why));
        return;
    }
    const qint64 pid = QCoreApplication::applicationPid();
    const auto id_of = [&](QWindow* of) {
        return find_window(tree, pid, x11_ ? quint64(of->winId()) : 0, of->title());
    };
    if (id_of(window) < 0) {
        if (tries_left > 1) {
            // The window may be destroyed during the wait, hence the QPointer; one hidden
            // meanwhile ends the tries.
            QPointer<QWindow> later(window);
            QTimer::singleShot(retry_ms, this, [this, later, action, tries_left] {
                if (later && later->isVisible()) {
                    when_mapped(later, action, tries_left - 1);
                }
            });
        }
        return;
    }
    if (action == once_mapped::focus) {
        tell("[con_id=" + QByteArray::number(id_of(window)) + "] focus");
        return;
    }
    QList<qint64> kept;
    // Entries of destroyed windows have turned null and would be dereferenced below.
    kept_.removeAll(nullptr);
    for (QWindow* shown : std::as_const(kept_)) {
        // Hidden or unmapped windows are skipped but stay in kept_ for a later stacking.
        const qint64 id = shown->isVisible() ? id_of(shown) : -1;
        if (id >= 0) {
            kept.append(id);
        }
    }
    const QByteArray commands = stacking_commands(tree, kept);
    if (!commands.isEmpty()) {
        tell(commands);
    }
}

void sway_focus_keeper::tell(const QByteArray& command) {
    QString why;
    if (!ipc_.run(command, &why)) {
        qWarning("chimora: sway refused \"%s\": %s", command.constData(), qUtf8Printable(why));
    }
}

}  // namespace chimora
