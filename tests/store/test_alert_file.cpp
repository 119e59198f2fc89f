/*
 * Checks how alert_file turns the bytes of a file into an alert_table and back, and when it
 * refuses to write. Most tests write bytes, load them through load_run, change the table, save,
 * and compare bytes again. The alert_file object remembers what it last read or wrote, so a save
 * goes through only if the file on disk still matches; after a foreign edit reload() has to come
 * first. Bytes that a load could not use are copied beside the file before a save replaces it.
 * init() empties the shared folder before each test and each row.
 */
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "store/alert_file.h"
#include "store/alert_table.h"
#include "support/fake_alert_list.h"
#include "support/file_bytes.h"
#include "support/scratch_user.h"

using chimora::alert_file;
using chimora::alert_table;
using chimora::testing::crlf_lines;
using chimora::testing::fake_alert_list;
using chimora::testing::read_file;
using chimora::testing::write_file;

namespace {

// Serves as input and as expected output: a record is four lines, name, date, time and music, and
// the empty fourth becomes a blank line. records(3) thus has twelve line ends.
QByteArray records(int count) {
    QList<QByteArray> lines;
    for (int k = 0; k < count; ++k) {
        lines << "alert " + QByteArray::number(k) << "01-02-2027"
              << "3:04:05 PM"
              << "";
    }
    return crlf_lines(lines);
}

// Written exactly as a save would write it, so tests can compare a saved file with it byte for
// byte. The second alert has no music, so the text ends in two line ends in a row.
const QByteArray example =
    crlf_lines({"Pay rent", "04-01-2027", "9:05:07 AM", "C:\\Music\\bell.wav", "Call the dentist",
                "04-03-2027", "2:30:00 PM", ""});

QStringList column(const alert_table& table, int which) {
    const auto* columns = std::array{&table.alert_names, &table.alert_dates, &table.alert_times,
                                     &table.alert_music}[which];
    QStringList out;
    for (int k = 0; k < table.alert_count; ++k) {
        out << (*columns)[k];
    }
    return out;
}

// The file at path read into a fresh table and list, as at a start.
struct load_run {
    alert_file file;
    alert_table table;
    fake_alert_list list;
    // Has to stay the last member: members are initialised in the order they are declared, and the
    // load that yields outcome already uses file, table and list.
    alert_file::load_outcome outcome;
    explicit load_run(const QString& path)
        : file(path), outcome(file.load_alert_file(table, list)) {}
};

}  // namespace

class test_alert_file : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    QString path() const { return dir_.filePath(QStringLiteral("chimora/chimora.ini")); }

  private slots:
    // Runs before each test function and each data row. The first line removes the temporary
    // folder itself as well, and mkpath makes it again together with chimora, in which no file
    // exists yet.
    void init() {
        QDir(dir_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(dir_.filePath(QStringLiteral("chimora"))));
    }

    // A file that can be read counts as loaded whatever these rows put in it, so they differ only
    // in the records expected. Dates and times are taken as text: four empty lines still make a
    // record.
    void load_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("music");

        QTest::newRow("0 bytes") << QByteArray() << QStringList() << QStringList();
        QTest::newRow("example") << example << QStringList{"Pay rent", "Call the dentist"}
                                 << QStringList{"C:\\Music\\bell.wav", ""};
        // Four lines make the first record; the remaining three lack their music line, so b is
        // dropped and not loaded with an empty one.
        QTest::newRow("7 lines: one complete record")
            << crlf_lines({"a", "01-01-2027", "1:00:00 AM", "m", "b", "01-01-2027", "1:00:00 AM"})
            << QStringList{"a"} << QStringList{"m"};
        // Cutting the last two bytes removes the blank eighth line, and last takes its place: text
        // after the final line end is a line of its own.
        QTest::newRow("8 lines, last without line end")
            << example.chopped(2) + "last" << QStringList{"Pay rent", "Call the dentist"}
            << QStringList{"C:\\Music\\bell.wav", "last"};
        QTest::newRow("CR alone ends a line")
            << QByteArray("a\r01-01-2027\r1:00:00 AM\rm\r") << QStringList{"a"} << QStringList{"m"};
        // LF ends a line only in a file without any CR; the CRs here make it part of the text. The
        // LF rows at the end show the other case.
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
            // 0xE9 is é and 0x80 the euro sign in code page 1252. The length 3 is given because a
            // literal taken without it would end at the NUL.
            QTest::newRow("ANSI text")
                << crlf_lines({"Caf\xe9 \x80", "01-01-2027", "1:00:00 AM", QByteArray("a\0b", 3)})
                << QStringList{QStringLiteral("Café €")}
                << QStringList{QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b")};
        }
