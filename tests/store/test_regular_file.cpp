/*
 * Exercises regular_file::read() with a cap of 1000 bytes on plain files, links, a folder and
 * special files. initTestCase() fills one temporary folder before the other test functions run,
 * and read_data() pairs the names in it with the outcome and bytes wanted. Only the names tie
 * these together, so a renamed entry has to change in each place.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include "store/regular_file.h"

using chimora::regular_file;
using outcome = chimora::regular_file::outcome;

Q_DECLARE_METATYPE(chimora::regular_file::outcome)

class test_regular_file : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    QString at(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    // Opened without QIODevice::Text, so that "\r\n" reaches the disk unchanged on each platform.
    // A failed check leaves this helper only; its caller goes on.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

  private slots:
    void initTestCase() {
        write(at("plain"), "a\r\nb\r\n");
        write(at("empty"), "");
        write(at("at cap"), QByteArray(1000, 'x'));
        write(at("past cap"), QByteArray(1001, 'x'));
        QVERIFY(QDir().mkpath(at("folder")));
#ifdef Q_OS_UNIX
        QVERIFY(QFile::link(at("plain"), at("link to plain")));
        // Nothing creates "nowhere": this link and the "no such file" row both depend on that.
        QVERIFY(QFile::link(at("nowhere"), at("dangling link")));
        QCOMPARE(::mkfifo(QFile::encodeName(at("fifo")).constData(), 0600), 0);
        QCOMPARE(::symlink("/dev/zero", QFile::encodeName(at("link to dev-zero")).constData()), 0);
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(at("socket"));
        // Strictly less, so that the zeroed address keeps a terminating null after the copied
        // path.
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        // bind() creates the socket's entry in the folder, which stays there after the descriptor
        // is closed.
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(listener);
#endif
    }

    void read_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<outcome>("result");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("regular file") << "plain" << outcome::read << QByteArray("a\r\nb\r\n");
        QTest::newRow("empty file") << "empty" << outcome::read << QByteArray();
        QTest::newRow("exactly the cap") << "at cap" << outcome::read << QByteArray(1000, 'x');
        QTest::newRow("one byte past the cap") << "past cap" << outcome::refused << QByteArray();
        QTest::newRow("no such file") << "nowhere" << outcome::missing << QByteArray();
        QTest::newRow("folder") << "folder" << outcome::refused << QByteArray();
#ifdef Q_OS_UNIX
        QTest::newRow("link to a regular file")
            << "link to plain" << outcome::read << QByteArray("a\r\nb\r\n");
        QTest::newRow("link to nothing") << "dangling link" << outcome::missing << QByteArray();
        // Would block until a writer comes, holding up the start.
        QTest::newRow("FIFO without a writer") << "fifo" << outcome::refused << QByteArray();
        // Would be read for ever.
        QTest::newRow("link to a device") << "link to dev-zero" << outcome::refused << QByteArray();
        QTest::newRow("socket") << "socket" << outcome::refused << QByteArray();
#endif
    }
    void read() {
        QFETCH(QString, name);
        QFETCH(outcome, result);
        QFETCH(QByteArray, bytes);
        const regular_file::contents got = regular_file::read(dir_.filePath(name), 1000);
        QCOMPARE(got.result, result);
        // Rows that are refused or missing expect no bytes; a null and an empty array compare
        // equal here.
        QCOMPARE(got.bytes, bytes);
        // A refusal says why, for the user.
        QCOMPARE(got.error.isEmpty(), result != outcome::refused);
    }

#ifdef Q_OS_UNIX
    // dup() returns the lowest free descriptor, so it serves as a probe. If the first probe gives
    // 3 and one read leaks, the leak takes 3 and the last probe gives at least 4.
    void nothing_is_left_open() {
        // Every way out closes what it opened: many refusals leave no descriptor behind.
        const int before = ::dup(0);
        ::close(before);
        for (int k = 0; k < 200; ++k) {
            for (const char* name : {"fifo", "past cap", "plain", "link to dev-zero"}) {
                regular_file::read(at(name), 1000);
            }
        }
        const int after = ::dup(0);
        ::close(after);
        QCOMPARE(after, before);
    }
#endif
};

QTEST_APPLESS_MAIN(test_regular_file)
#include "test_regular_file.moc"
