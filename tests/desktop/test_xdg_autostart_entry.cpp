#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "desktop/xdg_autostart_entry.h"

using namespace chimora;

namespace {

// The executable, and the Exec value as it stands in the file.
struct exec_case {
    const char* name;
    const char* executable;
    const char* exec;
};
constexpr exec_case exec_cases[] = {
    {"plain", "/usr/bin/chimora", R"("/usr/bin/chimora")"},
    {"blank", "/opt/my apps/chimora", R"("/opt/my apps/chimora")"},
    {"single quote", "/home/o'neil/chimora", "\"/home/o'neil/chimora\""},
    {"double quote", R"(/tmp/say "hi"/chimora)", R"("/tmp/say \\"hi\\"/chimora")"},
    {"dollar", "/tmp/$HOME/chimora", R"("/tmp/\\$HOME/chimora")"},
    {"backtick", "/tmp/`id`/chimora", R"("/tmp/\\`id\\`/chimora")"},
    {"backslash", R"(/tmp/back\slash/chimora)", R"("/tmp/back\\\\slash/chimora")"},
    {"percent", "/tmp/100%u/chimora", R"("/tmp/100%%u/chimora")"},
    {"shell characters need only the quotes", "/tmp/a;b|c&d<e>f~g*h?i#j(k)/chimora",
     R"("/tmp/a;b|c&d<e>f~g*h?i#j(k)/chimora")"},
    {"tab and newline", "/tmp/a\tb\nc/chimora", R"("/tmp/a\tb\nc/chimora")"},
    {"not ascii", "/home/zoë/chimora", R"("/home/zoë/chimora")"},
    {"all at once", R"(/tmp/a "$x" `y` \z 5%/chimora)",
     R"("/tmp/a \\"\\$x\\" \\`y\\` \\\\z 5%%/chimora")"},
};

QString entry_line(const QByteArray& contents, const QString& key) {
    for (const QString& line : QString::fromUtf8(contents).split(u'\n')) {
        if (line.startsWith(key + u'=')) {
            return line.mid(key.size() + 1);
        }
    }
    return {};
}

}  // namespace

class test_xdg_autostart_entry : public QObject {
    Q_OBJECT
  private slots:
    // The Exec value as it stands in the file: the path in double quotes; inside them a dollar,
    // a backtick, a double quote and a backslash each take a backslash, which the string
    // escapes double; a percent sign is doubled for the field codes.
    void exec_value_quotes_and_escapes_data() {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("exec");
        for (const exec_case& row : exec_cases) {
            QTest::newRow(row.name)
                << QString::fromUtf8(row.executable) << QString::fromUtf8(row.exec);
        }
    }
    void exec_value_quotes_and_escapes() {
        QFETCH(QString, executable);
        QFETCH(QString, exec);
        QCOMPARE(xdg_autostart_entry::exec_value(executable), exec);
    }

    void entry_names_the_program_and_starts_at_logon() {
        const xdg_autostart_entry entry(QStringLiteral("/unused/chimora.desktop"),
                                        QStringLiteral("/opt/my apps/chimora"));
        const QByteArray contents = entry.contents();
        QVERIFY(contents.startsWith("[Desktop Entry]\n"));
        QCOMPARE(entry_line(contents, "Type"), QStringLiteral("Application"));
        QCOMPARE(entry_line(contents, "Name"), QStringLiteral("Melquist's Chimora"));
        QCOMPARE(entry_line(contents, "Exec"), QStringLiteral("\"/opt/my apps/chimora\""));
        QCOMPARE(entry_line(contents, "TryExec"), QStringLiteral("/opt/my apps/chimora"));
        QCOMPARE(entry_line(contents, "Icon"), QStringLiteral("chimora"));
        QCOMPARE(entry_line(contents, "X-GNOME-Autostart-enabled"), QStringLiteral("true"));
        QVERIFY(!contents.contains("Hidden="));
    }

    // Written whole at every start and exit: a moved program is found at its new place, an
    // entry the user removed comes back, and the folder is made when missing.
    void write_replaces_the_entry_and_makes_the_folder() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config/autostart/chimora.desktop"));
        xdg_autostart_entry(path, QStringLiteral("/old/place/chimora")).write();
        QVERIFY(QFile::exists(path));
        xdg_autostart_entry moved(path, QStringLiteral("/new/place/chimora"));
        moved.write();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), moved.contents());
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
                 QStringList{QStringLiteral("chimora.desktop")});
    }

    void write_fails_silently() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("autostart")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The folder's place is taken by a file: nothing can be written, and nothing is said.
        xdg_autostart_entry(dir.filePath(QStringLiteral("autostart/chimora.desktop")),
                            QStringLiteral("/usr/bin/chimora"))
            .write();
        QVERIFY(QFileInfo(blocker.fileName()).isFile());
    }
};

QTEST_GUILESS_MAIN(test_xdg_autostart_entry)
#include "test_xdg_autostart_entry.moc"
