/*
 * Checks the readers of times, durations and command lines against fixed starting moments, so no
 * result depends on the day the suite runs. Most checks come in pairs: a function ending in _data
 * fills a table, and Qt Test runs the function of the same name once per row, fetching the columns
 * by name. A reader under test returns an optional and writes its reason into a string passed by
 * pointer. Accepted input is compared by value and refused input by a fragment of that reason. The
 * later tests go through the whole command line and touch real files for the music option.
 */
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "cli/command_line.h"
#include "cli/duration_text.h"
#include "cli/when_text.h"
#include "support/scratch_user.h"
#include "support/zone_from_tz.h"

using chimora::command;
using chimora::command_line;
using chimora::duration_text;
using chimora::when_text;

namespace {

// Most rows are worked out from this moment, in local time. At ten in the morning 9:00 has passed
// and 18:30 is still ahead, so moving the hour changes which day the expected values fall on.
const QDateTime sunday_ten(QDate(2026, 12, 20), QTime(10, 0, 0));
// The last second of a year: a step to the next day changes day, month and year at once.
const QDateTime years_end(QDate(2026, 12, 31), QTime(23, 59, 59));

// Builds local time, as the two moments above do, so that expected and actual values share a zone.
// An impossible date gives an invalid QDateTime and no error, so a slip in a row shows only as a
// failed comparison.
QDateTime at(int year, int month, int day, int hour, int minute, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

}  // namespace

// Qt Test runs the private slots of this class as tests, so a helper placed among them would be
// run as a test too.
class test_command_line : public QObject {
    Q_OBJECT
  private slots:
    // The column names and types must match the QFETCH lines in when_forms, and a row must give
    // its values in column order.
    void when_forms_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("moment");
        const QDateTime n = sunday_ten;
        QTest::newRow("hour and minute, passed: tomorrow") << n << "9:00" << at(2026, 12, 21, 9, 0);
        QTest::newRow("with seconds, ahead: today")
            << n << "18:30:15" << at(2026, 12, 20, 18, 30, 15);
        QTest::newRow("marker after a blank") << n << "9:00 PM" << at(2026, 12, 20, 21, 0);
        QTest::newRow("hour and marker") << n << "9pm" << at(2026, 12, 20, 21, 0);
        QTest::newRow("marker in any case, dotted") << n << "9:05 p.m." << at(2026, 12, 20, 21, 5);
        // The comparison is strict: 10:00 at exactly 10:00:00 moves on to the 21st, while 10:00:01
        // in the next row stays on the 20th.
        QTest::newRow("now itself is not ahead") << n << "10:00" << at(2026, 12, 21, 10, 0);
        QTest::newRow("a second ahead") << n << "10:00:01" << at(2026, 12, 20, 10, 0, 1);
        // On the 12-hour clock 12 does not have 12 added to it: 12pm is hour 12, and 12am is hour
        // 0, which here has passed and so falls on the 21st.
        QTest::newRow("noon") << n << "12pm" << at(2026, 12, 20, 12, 0);
        QTest::newRow("midnight with marker") << n << "12am" << at(2026, 12, 21, 0, 0);
        QTest::newRow("midnight on 24 hours") << n << "0:00" << at(2026, 12, 21, 0, 0);
        QTest::newRow("year first") << n << "2026-12-24 18:30" << at(2026, 12, 24, 18, 30);
        QTest::newRow("year first with T")
            << n << "2026-12-24T18:30:05" << at(2026, 12, 24, 18, 30, 5);
        // With the year last, the month comes first: 12-24 is 24 December, and 6:30 PM becomes
        // 18:30.
        QTest::newRow("the alert file's own")
            << n << "12-24-2026 6:30:00 PM" << at(2026, 12, 24, 18, 30);
        QTest::newRow("leap day") << n << "2028-02-29 9am" << at(2028, 2, 29, 9, 0);
        QTest::newRow("later today by date")
            << n << "2026-12-20 10:00:01" << at(2026, 12, 20, 10, 0, 1);
        QTest::newRow("year's end: midnight is next year")
            << years_end << "0:00" << at(2027, 1, 1, 0, 0);
        QTest::newRow("year's end: the same second is next year's")
            << years_end << "23:59:59" << at(2027, 1, 1, 23, 59, 59);
        // Now is 10:00:00.900, so 10:00:01 is only 100 ms ahead and must still be today's.
        QTest::newRow("milliseconds past the second do not count")
            << n.addMSecs(900) << "10:00:01" << at(2026, 12, 20, 10, 0, 1);
    }
    void when_forms() {
        QFETCH(QDateTime, now);
        QFETCH(QString, text);
        QFETCH(QDateTime, moment);
        QString why;
        const std::optional<QDateTime> got = when_text::read(text, now, &why);
        // A failed check returns from the test here, so the optional is not dereferenced empty
        // below, and the reader's own reason is what gets printed.
        QVERIFY2(got, qPrintable(why));
        QCOMPARE(*got, moment);
    }

