#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "store/alert_file.h"
#include "store/alert_table.h"
#include "support/fake_alert_list.h"
#include "support/scratch_user.h"

using chimora::alert_file;
using chimora::alert_table;
using chimora::testing::fake_alert_list;

namespace {

QByteArray crlf_lines(const QList<QByteArray>& lines) {
    QByteArray out;
    for (const QByteArray& line : lines) {
        out += line + "\r\n";
    }
    return out;
}

QByteArray records(int count) {
    QList<QByteArray> lines;
    for (int k = 0; k < count; ++k) {
        lines << "alert " + QByteArray::number(k) << "01-02-2027"
              << "3:04:05 PM"
              << "";
    }
    return crlf_lines(lines);
}

const QByteArray example =
    crlf_lines({"Pay rent", "04-01-2027", "9:05:07 AM", "C:\\Music\\bell.wav", "Call the dentist",
                "04-03-2027", "2:30:00 PM", ""});

void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray read_file(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList column(const alert_table& table, int which) {
    const auto* columns = std::array{&table.alert_names, &table.alert_dates, &table.alert_times,
                                     &table.alert_music}[which];
    QStringList out;
    for (int k = 0; k < table.alert_count; ++k) {
        out << (*columns)[k];
    }
    return out;
}

}  // namespace

class test_alert_file : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    QString path() const { return dir_.filePath(QStringLiteral("chimora/chimora.ini")); }

  private slots:
    void init() {
        QDir(dir_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(dir_.filePath(QStringLiteral("chimora"))));
    }

    void load_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("music");

        QTest::newRow("0 bytes") << QByteArray() << QStringList() << QStringList();
        QTest::newRow("example") << example << QStringList{"Pay rent", "Call the dentist"}
                                 << QStringList{"C:\\Music\\bell.wav", ""};
        QTest::newRow("7 lines: one complete record")
            << crlf_lines({"a", "01-01-2027", "1:00:00 AM", "m", "b", "01-01-2027", "1:00:00 AM"})
            << QStringList{"a"} << QStringList{"m"};
        QTest::newRow("8 lines, last without line end")
            << example.chopped(2) + "last" << QStringList{"Pay rent", "Call the dentist"}
            << QStringList{"C:\\Music\\bell.wav", "last"};
        QTest::newRow("CR alone ends a line")
            << QByteArray("a\r01-01-2027\r1:00:00 AM\rm\r") << QStringList{"a"} << QStringList{"m"};
        QTest::newRow("bare LF belongs to the value")
            << QByteArray("a\nb\r\n01-01-2027\r\n1:00:00 AM\r\nm\nn\r\n") << QStringList{"a\nb"}
            << QStringList{"m\nn"};
        QTest::newRow("blanks kept")
            << crlf_lines({"  padded  ", "01-01-2027", "1:00:00 AM", " m "})
            << QStringList{"  padded  "} << QStringList{" m "};
        QTest::newRow("empty values")
            << crlf_lines({"", "", "", ""}) << QStringList{""} << QStringList{""};
#ifdef Q_OS_WIN
        // Windows' ANSI code page; 1252 in Western Europe and under Wine without a locale.
        if (GetACP() == 1252) {
            QTest::newRow("ANSI text")
                << crlf_lines({"Caf\xe9 \x80", "01-01-2027", "1:00:00 AM", QByteArray("a\0b", 3)})
                << QStringList{QStringLiteral("Café €")}
                << QStringList{QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b")};
        }
#else
        QTest::newRow("NUL and invalid bytes")
            << crlf_lines({QByteArray("a\0b", 3), "01-01-2027", "1:00:00 AM", "\xff\xfe"})
            << QStringList{QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b")}
            << QStringList{QString(2, QChar::ReplacementCharacter)};
        // Each line is decoded on its own: the character cut at the end of the name neither
        // vanishes nor takes the first byte of the date with it.
        QTest::newRow("character cut at a line end")
            << crlf_lines({"a\xe2\x98", QByteArray("\x95") + "01-01-2027", "1:00:00 AM", "m"})
            << QStringList{QStringLiteral("a") + QString(2, QChar::ReplacementCharacter)}
            << QStringList{"m"};
        QTest::newRow("UTF-8 text") << crlf_lines({"Café ☕", "01-01-2027", "1:00:00 AM", ""})
                                    << QStringList{QStringLiteral("Café ☕")} << QStringList{""};
#endif
        // The line reader reads in 64 KiB chunks; here the CR ends one chunk and its LF starts
        // the next.
        QTest::newRow("CR LF across a read chunk")
            << QByteArray(65535, 'x') + "\r\n01-01-2027\r\n1:00:00 AM\r\nm\r\n"
            << QStringList{QString(65535, u'x')} << QStringList{"m"};
    }
    void load() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QFETCH(QStringList, music);
        write_file(path(), bytes);
        alert_file file(path());
        alert_table table;
        fake_alert_list list;
        QCOMPARE(file.load_alert_file(table, list), alert_file::load_outcome::loaded);
        QCOMPARE(column(table, 0), names);
        QCOMPARE(column(table, 3), music);
        QCOMPARE(list.lines.size(), names.size());
        for (int k = 0; k < table.alert_count; ++k) {
            QCOMPARE(list.lines[k], table.make_alert_line(k));
        }
    }

