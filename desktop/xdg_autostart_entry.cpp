#include "desktop/xdg_autostart_entry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "store/home_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include "store/regular_file.h"

namespace chimora {

namespace {
constexpr qint64 entry_cap = 64 * 1024;
}  // namespace

std::unique_ptr<autostart_entry> autostart_entry::for_this_desktop() {
    return std::make_unique<xdg_autostart_entry>();
}

// applicationFilePath() needs the QCoreApplication object, so build this only after the
// application exists.
xdg_autostart_entry::xdg_autostart_entry()
    : xdg_autostart_entry(
          home_folders::config_home() + QStringLiteral("/autostart/chimora.desktop"),
          QCoreApplication::applicationFilePath(), QStringLiteral(CHIMORA_INSTALLED_PROGRAM)) {}

xdg_autostart_entry::xdg_autostart_entry(QString entry_path, QString executable, QString installed)
    : path_(std::move(entry_path)),
      executable_(std::move(executable)),
      installed_(std::move(installed)) {}

result<> xdg_autostart_entry::is_trusted_program(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty()) {
        return failure{path + QStringLiteral(" does not exist")};
    }
    // The file first, then each folder up to the root.
    for (QString step = canonical;; step = QFileInfo(step).path()) {
        struct stat st {};
        if (::lstat(QFile::encodeName(step).constData(), &st) != 0) {
            return failure{step + QStringLiteral(" cannot be looked at")};
        }
        if (st.st_uid != ::geteuid() && st.st_uid != 0) {
            return failure{step + QStringLiteral(" belongs to another user")};
        }
        if (st.st_mode & (S_IWGRP | S_IWOTH)) {
            return failure{step + QStringLiteral(" can be written by others")};
        }
        if (step == QStringLiteral("/")) {
            return {};
        }
    }
}

bool xdg_autostart_entry::is_switched_off(const QByteArray& entry) {
    bool in_entry_group = false;
    for (const QByteArray& raw : entry.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            // Each group header sets the flag anew, so the same keys under another group, such as
            // an action's, do not count.
            in_entry_group = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!in_entry_group || equals < 0) {
            continue;
        }
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        // The match is exact, case included, and the first one decides: a later Hidden=false does
        // not undo it.
        if ((key == "Hidden" && value == "true") ||
            (key == "X-GNOME-Autostart-enabled" && value == "false")) {
            return true;
        }
    }
    return false;
}

QString xdg_autostart_entry::string_value(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case u'\\':
                out += QStringLiteral("\\\\");
                break;
            case u'\n':
                out += QStringLiteral("\\n");
                break;
            case u'\t':
                out += QStringLiteral("\\t");
                break;
            case u'\r':
                out += QStringLiteral("\\r");
                break;
            default:
                out += c;
        }
    }
    // A leading blank would be trimmed by readers.
    if (out.startsWith(u' ')) {
        // Only the first blank needs this; those after it are no longer leading.
        out.replace(0, 1, QStringLiteral("\\s"));
    }
    return out;
}

QString xdg_autostart_entry::exec_value(const QString& executable) {
    QString quoted;
    for (const QChar c : executable) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            quoted += u'\\';
        }
        // A single % would start a field code in Exec, so a literal one is doubled.
        if (c == u'%') {
            quoted += u'%';
        }
        quoted += c;
    }
    // Quoting comes first because a reader undoes the string escapes before it splits the command.
    // The file /a$b becomes "/a\$b" and then "/a\\$b"; a backslash in the path ends up as four.
    return string_value(u'"' + quoted + u'"');
}

QByteArray xdg_autostart_entry::contents(const QString& executable) const {
    QString text = QStringLiteral(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Melquist's Chimora\n"
        "Comment=Desktop reminders\n");
    text += QStringLiteral("Exec=") + exec_value(executable) + u'\n';
    // TryExec is a plain path, not a command line, so it gets neither quotes nor doubled % signs.
    text += QStringLiteral("TryExec=") + string_value(executable) + u'\n';
    text += QStringLiteral(
        "Icon=chimora\n"
        "Terminal=false\n"
        "X-GNOME-Autostart-enabled=true\n");
    return text.toUtf8();
}

result<> xdg_autostart_entry::write() {
    // An entry is a few hundred bytes; anything else in its place is not the user's entry,
    // and is left alone.
    const regular_file::contents current = regular_file::read(path_, entry_cap);
    if (current.result == regular_file::outcome::refused) {
        return failure{path_ + QStringLiteral(": ") + current.error};
    }
    if (current.result == regular_file::outcome::read && is_switched_off(current.bytes)) {
        return {};
    }
    QString program = executable_;
    if (const result<> trusted = is_trusted_program(program); !trusted) {
        if (installed_.isEmpty() || !is_trusted_program(installed_)) {
            qWarning("chimora: the autostart entry %s is left as it is: %s", qUtf8Printable(path_),
                     qUtf8Printable(trusted.error()));
            return {};
        }
        qWarning("chimora: the autostart entry names %s, not the running program: %s",
                 qUtf8Printable(installed_), qUtf8Printable(trusted.error()));
        program = installed_;
    }
    const QByteArray bytes = contents(program);
    // Usually the entry is there already as it would be written: replacing it (with the
    // commit's flush to disk) would only cost the start a millisecond.
    if (current.result == regular_file::outcome::read && current.bytes == bytes) {
        return {};
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const QString why = path_ + QStringLiteral(": ") + file.errorString();
        file.cancelWriting();
        return failure{why};
    }
    return {};
}

}  // namespace chimora