    // The second column is a fragment that the reason must contain. Wording around it may change,
    // but these fragments must survive.
    void when_refused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why");
        QTest::newRow("hour 25") << "25:00"
                                 << "no such time";
        QTest::newRow("hour 24") << "24:00"
                                 << "no such time";
        QTest::newRow("minute 60") << "9:60"
                                   << "no such time";
        QTest::newRow("13 pm") << "13pm"
                               << "no such time";
        QTest::newRow("0 am") << "0am"
                              << "no such time";
        QTest::newRow("30 February") << "2026-02-30 18:00"
                                     << "no such date";
        // Read month first, so 13 is the month and is refused; it is not taken as a day in
        // January.
        QTest::newRow("month 13") << "13-01-2027 9:00"
                                  << "no such date";
        QTest::newRow("29 February of a common year") << "2027-02-29 9:00"
                                                      << "no such date";
        QTest::newRow("a valid date with a bad time") << "2026-12-24 25:00"
                                                      << "no such time";
        QTest::newRow("yesterday") << "2026-12-19 9:00"
                                   << "passed";
        // A time with its date cannot move to another day, so the current second is refused here,
        // whereas a bare 10:00 in when_forms becomes tomorrow's.
        QTest::newRow("this very second") << "2026-12-20 10:00"
                                          << "passed";
        // A lone hour could be morning or evening, so the reason asks for a marker; 9pm is
        // accepted in when_forms.
        QTest::newRow("an hour alone") << "9"
                                       << "am or pm";
        QTest::newRow("a date alone") << "2026-12-24"
                                      << "needs a time";
        QTest::newRow("words") << "tomorrow"
                               << "not a time";
        QTest::newRow("empty") << ""
                               << "not a time";
        QTest::newRow("one-digit minutes") << "9:5"
                                           << "not a time";
        QTest::newRow("another marker") << "9:00 XM"
                                        << "not a time";
        QTest::newRow("two-digit year") << "12-24-26 9:00"
                                        << "not a time";
    }
    void when_refused() {
        QFETCH(QString, text);
        QFETCH(QString, why);
        QString got;
        QVERIFY(!when_text::read(text, sunday_ten, &got));
        QVERIFY2(got.contains(why), qPrintable(got));
    }

    // A time the clock skips tonight is tonight's, reached when the clock is set past it, not
    // passed nor tomorrow's; one it shows twice is the first.
    void when_across_clock_changes_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("moment");
        // New York, 14 March 2027: at 2:00 EST the clock is set to 3:00 EDT; 7 November: at
        // 2:00 EDT back to 1:00 EST.
        const QDateTime spring_one_am(QDate(2027, 3, 14), QTime(6, 0), Qt::UTC);
        // At 7:00 UTC the New York clock goes from 2:00 straight to 3:00, so 2:30 is not shown
        // that night and maps to this moment. The moments are given in UTC because the rows are
        // built before the test switches the zone.
        const QDateTime spring_three(QDate(2027, 3, 14), QTime(7, 0), Qt::UTC);
        // This is 0:30 EDT. The first 1:30 comes an hour later at 5:30 UTC, still EDT; the second,
        // in EST, is at 6:30 UTC.
        const QDateTime autumn_half_past_midnight(QDate(2027, 11, 7), QTime(4, 30), Qt::UTC);
        QTest::newRow("skipped, time alone") << spring_one_am << "2:30" << spring_three;
        QTest::newRow("skipped, with its date")
            << spring_one_am << "2027-03-14 2:30" << spring_three;
        QTest::newRow("shown twice: the first")
            << autumn_half_past_midnight << "1:30"
            << QDateTime(QDate(2027, 11, 7), QTime(5, 30), Qt::UTC);
    }
    void when_across_clock_changes() {
        QFETCH(QDateTime, now);
        QFETCH(QString, text);
        QFETCH(QDateTime, moment);
        chimora::test::use_zone("America/New_York");
        // The guard runs on every way out, including a failed check or the skip below, so New York
        // does not stay set for the tests that follow.
        const auto back = qScopeGuard([] { chimora::test::use_zone("UTC"); });
        if (!chimora::test::zone_taken("America/New_York")) {
            QSKIP("The system takes no time zone from TZ");
        }
        QString why;
        // The conversion to local time must come after the zone is switched: 6:00 UTC then reads
        // as 1:00 in New York.
        const std::optional<QDateTime> got = when_text::read(text, now.toLocalTime(), &why);
        QVERIFY2(got, qPrintable(why));
        // In UTC the two showings of 1:30 are an hour apart, so picking the second one would fail
        // here.
        QCOMPARE(got->toUTC(), moment);
    }

    void durations_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("seconds");
        // The qint64 casts are needed because Qt Test checks the type of a value against its
        // column, and a plain int would not match.
        QTest::newRow("seconds") << "90s" << qint64(90);
        QTest::newRow("minutes") << "10m" << qint64(600);
        QTest::newRow("hours and minutes") << "1h30m" << qint64(5400);
        QTest::newRow("days") << "2d" << qint64(172800);
        // 86400 + 2 * 3600 + 3 * 60 + 4 = 93784.
        QTest::newRow("every unit") << "1d2h3m4s" << qint64(93784);
        // A zero part is accepted as long as the total is above zero; 0s and 0d0h0m0s in the list
        // below are refused.
        QTest::newRow("zero parts beside others") << "0h5s" << qint64(5);
        // Refused: nothing, no unit, an unknown unit, units out of order, signs, fractions.
        for (const char* bad : {"0s", "0d0h0m0s", "10", "10x", "m", "", "1m1h", "5m5m", "-5m",
                                "1.5h", "10M", "1h 30m"}) {
            // The text goes into the row's name so that a failure shows which one was accepted.
            // The -1 tells durations() to expect a refusal, which is clear because no accepted
            // duration is negative.
            QTest::newRow(qPrintable(QStringLiteral("refused: '%1'").arg(bad)))
                << QString::fromLatin1(bad) << qint64(-1);
        }
    }
    void durations() {
        QFETCH(QString, text);
        QFETCH(qint64, seconds);
        QString why;
        const std::optional<qint64> got = duration_text::seconds(text, &why);
        if (seconds < 0) {
            QVERIFY(!got);
            QVERIFY(!why.isEmpty());
        } else {
            QVERIFY2(got, qPrintable(why));
            QCOMPARE(*got, seconds);
        }
    }

    void commands_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("alert");
        // The kind travels through the table as an int, a type Qt's metatype system knows without
        // any declaration.
        const auto k = [](command::kind kind) { return int(kind); };
        QTest::newRow("nothing") << QStringList{} << k(command::kind::start) << QStringList{};
        QTest::newRow("a session manager's restart")
            << QStringList{"-session", "10d1c2e3f"} << k(command::kind::start) << QStringList{};
        // The value offscreen must be consumed along with -platform. Left over as a plain word it
        // would be text without a command, which bad_input_data expects to be refused.
        QTest::newRow("a toolkit option") << QStringList{"-platform", "offscreen", "-reverse"}
                                          << k(command::kind::start) << QStringList{};
        QTest::newRow("help") << QStringList{"--help"} << k(command::kind::help) << QStringList{};
        QTest::newRow("-h") << QStringList{"-h"} << k(command::kind::help) << QStringList{};
        QTest::newRow("version") << QStringList{"--version"} << k(command::kind::version)
                                 << QStringList{};
        QTest::newRow("list") << QStringList{"--list"} << k(command::kind::list) << QStringList{};
        QTest::newRow("show") << QStringList{"--show"} << k(command::kind::show) << QStringList{};
        QTest::newRow("new alert")
            << QStringList{"--new-alert"} << k(command::kind::new_alert) << QStringList{};
        QTest::newRow("quit") << QStringList{"--quit"} << k(command::kind::quit) << QStringList{};
        // Words are joined with one blank and kept as they are: "Call" and " mum" give two blanks,
        // since the second word brings its own.
        QTest::newRow("at, words joined by one blank")
            << QStringList{"--at", "9:00 PM", "Call", " mum"} << k(command::kind::add)
            << QStringList{"Call  mum", "12-20-2026", "9:00:00 PM", ""};
        // The time may run on into the next word, so pm must end up in the time and not in the
        // alert's text.
        QTest::newRow("at, the marker as a word of its own")
            << QStringList{"--at", "9:00", "pm", "Call"} << k(command::kind::add)
            << QStringList{"Call", "12-20-2026", "9:00:00 PM", ""};
        QTest::newRow("at, the time as a word of its own")
            << QStringList{"--at", "2026-12-24", "18:30", "Party"} << k(command::kind::add)
            << QStringList{"Party", "12-24-2026", "6:30:00 PM", ""};
        QTest::newRow("at nine, after nine: tomorrow, marker written")
            << QStringList{"--at", "9:00", "Stand-up"} << k(command::kind::add)
            << QStringList{"Stand-up", "12-21-2026", "9:00:00 AM", ""};
        QTest::newRow("at midnight") << QStringList{"--at", "0:00", "x"} << k(command::kind::add)
                                     << QStringList{"x", "12-21-2026", "12:00:00 AM", ""};
        // Without a marker 12:00 is read on the 24-hour clock, so it is noon, and it is written
        // back as 12 PM.
        QTest::newRow("at noon") << QStringList{"--at=12:00", "x"} << k(command::kind::add)
                                 << QStringList{"x", "12-20-2026", "12:00:00 PM", ""};
        QTest::newRow("in") << QStringList{"--in", "6s", "Tea"} << k(command::kind::add)
                            << QStringList{"Tea", "12-20-2026", "10:00:06 AM", ""};
        QTest::newRow("in, text before the option")
            << QStringList{"Tea", "--in", "1h30m"} << k(command::kind::add)
            << QStringList{"Tea", "12-20-2026", "11:30:00 AM", ""};
    }
    void commands() {
        QFETCH(QStringList, arguments);
        QFETCH(int, kind);
        QFETCH(QStringList, alert);
        QString why;
        // The parser expects the program's name first, as in argv, so it is put before each row's
        // arguments.
        const std::optional<command> got =
            command_line::parse(QStringList{"chimora"} + arguments, sunday_ten, &why);
        QVERIFY2(got, qPrintable(why));
        QCOMPARE(int(got->what), kind);
        // An empty list in the table means the command carries no alert, and its fields are not
        // looked at.
        if (!alert.isEmpty()) {
            // The inner parentheses are needed: the preprocessor does not treat braces as
            // grouping, so the commas in the list would split it into several macro arguments.
            QCOMPARE(
                (QStringList{got->alert.name, got->alert.date, got->alert.time, got->alert.music}),
                alert);
        }
    }

    void repeat_rules() {
        QString why;
        const auto daily = command_line::parse(
            {"chimora", "--at", "9:00", "--repeat", "weekdays", "Stand-up"}, sunday_ten, &why);
        QVERIFY2(daily, qPrintable(why));
        QCOMPARE(daily->repeat, QStringLiteral("weekdays"));
        // The word never is accepted and stored as an empty rule, while an unknown word such as
        // hourly is refused by name.
        const auto never = command_line::parse({"chimora", "--in", "5m", "--repeat", "never", "x"},
                                               sunday_ten, &why);
        QVERIFY2(never, qPrintable(why));
        QVERIFY(never->repeat.isEmpty());
        QVERIFY(!command_line::parse({"chimora", "--in", "5m", "--repeat", "hourly", "x"},
                                     sunday_ten, &why));
        QVERIFY2(why.contains(QStringLiteral("--repeat hourly")), qPrintable(why));
        QVERIFY(!command_line::parse({"chimora", "--list", "--repeat", "daily"}, sunday_ten, &why));
        QVERIFY2(why.contains(QStringLiteral("--repeat goes with")), qPrintable(why));
    }

    void in_across_the_years_end() {
        QString why;
        // Now is 23:59:50, so 15 seconds on is 0:00:05 on 1 January.
        const auto got = command_line::parse({"chimora", "--in", "15s", "New year"},
                                             years_end.addSecs(-9), &why);
        QVERIFY2(got, qPrintable(why));
        QCOMPARE(got->alert.date, QStringLiteral("01-01-2027"));
        QCOMPARE(got->alert.time, QStringLiteral("12:00:05 AM"));
    }

    void music_by_its_absolute_path() {
        QTemporaryDir dir;
        QFile song(dir.filePath(QStringLiteral("bell.wav")));
        QVERIFY(song.open(QIODevice::WriteOnly));
        song.close();
        // A relative path is resolved against the process's current folder, so that has to be the
        // one holding the song.
        QVERIFY(QDir::setCurrent(dir.path()));
        QString why;
        const auto got = command_line::parse(
            {"chimora", "--in", "5m", "--music", "./sub/../bell.wav", "Ring"}, sunday_ten, &why);
        QVERIFY2(got, qPrintable(why));
        // There is no folder called sub, so the path has to be tidied as text before it is looked
        // up. The expected side is canonical because the temporary folder may itself be reached
        // through a symbolic link.
        QCOMPARE(got->alert.music, QFileInfo(song).canonicalFilePath());
    }

    void bad_input_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("why");
        QTest::newRow("unknown option") << QStringList{"--lsit"} << "lsit";
        QTest::newRow("missing value") << QStringList{"--at"} << "at";
        QTest::newRow("no text") << QStringList{"--at", "9:00"} << "no text";
        QTest::newRow("empty text") << QStringList{"--in", "5m", ""} << "no text";
        QTest::newRow("blank text") << QStringList{"--in", "5m", "  "} << "no text";
        QTest::newRow("line feed in the text") << QStringList{"--in", "5m", "a\nb"} << "line break";
        QTest::newRow("carriage return in the text")
            << QStringList{"--in", "5m", "a\rb"} << "line break";
        QTest::newRow("no such time") << QStringList{"--at", "25:00", "x"} << "--at 25:00";
        QTest::newRow("no such date")
            << QStringList{"--at", "2026-02-30 9:00", "x"} << "no such date";
        QTest::newRow("passed") << QStringList{"--at", "2026-12-20 9:00", "x"} << "passed";
        QTest::newRow("zero duration") << QStringList{"--in", "0s", "x"} << "--in 0s";
        QTest::newRow("unreadable duration") << QStringList{"--in", "soon", "x"} << "--in soon";
        // About 2.7 million years ahead. The count of seconds still fits in 64 bits, so it is the
        // limit on the year that must refuse it.
        QTest::newRow("beyond year 9999") << QStringList{"--in", "999999999d", "x"} << "9999";
        QTest::newRow("two commands")
            << QStringList{"--at", "9pm", "--in", "5m", "x"} << "one command";
        QTest::newRow("one command twice")
            << QStringList{"--in", "5m", "--in", "6m", "x"} << "one command";
        QTest::newRow("text without a command") << QStringList{"Tea"} << "Tea";
        QTest::newRow("text after list") << QStringList{"--list", "all"} << "--list";
        QTest::newRow("music alone") << QStringList{"--music", "/bin/sh"} << "--music";
        QTest::newRow("music missing")
            << QStringList{"--in", "5m", "--music", "/no/such.wav", "x"} << "no such file";
        QTest::newRow("music a folder")
            << QStringList{"--in", "5m", "--music", "/tmp", "x"} << "folder";
