/*
 * Writes small scripts into the folder and has KWin load and start them over D-Bus. One script
 * turns the keyboard back from windows with the held titles and is replaced whenever a title joins
 * them; the other gives the keyboard to one window and is replaced at each request. loaded_
 * records the scripts KWin has taken, so that they can be replaced and, in the destructor,
 * removed. The D-Bus calls block, which keeps unloading, loading and starting in order.
 */
#include "desktop/kwin_focus_keeper.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QWidget>

namespace chimora {

namespace {

const QString kwin = QStringLiteral("org.kde.KWin");
const QString scripting_path = QStringLiteral("/Scripting");
const QString scripting = QStringLiteral("org.kde.kwin.Scripting");
// The longest wait for one call. Replacing a script makes three of them in a row, so a slow KWin
// can hold the calling thread for up to 6000 ms.
constexpr int answer_ms = 2000;

// The process id keeps the scripts and files of two running copies apart.
QString keeping_name() {
    return QStringLiteral("chimora-keeping-%1").arg(QCoreApplication::applicationPid());
}

QString giving_name() {
    return QStringLiteral("chimora-giving-%1").arg(QCoreApplication::applicationPid());
}

// A value as JavaScript reads it.
QString literal(const QStringList& texts) {
    // A JSON array is a JavaScript array literal too, with quotes and backslashes in the titles
    // escaped: the title a"b becomes ["a\"b"].
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
}

}  // namespace

kwin_focus_keeper::kwin_focus_keeper(const QDBusConnection& bus, QString folder)
    : focus_keeper(false), bus_(bus), folder_(std::move(folder)) {}

kwin_focus_keeper::~kwin_focus_keeper() {
    // unload takes the name off the list before it calls KWin, so the loop ends even when KWin
    // does not answer.
    while (!loaded_.isEmpty()) {
        unload(loaded_.first());
    }
}

bool kwin_focus_keeper::in_session(const QDBusConnection& bus) {
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(kwin);
}

QString kwin_focus_keeper::keeping_script(qint64 pid, const QStringList& titles) {
    // With window A active, a new window N that KWin activates makes before = A and active = N;
    // clientAdded then finds N active and gives the keyboard back to A. A removed window is
    // forgotten, so that it is not activated later. The titles are filled in after the pid, so a
    // %1 inside a title stays as it is.
    return QStringLiteral(
               "(function () {\n"
               "    var pid = %1, titles = %2;\n"
               "    var active = workspace.activeClient, before = null;\n"
               // KWin takes the keyboard from one window (null active) before it hands it on.
               "    workspace.clientActivated.connect(function (c) {\n"
               "        if (c && c !== active) { before = active; active = c; }\n"
               "    });\n"
               "    workspace.clientRemoved.connect(function (c) {\n"
               "        if (c === before) before = null;\n"
               "        if (c === active) active = null;\n"
               "    });\n"
               "    workspace.clientAdded.connect(function (c) {\n"
               "        if (c.pid !== pid || titles.indexOf(c.caption) < 0) return;\n"
               "        c.keepAbove = true;\n"
               "        if (workspace.activeClient === c && before) {\n"
               "            workspace.activeClient = before;\n"
               "        }\n"
               "    });\n"
               "})();\n")
        .arg(pid)
        .arg(literal(titles));
}

QString kwin_focus_keeper::giving_script(qint64 pid, const QString& title) {
    // Windows KWin already has are tried first; the handler for later ones is connected only when
    // none matched, and disconnects itself after its first match. literal gives an array even for
    // a single title, hence the [0].
    return QStringLiteral(
               "(function () {\n"
               "    var pid = %1, title = %2[0];\n"
               "    function give(c) {\n"
               "        if (c.pid !== pid || c.caption !== title) return false;\n"
               "        workspace.activeClient = c;\n"
               "        return true;\n"
               "    }\n"
               "    var list = workspace.clientList();\n"
               "    for (var i = 0; i < list.length; i++) {\n"
               "        if (give(list[i])) return;\n"
               "    }\n"
               "    var later = function (c) {\n"
               "        if (give(c)) workspace.clientAdded.disconnect(later);\n"
               "    };\n"
               "    workspace.clientAdded.connect(later);\n"
               "})();\n")
        .arg(pid)
        .arg(literal({title}));
}

void kwin_focus_keeper::keep_keyboard_from(QWidget& window) {
    const QString title = window.windowTitle();
    // The running script already covers this title, and titles stay held as long as the keeper
    // lives. The window needs its final title before this call, since the script compares captions
    // exactly.
    if (held_titles_.contains(title)) {
        return;
    }
    held_titles_.append(title);
    load(keeping_name(), keeping_script(QCoreApplication::applicationPid(), held_titles_));
}

void kwin_focus_keeper::hand_keyboard(QWidget& window) {
    load(giving_name(), giving_script(QCoreApplication::applicationPid(), window.windowTitle()));
}

bool kwin_focus_keeper::load(const QString& name, const QString& text) {
    // KWin refuses to load a second script under a name it still has, so the old one goes first.
    unload(name);
    const QString path = folder_ + u'/' + name + QStringLiteral(".js");
    QSaveFile file(path);
    // QSaveFile puts the file in place only at commit, so KWin does not get to read half a script.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        qWarning("chimora: cannot write %s for KWin", qUtf8Printable(path));
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kwin, scripting_path, scripting,
                                                       QStringLiteral("loadScript"));
    call << path << name;
    const QDBusMessage loaded = bus_.call(call, QDBus::Block, answer_ms);
    // KWin answers with the script's number, negative when it refuses; an error or a timeout is no
    // ReplyMessage at all.
    if (loaded.type() != QDBusMessage::ReplyMessage || loaded.arguments().value(0).toInt() < 0) {
        qWarning("chimora: KWin did not load %s: %s", qUtf8Printable(path),
                 qUtf8Printable(loaded.errorMessage()));
        return false;
    }
    // Listed before the start, so that the script is unloaded later even if the start goes
    // unanswered.
    loaded_.append(name);
    bus_.call(
        QDBusMessage::createMethodCall(kwin, scripting_path, scripting, QStringLiteral("start")),
        QDBus::Block, answer_ms);
    return true;
}

// The name is taken by value because the destructor passes loaded_.first(): a reference would
// dangle once removeOne has dropped that element, and the name is still needed for the call.
void kwin_focus_keeper::unload(QString name) {
    if (!loaded_.removeOne(name)) {
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kwin, scripting_path, scripting,
                                                       QStringLiteral("unloadScript"));
    call << name;
    bus_.call(call, QDBus::Block, answer_ms);
}

}  // namespace chimora
