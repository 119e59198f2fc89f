/*
 * Checks which folders home_folders derives from HOME and the XDG variables. folders_data() lists
 * values of the variables with the paths expected, and folders() writes each row into the process
 * environment before it asks. Nothing puts the old environment back, so each test function first
 * sets or unsets the variables its checks depend on.
 */
#include <QFile>
#include <QTest>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

#include "store/home_folders.h"

using chimora::home_folders;

class test_home_folders : public QObject {
    Q_OBJECT
  private slots:
    void folders_data() {
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("data_home");
        QTest::addColumn<QString>("config_home");
        QTest::newRow("both set") << QByteArray("/h") << QByteArray("/d") << QByteArray("/c")
                                  << "/d"
                                  << "/c";
        QTest::newRow("unset: under HOME")
            << QByteArray("/h") << QByteArray() << QByteArray() << "/h/.local/share"
            << "/h/.config";
        // Relative: they would depend on the folder Chimora was started in.
        QTest::newRow("relative ones are ignored")
            << QByteArray("/h") << QByteArray("data") << QByteArray("./config") << "/h/.local/share"
            << "/h/.config";
        // Joining must not double the slash: "/h/" gives "/h/.config", and "/d/" comes back as
        // "/d".
        QTest::newRow("trailing slashes")
            << QByteArray("/h/") << QByteArray("/d/") << QByteArray() << "/d"
            << "/h/.config";
    }
    void folders() {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, config);
        QFETCH(QString, data_home);
        QFETCH(QString, config_home);
        qputenv("HOME", home);
        // A null array stands for an unset variable; the rows written as QByteArray() take this
        // branch.
        data.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", data);
        config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config);
        QCOMPARE(home_folders::data_home(), data_home);
        QCOMPARE(home_folders::config_home(), config_home);
    }

#ifdef Q_OS_UNIX
    void without_home_the_passwd_entry() {
        qunsetenv("HOME");
        qunsetenv("XDG_DATA_HOME");
        const QString passwd_home = QFile::decodeName(::getpwuid(::getuid())->pw_dir);
        QCOMPARE(home_folders::home(), passwd_home);
        QCOMPARE(home_folders::data_home(), passwd_home + "/.local/share");
        // HOME set but empty has to fall back to the passwd entry just as an unset one does.
        qputenv("HOME", "");
        QCOMPARE(home_folders::home(), passwd_home);
    }
#endif
};

QTEST_APPLESS_MAIN(test_home_folders)
#include "test_home_folders.moc"