    void example_lines() {
        write_file(path(), example);
        alert_file file(path());
        alert_table table;
        fake_alert_list list;
        file.load_alert_file(table, list);
        QCOMPARE(list.lines,
                 (QStringList{"Alert about: Pay rent On: 04-01-2027 At:9:05:07 AM",
                              "Alert about: Call the dentist On: 04-03-2027 At:2:30:00 PM"}));
    }

    void loads_up_to_the_table_capacity_data() {
        QTest::addColumn<int>("records_in_file");
        QTest::addColumn<int>("loaded");
        QTest::newRow("100") << 100 << 100;
        QTest::newRow("101 (404 lines)") << 101 << 101;
        QTest::newRow("102") << 102 << 101;
    }
    void loads_up_to_the_table_capacity() {
        QFETCH(int, records_in_file);
        QFETCH(int, loaded);
        write_file(path(), records(records_in_file));
        alert_file file(path());
        alert_table table;
        fake_alert_list list;
        file.load_alert_file(table, list);
        QCOMPARE(int(table.alert_count), loaded);
        QCOMPARE(list.lines.size(), loaded);
        QVERIFY(file.save_alert_file(table));
        QCOMPARE(read_file(path()), records(loaded));
    }

    void no_file() {
        alert_file file(path());
        alert_table table;
        fake_alert_list list;
        QCOMPARE(file.load_alert_file(table, list), alert_file::load_outcome::missing);
        QCOMPARE(table.alert_count, qint16(0));
        QVERIFY(list.lines.isEmpty());
        // Created (with its folder) by the first save.
        alert_file elsewhere(dir_.filePath(QStringLiteral("new/folder/chimora.ini")));
        QVERIFY(elsewhere.save_alert_file(table));
        QCOMPARE(read_file(elsewhere.path()), QByteArray());
    }

    void save_is_byte_exact_and_round_trips() {
        write_file(path(), example);
        alert_file file(path());
        alert_table table;
        fake_alert_list list;
        file.load_alert_file(table, list);
        QVERIFY(file.save_alert_file(table));
        QCOMPARE(read_file(path()), example);

        table.alert_count = 0;
        QVERIFY(file.save_alert_file(table));
        QCOMPARE(QFileInfo(path()).size(), 0);
    }

    void save_leaves_no_temporary_file() {
        alert_file file(path());
        alert_table table;
        fake_alert_list list;
        table.append_alert(list, "a", "01-01-2027", "1:00:00 AM", "");
        QVERIFY(file.save_alert_file(table));
        QCOMPARE(QDir(dir_.filePath(QStringLiteral("chimora"))).entryList(QDir::Files),
                 QStringList{"chimora.ini"});
    }

    void unreadable_file_is_never_overwritten() {
        // A folder where the file should be: it exists but cannot be read, also for root.
        QVERIFY(QDir().mkpath(path()));
        alert_file file(path());
        alert_table table;
        fake_alert_list list;
        QCOMPARE(file.load_alert_file(table, list), alert_file::load_outcome::unreadable);
        QVERIFY(!file.error().isEmpty());
        table.append_alert(list, "a", "01-01-2027", "1:00:00 AM", "");
        QVERIFY(!file.save_alert_file(table));
        QVERIFY(QFileInfo(path()).isDir());
    }

    void unreadable_by_permission_is_never_overwritten() {
#ifdef Q_OS_WIN
        QSKIP("Qt's permission bits are only the read-only attribute on Windows");
#endif
        CHIMORA_RUN_AS_SCRATCH_USER();
        write_file(path(), example);
        QFile::setPermissions(path(), QFileDevice::WriteOwner);
        alert_file file(path());
        alert_table table;
        fake_alert_list list;
        QCOMPARE(file.load_alert_file(table, list), alert_file::load_outcome::unreadable);
        QVERIFY(!file.save_alert_file(table));
        QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(read_file(path()), example);
    }

    void failed_save_keeps_previous_file() {
#ifdef Q_OS_WIN
        QSKIP("Qt's permission bits are only the read-only attribute on Windows");
#endif
        CHIMORA_RUN_AS_SCRATCH_USER();
        write_file(path(), example);
        alert_file file(path());
        alert_table table;
        fake_alert_list list;
        file.load_alert_file(table, list);
        const QString folder = dir_.filePath(QStringLiteral("chimora"));
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        table.alert_count = 0;
        QVERIFY(!file.save_alert_file(table));
        QVERIFY(!file.error().isEmpty());
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(read_file(path()), example);
        // Room again: the next change saves.
        QVERIFY(file.save_alert_file(table));
        QCOMPARE(read_file(path()), QByteArray());
    }
};

QTEST_APPLESS_MAIN(test_alert_file)
#include "test_alert_file.moc"
