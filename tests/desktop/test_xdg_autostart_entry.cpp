/*
 * Checks the desktop entry that starts the program at logon: how the path is quoted, which
 * programs may be named, and when the file is written, replaced or left alone. Tests that touch
 * the disk make a small program file in a folder beside the test binary, with the modes of the
 * case, and then write an entry or ask for the judgement directly. Written files are read back and
 * compared with contents(), whose own text is checked separately. The whole run is skipped when
 * the build folder does not pass the trust check itself, as the programs made below it could not
 * pass either.
 */
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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
// The raw strings show the characters just as they stand in the file. A backslash in the path ends
// as four: escaping it inside the quotes makes two, and the string layer doubles both. Tab and
// newline become \t and \n, so the value stays on one line.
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

// The key must begin the line and be followed by =, so Exec does not find TryExec=. The first
// match wins. A missing key gives an empty string, just as an empty value does.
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
  private:
    // Programs must lie where nobody else can change them: next to this test, not in the
    // shared temp folder.
    QTemporaryDir trusted_{QCoreApplication::applicationDirPath() +
                           QStringLiteral("/autostart-XXXXXX")};

    // An executable file at folder/chimora under the trusted folder, the folder made with mode.
    QString program(const QString& folder, int folder_mode = 0700, int file_mode = 0755) {
        // A folder name used again gives the same path, with the file written anew and the modes
        // set again.
        const QString dir = trusted_.filePath(folder);
        // The mode is set by chmod because the umask cuts what mkpath makes: under 022 a new
        // folder gets 0755 at most, never 0777. Only the last folder of a nested path is given the
        // mode.
        if (!QDir().mkpath(dir) || ::chmod(QFile::encodeName(dir), mode_t(folder_mode)) != 0) {
            return {};
        }
        const QString path = dir + QStringLiteral("/chimora");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            return {};
        }
        file.write("#!/bin/sh\n");
        file.close();
        ::chmod(QFile::encodeName(path), mode_t(file_mode));
        return path;
    }

    static QByteArray read(const QString& path) {
        QFile file(path);
        // A file that cannot be opened reads as empty, which differs from the entries expected
        // here.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private slots:
    void initTestCase() {
        QVERIFY(trusted_.isValid());
        // A skip here skips the tests of the whole class. The folder goes through the same check
        // as a program, because one open to others would fail the rows that expect trust.
        if (const result<> trusted = xdg_autostart_entry::is_trusted_program(trusted_.path());
            !trusted) {
            QSKIP(
                qPrintable(QStringLiteral("the build folder is not private: ") + trusted.error()));
        }
    }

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
        // Nothing is written: contents() only composes the text, so neither path has to exist.
        const xdg_autostart_entry entry(QStringLiteral("/unused/chimora.desktop"),
                                        QStringLiteral("/opt/my apps/chimora"));
        const QByteArray contents = entry.contents();
        QVERIFY(contents.startsWith("[Desktop Entry]\n"));
        QCOMPARE(entry_line(contents, "Type"), QStringLiteral("Application"));
        QCOMPARE(entry_line(contents, "Name"), QStringLiteral("Melquist's Chimora"));
        QCOMPARE(entry_line(contents, "Exec"), QStringLiteral("\"/opt/my apps/chimora\""));
        // TryExec takes the bare path, without the quotes that Exec needs around the blank.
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
        xdg_autostart_entry(path, program(QStringLiteral("old"))).write();
        QVERIFY(QFile::exists(path));
        xdg_autostart_entry moved(path, program(QStringLiteral("new")));
        QVERIFY(moved.write());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), moved.contents());
        // After two writes the entry is the only file listed, with no second one left beside it by
        // the writing.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
                 QStringList{QStringLiteral("chimora.desktop")});
    }

    void a_failed_write_says_where_and_why() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("autostart")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The folder's place is taken by a file: nothing can be written.
        const QString path = dir.filePath(QStringLiteral("autostart/chimora.desktop"));
        const result<> written =
            xdg_autostart_entry(path, program(QStringLiteral("blocked"))).write();
        const QString why = written.error();
        QVERIFY(!written);
        // The error must be the path, a colon and a blank, and then at least one more character
        // that tells the cause.
        QVERIFY2(why.startsWith(path + QStringLiteral(": ")) && why.size() > path.size() + 2,
                 qPrintable(why));
        QVERIFY(QFileInfo(blocker.fileName()).isFile());
    }

    // Only a program that nobody but the user and root can replace is named: the file and every
    // folder above it are theirs and closed to others' writes.
    void only_a_program_nobody_else_can_replace_is_trusted_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("folder_mode");
        QTest::addColumn<int>("file_mode");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("private folder") << "own" << 0700 << 0755 << true;
        QTest::newRow("folder others may read") << "readable" << 0755 << 0755 << true;
        QTest::newRow("folder open to all") << "open" << 0777 << 0755 << false;
        // The sticky bit keeps others from removing files that are not theirs, yet the folder
        // counts as open all the same.
        QTest::newRow("shared sticky folder") << "sticky" << 01777 << 0755 << false;
        QTest::newRow("folder open to the group") << "group" << 0775 << 0755 << false;
        // 0757 gives others the write bit on the file, so the private folder around it does not
        // help.
        QTest::newRow("program others may write") << "loose" << 0700 << 0757 << false;
        QTest::newRow("below a folder open to all") << "open2/deeper" << 0700 << 0755 << false;
    }
    void only_a_program_nobody_else_can_replace_is_trusted() {
        QFETCH(QString, folder);
        QFETCH(int, folder_mode);
        QFETCH(int, file_mode);
        QFETCH(bool, trusted);
        const QString path = program(folder, folder_mode, file_mode);
        QVERIFY(!path.isEmpty());
        // For open2/deeper, program() has set 0700 on deeper only; open2 becomes 0777 here. The
        // direct folder is then in order, and the refusal must come from looking further up.
        if (folder.contains(u'/')) {
            ::chmod(QFile::encodeName(trusted_.filePath(folder.section(u'/', 0, 0))), 0777);
        }
        const result<> judged = xdg_autostart_entry::is_trusted_program(path);
        QCOMPARE(bool(judged), trusted);
        // An error text goes with each refusal, and none with a trusted program.
        QCOMPARE(judged.error().isEmpty(), trusted);
    }

    void a_program_of_another_user_is_not_trusted() {
        if (::geteuid() != 0) {
            QSKIP("giving a file to another user takes root");
        }
        const QString path = program(QStringLiteral("theirs"));
        // Folder and file keep the modes 0700 and 0755, which pass for the user's own program, so
        // the owner alone must bring the refusal.
        QCOMPARE(::chown(QFile::encodeName(path), 64999, 64999), 0);
        QVERIFY(!xdg_autostart_entry::is_trusted_program(path));
        QVERIFY(
            !xdg_autostart_entry::is_trusted_program(trusted_.filePath(QStringLiteral("gone"))));
    }

    // An untrusted program is never named: the entry stays as it is, or names the installed
    // program when that one can be trusted.
    void an_untrusted_program_leaves_the_entry_or_names_the_installed_one() {
        const QString untrusted = program(QStringLiteral("shared"), 01777);
        const QString installed = program(QStringLiteral("installed"));
        const QString path = trusted_.filePath(QStringLiteral("config/autostart/chimora.desktop"));

        // This has to come before the call. It also fails the test when no such warning is given,
        // so it checks that write() reports what it did.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("left as it is")));
        xdg_autostart_entry(path, untrusted).write();
        QVERIFY(!QFile::exists(path));

        const QByteArray earlier = xdg_autostart_entry(path, installed).contents();
        xdg_autostart_entry(path, installed).write();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("left as it is")));
        // Neither program can be trusted now, as the folder of the second one is open with 0777.
        // The entry written just before must survive byte for byte.
        xdg_autostart_entry(path, untrusted, program(QStringLiteral("elsewhere"), 0777)).write();
        QCOMPARE(read(path), earlier);

        // With the earlier entry still in place, the last comparison would pass even if write()
        // did nothing.
        QFile::remove(path);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("names .*installed")));
        xdg_autostart_entry(path, untrusted, installed).write();
        QCOMPARE(read(path), earlier);
    }

    // The user's opt-out, as desktop settings write it, wins over the registration.
    void a_switched_off_entry_is_left_as_it_is_data() {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("off");
        // The Exec path differs from that of the program registered below, so an entry left alone
        // can be told from one written anew.
        const QByteArray head = "[Desktop Entry]\nType=Application\nExec=/usr/bin/chimora\n";
        QTest::newRow("hidden") << head + "Hidden=true\n" << true;
        QTest::newRow("hidden, blanks around") << head + "Hidden = true\n" << true;
        QTest::newRow("disabled for GNOME") << head + "X-GNOME-Autostart-enabled=false\n" << true;
        QTest::newRow("not hidden") << head + "Hidden=false\n" << false;
        QTest::newRow("enabled for GNOME") << head + "X-GNOME-Autostart-enabled=true\n" << false;
        // The key counts only in the [Desktop Entry] group; here it belongs to an action.
        QTest::newRow("hidden in another group") << head + "[Desktop Action quit]\nHidden=true\n"
                                                 << false;
        QTest::newRow("a key that only ends so") << head + "NotHidden=true\n" << false;
    }
    void a_switched_off_entry_is_left_as_it_is() {
        QFETCH(QByteArray, entry);
        QFETCH(bool, off);
        QCOMPARE(xdg_autostart_entry::is_switched_off(entry), off);
        const QString path = trusted_.filePath(QStringLiteral("off/chimora.desktop"));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        // The rows share this path; opening it for writing empties it, so each starts from its own
        // entry.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(entry);
        file.close();
        xdg_autostart_entry written(path, program(QStringLiteral("own")));
        // Leaving a switched-off entry alone is a success too, so the result does not tell whether
        // the file changed; the comparison below does.
        QVERIFY(written.write());
        QCOMPARE(read(path), off ? entry : written.contents());
    }
};

// Creates the QCoreApplication before the test object, whose trusted_ member already needs
// applicationDirPath() while it is being constructed.
QTEST_GUILESS_MAIN(test_xdg_autostart_entry)
#include "test_xdg_autostart_entry.moc"