#ifndef Q_OS_WIN
        // Windows has no device in the file system to name.
        QTest::newRow("music a device")
            << QStringList{"--in", "5m", "--music", "/dev/null", "x"} << "not a regular file";
#endif
        // An empty value is not the same as leaving the option out, which gives an alert with an
        // empty music field.
        QTest::newRow("music empty") << QStringList{"--in", "5m", "--music", "", "x"} << "no file";
    }
    void bad_input() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, why);
        QString got;
        QVERIFY(!command_line::parse(QStringList{"chimora"} + arguments, sunday_ten, &got));
        QVERIFY2(got.contains(why), qPrintable(got));
        // The reason must stay on one line even when the refused text itself holds a line feed, as
        // in the a\nb row.
        QVERIFY2(!got.contains(u'\n'), "one line");
    }

    void unreadable_music() {
#ifdef Q_OS_WIN
        QSKIP("Qt's permission bits are only the read-only attribute on Windows");
#endif
        // Permission bits do not stop root from reading on Unix, so the test only means something
        // under an ordinary user.
        CHIMORA_RUN_AS_SCRATCH_USER();
        QTemporaryDir dir;
        QFile song(dir.filePath(QStringLiteral("locked.wav")));
        QVERIFY(song.open(QIODevice::WriteOnly));
        song.close();
        // Clears every bit, the owner's too. The folder can still be removed afterwards, since
        // deleting a file depends on the folder's permissions and not on the file's.
        QVERIFY(song.setPermissions({}));
        QString why;
        QVERIFY(!command_line::parse({"chimora", "--in", "5m", "--music", song.fileName(), "x"},
                                     sunday_ten, &why));
        QVERIFY2(why.contains(QStringLiteral("cannot be read")), qPrintable(why));
    }

    // --help is the table's: every option it names is one the parser takes, and none of the
    // hidden ones shows.
    void help_is_the_parsers() {
        const QString help = command_line::help_text();
        // The first group is the option's name; the second, when present, is the placeholder
        // showing that it takes a value.
        static const QRegularExpression option(QStringLiteral(R"(--([a-z-]+)( <[A-Z]+>)?)"));
        QStringList names;
        for (const QRegularExpressionMatch& m : option.globalMatch(help)) {
            names.append(m.captured(1));
            QStringList arguments{"chimora", QStringLiteral("--") + m.captured(1)};
            // Without a value the parser could stop at the missing value. The x may still be
            // refused as a time or duration, which does not matter, as only an unknown option
            // fails the check.
            if (m.hasCaptured(2)) {
                arguments.append(QStringLiteral("x"));
            }
            QString why;
            command_line::parse(arguments, sunday_ten, &why);
            QVERIFY2(!why.contains(QStringLiteral("Unknown option")), qPrintable(why));
        }
        // Without this list the loop above would also pass on a help text in which the pattern
        // found nothing.
        for (const char* shown :
             {"at", "in", "music", "list", "show", "new-alert", "quit", "help", "version"}) {
            QVERIFY2(names.contains(QLatin1String(shown)), shown);
        }
        // The bare word is searched for, without dashes, so the help text may not use these words
        // in its prose either.
        for (const char* hidden : {"background", "platform", "session"}) {
            QVERIFY2(!help.contains(QLatin1String(hidden)), hidden);
        }
    }
};

// Runs under a QCoreApplication, so no display is needed. The moc include has to follow the class,
// because it holds the generated code for a Q_OBJECT class defined in a source file.
QTEST_GUILESS_MAIN(test_command_line)
#include "test_command_line.moc"