#else
        QTest::newRow("NUL bytes")
            << crlf_lines({QByteArray("a\0b", 3), "01-01-2027", "1:00:00 AM", "m"})
            << QStringList{QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b")}
            << QStringList{"m"};
        QTest::newRow("UTF-8 text") << crlf_lines({"Café ☕", "01-01-2027", "1:00:00 AM", ""})
                                    << QStringList{QStringLiteral("Café ☕")} << QStringList{""};
        // Not UTF-8: a file from Windows, read in its code page so that it shows as written.
        QTest::newRow("Windows-1252 text")
            << crlf_lines({"caf\xe9 \x80 \x96", "01-01-2027", "1:00:00 AM", "C:\\M\xfcsik\\a.wav"})
            << QStringList{QStringLiteral("café € –")}
            << QStringList{QStringLiteral("C:\\Müsik\\a.wav")};
        // Decided for the whole file: one broken character makes every line Windows-1252, and a
        // cut character cannot take the first byte of the next line with it.
        QTest::newRow("character cut at a line end")
            << crlf_lines(
                   {"a\xe2\x98", QByteArray("\x95") + "01-01-2027", "1:00:00 AM", "\xc3\xa9"})
            << QStringList{QStringLiteral("a\u00e2\u02dc")}
            << QStringList{QStringLiteral("\u00c3\u00a9")};
        // A character cut by the end of the file is broken too, though no byte follows it.
        QTest::newRow("character cut at the file's end")
            << QByteArray("a\r\n01-01-2027\r\n1:00:00 AM\r\nm\xc3") << QStringList{"a"}
            << QStringList{QStringLiteral("m\u00c3")};
        // The same where the cut character ends an unfinished record after the last whole one.
        QTest::newRow("character cut in the unfinished rest")
            << QByteArray("caf\xc3\xa9\r\n01-01-2027\r\n1:00:00 AM\r\nm\r\nlast\xf3")
            << QStringList{QStringLiteral("caf\u00c3\u00a9")} << QStringList{"m"};
#endif
        // The line reader reads in 64 KiB chunks; here the CR ends one chunk and its LF starts
        // the next.
        QTest::newRow("CR LF across a read chunk")
            << QByteArray(65535, 'x') + "\r\n01-01-2027\r\n1:00:00 AM\r\nm\r\n"
            << QStringList{QString(65535, u'x')} << QStringList{"m"};
        // Every editor on Linux writes these.
        QTest::newRow("LF line ends, no CR at all")
            << QByteArray("a\n01-01-2027\n1:00:00 AM\nm\nb\n01-01-2027\n1:00:00 AM\n\n")
            << QStringList{"a", "b"} << QStringList{"m", ""};
        QTest::newRow("LF line ends, last line open")
            << QByteArray("a\n01-01-2027\n1:00:00 AM\nm") << QStringList{"a"} << QStringList{"m"};
    }
    void load() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QFETCH(QStringList, music);
        write_file(path(), bytes);
        load_run run(path());
        QCOMPARE(run.outcome, alert_file::load_outcome::loaded);
        QCOMPARE(column(run.table, 0), names);
        QCOMPARE(column(run.table, 3), music);
        QCOMPARE(run.list.lines.size(), names.size());
        for (int k = 0; k < run.table.alert_count; ++k) {
            QCOMPARE(run.list.lines[k], run.table.make_alert_line(k));
        }
    }

    void example_lines() {
        write_file(path(), example);
        load_run run(path());
        QCOMPARE(run.list.lines,
                 (QStringList{"Alert about: Pay rent On: 04-01-2027 At:9:05:07 AM",
                              "Alert about: Call the dentist On: 04-03-2027 At:2:30:00 PM"}));
    }

    // The table holds 101 alerts, not 100, so the rows stand on both sides of that edge: 101
    // records fill it and the 102nd is left out.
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
        load_run run(path());
        QCOMPARE(int(run.table.alert_count), loaded);
        QCOMPARE(run.list.lines.size(), loaded);
        // The save writes only what the table took: 102 records read come back as 101. The record
        // left out is why such a load also asks for a copy, tested further down.
        QVERIFY(run.file.save_alert_file(run.table));
        QCOMPARE(read_file(path()), records(loaded));
    }

    void no_file() {
        // init() made the folder but no file. That is the missing outcome, kept apart from
        // unreadable, after which saves are refused.
        load_run run(path());
        QCOMPARE(run.outcome, alert_file::load_outcome::missing);
        QCOMPARE(run.table.alert_count, qint16(0));
        QVERIFY(run.list.lines.isEmpty());
        // Created (with its folder) by the first save.
        alert_file elsewhere(dir_.filePath(QStringLiteral("new/folder/chimora.ini")));
        QVERIFY(elsewhere.save_alert_file(run.table));
        QCOMPARE(read_file(elsewhere.path()), QByteArray());
    }

    void save_is_byte_exact_and_round_trips() {
        write_file(path(), example);
        load_run run(path());
        QVERIFY(run.file.save_alert_file(run.table));
        QCOMPARE(read_file(path()), example);

        // Lowering the count alone is enough to drop the alerts: a save goes by alert_count and
        // not by the texts in the slots.
        run.table.alert_count = 0;
        QVERIFY(run.file.save_alert_file(run.table));
        QCOMPARE(QFileInfo(path()).size(), 0);
    }

    // Each save writes the table as it is now, however its texts changed since the last one:
    // in place, replaced, moved to another slot, removed.
    void every_save_writes_what_the_table_holds_now() {
        write_file(path(), example);
        load_run run(path());
        alert_table& table = run.table;
        // The reference file comes from an alert_file that has never saved before, so it owes
        // nothing to an earlier save. If run.file reused anything from its last write that no
        // longer holds, the two files would differ.
        const auto saved_as_fresh = [&] {
            const QString other = dir_.filePath(QStringLiteral("fresh.ini"));
            QFile::remove(other);
            QVERIFY(alert_file(other).save_alert_file(table));
            QVERIFY(run.file.save_alert_file(table));
            QCOMPARE(read_file(path()), read_file(other));
        };
        saved_as_fresh();
        table.alert_names[0][0] = u'W';  // same size, same place
        saved_as_fresh();
        QVERIFY(read_file(path()).startsWith("Way rent\r\n"));
        // Here one text gets shorter and another is replaced by one of equal length, 2:30:00 PM by
        // 2:31:00 PM, so a look at sizes alone would miss the second change.
        table.alert_music[0].chop(4);
        table.alert_times[1] = QStringLiteral("2:31:00 PM");
        saved_as_fresh();
        table.remove_alert(0);
        saved_as_fresh();
        // 21 characters, but 22 bytes in UTF-8, since é takes two: lengths in the table and in the
        // file are no longer equal.
        table.alert_names[0] = QStringLiteral("Caf\u00e9 with the dentist");
        saved_as_fresh();
        // The file is in the system's encoding, UTF-8 on Unix and the ANSI code page on Windows,
        // so the expected bytes are made with the same converter.
        QStringEncoder encode(QStringConverter::System);
        QVERIFY(read_file(path()).startsWith(QByteArray(encode(table.alert_names[0])) + "\r\n"));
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
        load_run run(path());
        QCOMPARE(run.outcome, alert_file::load_outcome::unreadable);
        QVERIFY(!run.file.error().isEmpty());
        run.table.append_alert(run.list, "a", "01-01-2027", "1:00:00 AM", "");
        // Having failed to read the file, the object cannot know what a save would destroy, so it
        // refuses until a reload succeeds.
        QVERIFY(!run.file.save_alert_file(run.table));
        QVERIFY(QFileInfo(path()).isDir());
    }

    void unreadable_by_permission_is_never_overwritten() {
#ifdef Q_OS_WIN
        QSKIP("Qt's permission bits are only the read-only attribute on Windows");
#endif
        // Root may read a file whatever its permission bits say, so the test needs an ordinary
        // user.
        CHIMORA_RUN_AS_SCRATCH_USER();
        write_file(path(), example);
        // Write access without read access: writing would be possible here, so the refusal can
        // come only from the failed read.
        QFile::setPermissions(path(), QFileDevice::WriteOwner);
        load_run run(path());
        QCOMPARE(run.outcome, alert_file::load_outcome::unreadable);
        QVERIFY(!run.file.save_alert_file(run.table));
        QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(read_file(path()), example);
    }

    void failed_save_keeps_previous_file() {
#ifdef Q_OS_WIN
        QSKIP("Qt's permission bits are only the read-only attribute on Windows");
#endif
        CHIMORA_RUN_AS_SCRATCH_USER();
        write_file(path(), example);
        load_run run(path());
        const QString folder = dir_.filePath(QStringLiteral("chimora"));
        // Without write permission on the folder no new name can be made in it, while the file
        // itself stays writable. The save has to fail here and must not fall back to writing in
        // place, which would lose the old content if it broke off.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        run.table.alert_count = 0;
        QVERIFY(!run.file.save_alert_file(run.table));
        QVERIFY(!run.file.error().isEmpty());
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(read_file(path()), example);
        // Room again: the next change saves.
        QVERIFY(run.file.save_alert_file(run.table));
        QCOMPARE(read_file(path()), QByteArray());
    }
    // The file an earlier version kept elsewhere is read in once, into a place that has none,
    // and never touched. Null bytes: no such file.
    void earlier_file_is_read_in_once_data() {
        // A null QByteArray means no such file, an empty one a file of 0 bytes; the rows rely on
        // the difference, which == does not see. The words in angle brackets are signs to the test
        // body, not content.
        QTest::addColumn<QByteArray>("earlier");
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<bool>("place_blocked");
        QTest::addColumn<alert_file::read_in_outcome>("outcome");
        QTest::addColumn<QByteArray>("after");
        using r = alert_file::read_in_outcome;
        QTest::newRow("no earlier file")
            << QByteArray() << QByteArray() << false << r::nothing << QByteArray();
        QTest::newRow("an earlier file")
            << example << QByteArray() << false << r::read_in << example;
        QTest::newRow("both: the current one wins")
            << example << records(1) << false << r::nothing << records(1);
        // QByteArray("") is empty but not null, so the earlier file exists. It holds nothing to
        // bring over, and no new file is made for it.
        QTest::newRow("an empty earlier file")
            << QByteArray("") << QByteArray() << false << r::nothing << QByteArray();
        QTest::newRow("unreadable: a folder")
            << QByteArray("<folder>") << QByteArray() << false << r::refused << QByteArray();
#ifndef Q_OS_WIN
        QTest::newRow("unreadable: no access")
            << QByteArray("<no access>") << QByteArray() << false << r::refused << QByteArray();
#endif
        QTest::newRow("no place for the new file")
            << example << QByteArray() << true << r::failed << QByteArray();
    }
    void earlier_file_is_read_in_once() {
        CHIMORA_RUN_AS_SCRATCH_USER();
        QFETCH(QByteArray, earlier);
        QFETCH(QByteArray, current);
        QFETCH(bool, place_blocked);
        QFETCH(alert_file::read_in_outcome, outcome);
        QFETCH(QByteArray, after);
        const QString old_path = dir_.filePath(QStringLiteral("chimora.ini"));
        if (earlier == "<folder>") {
            QVERIFY(QDir().mkpath(old_path));
        } else if (!earlier.isNull()) {
            write_file(old_path, earlier == "<no access>" ? example : earlier);
            if (earlier == "<no access>") {
                QVERIFY(QFile::setPermissions(old_path, QFileDevice::WriteOwner));
            }
        }
        QString new_path = path();
        if (place_blocked) {
            // A plain file stands where a folder is needed, so the path below it cannot be made,
            // whatever rights the user has.
            write_file(dir_.filePath(QStringLiteral("file")), "");
            new_path = dir_.filePath(QStringLiteral("file/Chimora/chimora.ini"));
        }
        if (!current.isNull()) {
            write_file(new_path, current);
        }
        const QFileInfo old_before(old_path);

        alert_file file(new_path, old_path);
        QCOMPARE(file.read_in_earlier(), outcome);
        // An error text goes with refused and failed alone; nothing is an ordinary answer and
        // leaves none.
        QCOMPARE(file.error().isEmpty(), outcome == alert_file::read_in_outcome::nothing ||
                                             outcome == alert_file::read_in_outcome::read_in);
        QCOMPARE(QFileInfo::exists(new_path), !after.isNull());
        if (!after.isNull()) {
            QCOMPARE(read_file(new_path), after);
        }
        // The earlier file as it was, also when its alerts came over.
        QCOMPARE(QFileInfo(old_path).lastModified(), old_before.lastModified());
        if (!earlier.isNull() && earlier != "<folder>") {
            QFile::setPermissions(old_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QCOMPARE(read_file(old_path), earlier == "<no access>" ? example : earlier);
        }
        if (outcome == alert_file::read_in_outcome::read_in) {
            fake_alert_list list;
            alert_table table;
            QCOMPARE(file.load_alert_file(table, list), alert_file::load_outcome::loaded);
            QCOMPARE(column(table, 0), (QStringList{"Pay rent", "Call the dentist"}));
            // Read in once: the next start finds the file in its new place.
            alert_file next(new_path, old_path);
            // With three records in the old place, a second read-in would show in the new file,
            // which has to stay at the two of the example.
            write_file(old_path, records(3));
            QCOMPARE(next.read_in_earlier(), alert_file::read_in_outcome::nothing);
            QCOMPARE(read_file(new_path), example);
        }
    }

    // The LF form is accepted on reading but not remembered: the save ends the lines in CR LF, so
    // the bytes change while the values stay.
    void lf_file_is_saved_back_in_cr_lf() {
        write_file(path(), "a\n01-01-2027\n1:00:00 AM\nm\nb\n01-02-2027\n2:00:00 PM\n\n");
        load_run run(path());
        QCOMPARE(run.outcome, alert_file::load_outcome::loaded);
        QCOMPARE(column(run.table, 0), (QStringList{"a", "b"}));
        QCOMPARE(column(run.table, 3), (QStringList{"m", ""}));
        // Nothing was lost but the form of the line ends: no copy is needed.
        QVERIFY(!run.file.needs_copy());
        QVERIFY(run.file.save_alert_file(run.table));
        QCOMPARE(read_file(path()), crlf_lines({"a", "01-01-2027", "1:00:00 AM", "m", "b",
                                                "01-02-2027", "2:00:00 PM", ""}));
    }

    // A load that leaves bytes unused, or reads text in another code page, has the original
    // kept whole beside the file before a save replaces it.
    void original_kept_before_a_save_loses_it_data() {
        // kind is the word expected in the copy's name, and the empty text means that no copy is
        // made.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kind");
        QTest::newRow("whole records") << example << "";
        QTest::newRow("LF line ends") << QByteArray("a\nb\nc\nd\n") << "";
        QTest::newRow("last line without line end") << example.chopped(2) + "m"
                                                    << "";
        // Two more blank lines are too few for a record, but they carry no text, so nothing is
        // lost.
        QTest::newRow("blank lines at the end") << example + "\r\n\r\n"
                                                << "";
        // half and 12-2 are two lines of a record that needs four; a save would drop them.
        QTest::newRow("incomplete last record") << example + "half\r\n12-2"
                                                << "unread";
        QTest::newRow("records past the table's 101") << records(102) << "unread";
        QTest::newRow("10,000 records") << records(10'000) << "unread";
#ifndef Q_OS_WIN
        // On Windows such text is the ANSI code page's, read as it is.
        QTest::newRow("Windows-1252 text")
            << crlf_lines({"caf\xe9", "01-01-2027", "1:00:00 AM", ""}) << "windows-1252";
        // Both reasons apply, the code page and the fifth line left over; one copy is made, and it
        // is named for the unread line.
        QTest::newRow("both") << crlf_lines({"caf\xe9", "01-01-2027", "1:00:00 AM", "", "x"})
                              << "unread";
#endif
    }
#ifndef Q_OS_WIN
    // The code page is the whole file's: a part in Windows-1252 where no record is read still
    // makes the file one from Windows.
    void a_file_partly_in_another_code_page_is_read_in_it_whole() {
        // Read alone, the first name would be valid UTF-8 for café. The lone 0xE9 in the fifth
        // line, which belongs to no whole record, turns the decision for the file, so 0xC3 0xA9
        // become two characters.
        write_file(path(),
                   crlf_lines({"caf\xc3\xa9", "01-01-2027", "1:00:00 AM", ""}) + "half \xe9\r\n");
        load_run run(path());
        QCOMPARE(column(run.table, 0), QStringList{QStringLiteral("caf\u00c3\u00a9")});
    }
#endif

    void original_kept_before_a_save_loses_it() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        write_file(path(), bytes);
        load_run run(path());
        QCOMPARE(run.outcome, alert_file::load_outcome::loaded);
        QCOMPARE(run.file.needs_copy(), !kind.isEmpty());
        // The save makes the copy by itself, before it replaces the file; the test does not call
        // keep_original().
        QVERIFY(run.file.save_alert_file(run.table));
        const QDir folder(dir_.filePath(QStringLiteral("chimora")));
        const QStringList copies = folder.entryList({QStringLiteral("chimora.ini.*")}, QDir::Files);
        const QString copy = run.file.take_kept_copy();
        // Told once.
        QVERIFY(run.file.take_kept_copy().isEmpty());
        if (kind.isEmpty()) {
            QVERIFY(copies.isEmpty());
            QVERIFY(copy.isEmpty());
            return;
        }
        QCOMPARE(copies.size(), 1);
        QCOMPARE(copy, folder.filePath(copies.first()));
        QVERIFY2(QRegularExpression("^chimora\\.ini\\." + kind + "-\\d{8}-\\d{6}$")
                     .match(copies.first())
                     .hasMatch(),
                 qPrintable(copies.first()));
        QCOMPARE(read_file(copy), bytes);
#ifdef Q_OS_UNIX
        // In Qt's permission flags the last two hex digits are group and others, so neither may
        // have any access to the copy.
        QCOMPARE(QFileInfo(copy).permissions() & 0x0077, QFileDevice::Permissions());
#endif
        // Once kept, the next saves keep nothing more.
        QVERIFY(!run.file.needs_copy());
        run.table.alert_count = 0;
        QVERIFY(run.file.save_alert_file(run.table));
        QCOMPARE(folder.entryList({QStringLiteral("chimora.ini.*")}, QDir::Files), copies);
    }

    void copies_never_overwrite_and_never_repeat() {
        const QByteArray messy = example + "half";
        const QDir folder(dir_.filePath(QStringLiteral("chimora")));
        // Earlier copies under every name this second and the next could give.
        const QDateTime now = QDateTime::currentDateTime();
        QStringList taken;
        for (int s = 0; s < 3; ++s) {
            const QString name =
                "chimora.ini.unread-" + now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss"));
            taken << name;
            // Each file gets its own name as content, so an overwritten one would show in the
            // comparison after the copy is made.
            write_file(folder.filePath(name), "earlier " + name.toUtf8());
        }
        write_file(path(), messy);
        {
            alert_file file(path());
            alert_table table;
            fake_alert_list list;
            file.load_alert_file(table, list);
            // Called without a save, so the original stays at path() and a second run can find the
            // same bytes there again.
            QVERIFY(file.keep_original());
            const QString copy = file.take_kept_copy();
            QVERIFY(!taken.contains(QFileInfo(copy).fileName()));
            QCOMPARE(read_file(copy), messy);
        }
        for (const QString& name : taken) {
            QCOMPARE(read_file(folder.filePath(name)), "earlier " + name.toUtf8());
        }
        // The same file read again (a run ended before it saved): the copy there is named, no
        // second one is made.
        const int copies = folder.entryList({QStringLiteral("chimora.ini.*")}, QDir::Files).size();
        alert_file again(path());
        alert_table table;
        fake_alert_list list;
        again.load_alert_file(table, list);
        // Still true although nothing is written: a copy with the same bytes is already there, and
        // its path is what take_kept_copy() then gives.
        QVERIFY(again.keep_original());
        QCOMPARE(read_file(again.take_kept_copy()), messy);
        QCOMPARE(folder.entryList({QStringLiteral("chimora.ini.*")}, QDir::Files).size(), copies);
    }

#ifdef Q_OS_UNIX
    void new_files_are_private_existing_ones_keep_their_mode() {
        // Under mask 022 a plain creation would give 0644 and 0755, so the 0600 and 0700 expected
        // below can only come from the code asking for them.
        const mode_t old_mask = ::umask(022);
        alert_table table;
        fake_alert_list list;
        table.append_alert(list, "a", "01-01-2027", "1:00:00 AM", "");
        const QString fresh = dir_.filePath(QStringLiteral("new/chimora/chimora.ini"));
        QVERIFY(alert_file(fresh).save_alert_file(table));
        const auto mode = [](const QString& p) {
            struct stat st {};
            ::stat(QFile::encodeName(p).constData(), &st);
            return st.st_mode & 07777;
        };
        QCOMPARE(mode(fresh), mode_t(0600));
        QCOMPARE(mode(dir_.filePath(QStringLiteral("new/chimora"))), mode_t(0700));
        QCOMPARE(mode(dir_.filePath(QStringLiteral("new"))), mode_t(0700));
        // A folder that was there and a file that was there keep theirs.
        write_file(path(), example);
        // Qt's flags are hex digits for owner, user, group and others: 0x6644 is mode 0644 on
        // disk.
        QVERIFY(QFile::setPermissions(path(), QFileDevice::Permissions(0x6644)));
        const mode_t folder_mode = mode(dir_.filePath(QStringLiteral("chimora")));
        alert_file file(path());
        alert_table loaded;
        file.load_alert_file(loaded, list);
        // The save replaces the content, yet the file has to come out with the mode it had, not
        // with the 0600 of a new one.
        QVERIFY(file.save_alert_file(table));
        QCOMPARE(mode(path()), mode_t(0644));
        QCOMPARE(mode(dir_.filePath(QStringLiteral("chimora"))), folder_mode);
        ::umask(old_mask);
    }
#endif

    // What another program writes meanwhile is read, never overwritten.
    void a_save_never_replaces_a_version_it_has_not_read_data() {
        QTest::addColumn<bool>("by_rename");
        QTest::addColumn<bool>("same_size");
        QTest::addColumn<bool>("after_a_save");
        QTest::newRow("edited in place") << false << false << false;
        // Within the same tick as the read or the write, where the clock dating files is coarse,
        // a stat shows no change: the content does.
        QTest::newRow("same size, right after the load") << false << true << false;
        QTest::newRow("same size, right after a save") << false << true << true;
#ifdef Q_OS_UNIX
        QTest::newRow("replaced by a rename") << true << false << false;
#endif
    }
    void a_save_never_replaces_a_version_it_has_not_read() {
        QFETCH(bool, by_rename);
        QFETCH(bool, same_size);
        QFETCH(bool, after_a_save);
        write_file(path(), example);
        load_run run(path());
        if (after_a_save) {
            run.table.alert_times[0] = QStringLiteral("9:05:08 AM");
            QVERIFY(run.file.save_alert_file(run.table));
        }
        // Right after the object's own read or write both the full look and the quick one, asked
        // for with true, have to report no change; otherwise the checks below would prove nothing.
        QVERIFY(!run.file.changed_on_disk());
        QVERIFY(!run.file.changed_on_disk(true));
        QByteArray edited = records(3);
        if (same_size) {
            edited = read_file(path());
            // Only the first byte changes, P to X, so the size gives no hint of the edit.
            edited[0] = 'X';
        }
        if (by_rename) {
            write_file(path() + ".new", edited);
            QVERIFY(::rename(QFile::encodeName(path() + ".new").constData(),
                             QFile::encodeName(path()).constData()) == 0);
        } else {
            write_file(path(), edited);
        }
        // A quick look takes the stat's word, which a coarse clock may leave the same.
        QVERIFY(same_size || run.file.changed_on_disk(true));
        QVERIFY(run.file.changed_on_disk());
        run.table.remove_alert(0);
        // The refused save marks the object stale; reload() clears that, and only then do saves go
        // through again.
        QVERIFY(!run.file.save_alert_file(run.table));
        QVERIFY(run.file.stale());
        QCOMPARE(read_file(path()), edited);
        // Read again, the table is the file's.
        QCOMPARE(run.file.reload(run.table, run.list, {}), alert_file::load_outcome::loaded);
        // Four line ends make a record: 12 give 3 for records(3), 8 give 2 for the edited example.
        const int count = int(edited.count("\r\n") / 4);
        QCOMPARE(int(run.table.alert_count), count);
        QCOMPARE(run.list.lines.size(), count);
        QCOMPARE(run.table.alert_names[0].front(), QChar(same_size ? u'X' : u'a'));
        QVERIFY(!run.file.stale());
        run.table.remove_alert(0);
        QVERIFY(run.file.save_alert_file(run.table));
        // Steps over four line ends to the start of the second record. The rest is what must be on
        // disk after the first alert is removed.
        qsizetype first_record = 0;
        for (int line = 0; line < 4; ++line) {
            first_record = edited.indexOf("\r\n", first_record) + 2;
        }
        QCOMPARE(read_file(path()), edited.mid(first_record));
    }

    // Its times moved, not its bytes (a backup tool, a touch): the table stays as it is, and the
    // saves go on.
    void a_file_touched_but_the_same_is_no_edit_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("after_a_save");
        QTest::newRow("after the load") << QString() << false;
        QTest::newRow("after a save") << QStringLiteral("Pay the rent") << true;
        // The line end inside the name gives the file nine lines where the table has two records,
        // so a comparison by reading it back would see an edit; only the bytes written can tell.
        QTest::newRow("after a save of a text holding a line end")
            << QStringLiteral("Pay\r\nrent") << true;
    }
    void a_file_touched_but_the_same_is_no_edit() {
        QFETCH(QString, name);
        QFETCH(bool, after_a_save);
        write_file(path(), example);
        load_run run(path());
        if (after_a_save) {
            run.table.alert_names[0] = name;
            QVERIFY(run.file.save_alert_file(run.table));
        }
        {
            QFile file(path());
            QVERIFY(file.open(QIODevice::ReadWrite));
            // An hour back is a difference that even a coarse file clock shows, so the stat
            // changes for certain while the bytes do not.
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
        }
        QVERIFY(!run.file.changed_on_disk());
        // The quick look goes by the stat, and still reports no change: once the full look has
        // found the bytes the same, the new time counts as known.
        QVERIFY(!run.file.changed_on_disk(true));
        run.table.remove_alert(1);
        QVERIFY(run.file.save_alert_file(run.table));
        QVERIFY(!run.file.stale());
    }

    void a_file_gone_meanwhile_leaves_the_table_and_is_written_again() {
        write_file(path(), example);
        load_run run(path());
        QVERIFY(QFile::remove(path()));
        QVERIFY(run.file.changed_on_disk());
        QCOMPARE(run.file.reload(run.table, run.list, {}), alert_file::load_outcome::missing);
        QCOMPARE(int(run.table.alert_count), 2);
        // After the reload the absence is what the object knows, so it is no longer a change and
        // the save may create the file.
        QVERIFY(!run.file.changed_on_disk());
        QVERIFY(run.file.save_alert_file(run.table));
        QCOMPARE(read_file(path()), example);
    }

    void waiting_reminders_are_kept_in_the_file_not_in_the_table() {
        // Passed to save and reload beside the table, since a waiting reminder is not an alert in
        // it but still has to be in the file for the next start.
        const chimora::alert_record waits{"shown later", "12-19-2026", "9:00:00 AM", "w.wav"};
        alert_file file(path());
        alert_table table;
        fake_alert_list list;
        table.append_alert(list, "a", "01-01-2027", "1:00:00 AM", "");
        QVERIFY(file.save_alert_file(table, {waits}));
        // First in the file: at the next start it is due first.
        QCOMPARE(read_file(path()), crlf_lines({"shown later", "12-19-2026", "9:00:00 AM", "w.wav",
                                                "a", "01-01-2027", "1:00:00 AM", ""}));
        // Edited by hand meanwhile: the waiting one is not taken into the table again, and a
        // copy of it the user added is an alert of its own.
        write_file(path(), read_file(path()) +
                               crlf_lines({"shown later", "12-19-2026", "9:00:00 AM", "w.wav"}));
        // The file now holds the waiting record twice. reload() leaves out one match of the record
        // passed, not both, so one stays out and the user's copy follows a.
        QCOMPARE(file.reload(table, list, {waits}), alert_file::load_outcome::loaded);
        QCOMPARE(column(table, 0), (QStringList{"a", "shown later"}));
        QVERIFY(!file.needs_copy());
        // A fresh start reads them all as alerts, due or not.
        alert_file next_run(path());
        alert_table next;
        next_run.load_alert_file(next, list);
        QCOMPARE(column(next, 0), (QStringList{"shown later", "a", "shown later"}));
    }

