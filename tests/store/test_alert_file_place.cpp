/*
 * Checks two things: how a folder is picked from an ordered list of candidates, and the full alert
 * file path built from it. The first part is pure string work on Windows-style paths and runs on
 * every system. The second sets an environment variable in this process before asking for the
 * place, so its rows and expected paths differ between Windows and the rest.
 */
#include <QTest>

#include "store/alert_file_place.h"
#include "store/windows_folder.h"

using chimora::alert_file_place;
using chimora::windows_folder;

// Where the alert file is kept: on Windows in the roaming folder APPDATA names when it is an
// absolute path, else in the one the shell knows.
class test_alert_file_place : public QObject {
    Q_OBJECT
  private slots:
    void roaming_folder_data() {
        QTest::addColumn<QString>("appdata");
        QTest::addColumn<QString>("shell");
        QTest::addColumn<QString>("chosen");
        const QString shell = QStringLiteral("C:\\Users\\ana\\AppData\\Roaming");
        const QString from_shell = QStringLiteral("C:/Users/ana/AppData/Roaming");
        QTest::newRow("set") << "D:\\Profiles\\ana\\Roaming\\" << shell
                             << "D:/Profiles/ana/Roaming";
        QTest::newRow("set, forward slashes") << "D:/Roaming" << shell << "D:/Roaming";
        QTest::newRow("on a share") << "\\\\server\\home\\ana" << shell << "//server/home/ana";
        QTest::newRow("unset") << QString() << shell << from_shell;
        QTest::newRow("relative") << "AppData\\Roaming" << shell << from_shell;
        // A path with no drive, like this one, or with no slash after the colon, like the next,
        // would change its meaning with the process's current drive or folder, so the shell's
        // folder wins.
        QTest::newRow("relative to the current drive") << "\\Roaming" << shell << from_shell;
        QTest::newRow("relative to drive C's folder") << "C:Roaming" << shell << from_shell;
        QTest::newRow("a share without its name") << "\\\\server\\" << shell << from_shell;
        QTest::newRow("neither") << "Roaming" << QString() << QString();
        // The one trailing slash that stays: "E:" alone would mean the current folder on that
        // drive, not its root.
        QTest::newRow("a drive's root") << "E:\\" << shell << "E:/";
    }
    void roaming_folder() {
        QFETCH(QString, appdata);
        QFETCH(QString, shell);
        QFETCH(QString, chosen);
        // The order of the list is the order of preference: the shell's folder counts only when
        // APPDATA's value is refused.
        QCOMPARE(windows_folder::first_absolute({appdata, shell}), chosen);
    }

#ifdef Q_OS_WIN
    void this_system_data() {
        QTest::addColumn<QByteArray>("appdata");
        QTest::addColumn<bool>("used");
        QTest::newRow("set") << QByteArray("C:\\Somewhere\\Roaming") << true;
        QTest::newRow("unset") << QByteArray() << false;
        QTest::newRow("relative") << QByteArray("Roaming") << false;
    }
    void this_system() {
        QFETCH(QByteArray, appdata);
        QFETCH(bool, used);
        const QByteArray saved = qgetenv("APPDATA");
        // A null array stands for a variable that is not set at all, hence isNull() and not
        // isEmpty().
        appdata.isNull() ? qunsetenv("APPDATA") : qputenv("APPDATA", appdata);
        const alert_file_place place = alert_file_place::for_this_system();
        // Put back before the first check, because a failing check returns from the function at
        // once and would leave the changed value to later rows.
        qputenv("APPDATA", saved);
        QCOMPARE(place.earlier, QStringLiteral("C:/chimora.ini"));
        QVERIFY2(place.path.endsWith(QStringLiteral("/Chimora/chimora.ini")),
                 qPrintable(place.path));
        QVERIFY2(windows_folder::is_absolute(place.path), qPrintable(place.path));
        if (used) {
            QCOMPARE(place.path, QStringLiteral("C:/Somewhere/Roaming/Chimora/chimora.ini"));
        } else {
            // The shell's folder, which is what APPDATA normally says.
            QCOMPARE(place.path, windows_folder::first_absolute({QString::fromLocal8Bit(saved)}) +
                                     QStringLiteral("/Chimora/chimora.ini"));
        }
    }
#else
    void this_system() {
        qputenv("XDG_DATA_HOME", "/data");
        const alert_file_place place = alert_file_place::for_this_system();
        QCOMPARE(place.path, QStringLiteral("/data/chimora/chimora.ini"));
        QCOMPARE(place.earlier, QString());
    }
#endif
};

QTEST_APPLESS_MAIN(test_alert_file_place)
#include "test_alert_file_place.moc"
