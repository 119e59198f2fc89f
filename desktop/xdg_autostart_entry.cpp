#include "desktop/xdg_autostart_entry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "store/home_folders.h"

namespace chimora {

std::unique_ptr<autostart_entry> autostart_entry::for_this_desktop() {
    return std::make_unique<xdg_autostart_entry>();
}

xdg_autostart_entry::xdg_autostart_entry()
    : xdg_autostart_entry(
          home_folders::config_home() + QStringLiteral("/autostart/chimora.desktop"),
          QCoreApplication::applicationFilePath()) {}

xdg_autostart_entry::xdg_autostart_entry(QString entry_path, QString executable)
    : path_(std::move(entry_path)), executable_(std::move(executable)) {}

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
        if (c == u'%') {
            quoted += u'%';
        }
        quoted += c;
    }
    return string_value(u'"' + quoted + u'"');
}

QByteArray xdg_autostart_entry::contents() const {
    QString text = QStringLiteral(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Melquist's Chimora\n"
        "Comment=Desktop reminders\n");
    text += QStringLiteral("Exec=") + exec_value(executable_) + u'\n';
    text += QStringLiteral("TryExec=") + string_value(executable_) + u'\n';
    text += QStringLiteral(
        "Icon=chimora\n"
        "Terminal=false\n"
        "X-GNOME-Autostart-enabled=true\n");
    return text.toUtf8();
}

void xdg_autostart_entry::write() {
    const QByteArray bytes = contents();
    // Usually the entry is there already as it would be written: replacing it (with the
    // commit's flush to disk) would only cost the start a millisecond.
    QFile current(path_);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes) {
        return;
    }
    current.close();
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return;
    }
    file.commit();
}

}  // namespace chimora