#ifdef Q_OS_UNIX
    void a_file_that_cannot_be_read_anymore_is_left_alone() {
        write_file(path(), example);
        load_run run(path());
        QVERIFY(QFile::remove(path()));
        // A FIFO exists but is no regular file. With no writer an open for reading would block, so
        // the test would hang if the code tried a plain one.
        QCOMPARE(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
        QVERIFY(run.file.changed_on_disk());
        QCOMPARE(run.file.reload(run.table, run.list, {}), alert_file::load_outcome::unreadable);
        // The table stays as it was; nothing replaces the FIFO.
        QCOMPARE(int(run.table.alert_count), 2);
        QVERIFY(!run.file.save_alert_file(run.table));
        QVERIFY(QFileInfo(path()).isFile() == false && QFileInfo::exists(path()));
        // Entered meanwhile, saved nowhere yet.
        run.table.append_alert(run.list, "entered", "01-01-2027", "1:00:00 AM", "");
        // Once it is a file again it is read, what was entered meanwhile goes on after what it
        // holds, and saves go on.
        QVERIFY(QFile::remove(path()));
        // The two example alerts are in the table and in the file, and must not be doubled: only
        // entered, added since, is put after them.
        write_file(path(), records(1) + example);
        QVERIFY(run.file.changed_on_disk());
        QCOMPARE(run.file.reload(run.table, run.list, {}), alert_file::load_outcome::loaded);
        QCOMPARE(column(run.table, 0),
                 (QStringList{"alert 0", "Pay rent", "Call the dentist", "entered"}));
        QCOMPARE(run.list.lines.size(), 4);
        QVERIFY(run.file.save_alert_file(run.table));
        QCOMPARE(read_file(path()),
                 records(1) + example + crlf_lines({"entered", "01-01-2027", "1:00:00 AM", ""}));
    }
#endif
};

// No application object is created, so nothing here may depend on an event loop.
QTEST_APPLESS_MAIN(test_alert_file)
#include "test_alert_file.moc"
