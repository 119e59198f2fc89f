/*
 * Reads the arguments of one start into a command, or gives the reason they are wrong. parse()
 * builds a fresh table of options, lets Qt split the arguments, answers help and version first,
 * then settles on one command and checks what goes with it. For an alert it works out the moment,
 * the text, the music path and the repeat word in that order, and the first fault found ends the
 * work with its message in why. help_text() builds the same table, so the help describes the
 * options that parse() accepts.
 */
#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <memory>

#include "cli/duration_text.h"
#include "cli/music_file.h"
#include "cli/when_text.h"
#include "schedule/alert_moment.h"
#include "schedule/repeat_rule.h"

namespace chimora {

namespace {

// Options of the toolkit itself (-platform, -session from a session manager restoring Chimora,
// ...), given on to it: they start Chimora as it always has.
const char* const toolkit_options[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "name",          "title",
    "style",           "stylesheet",         "widgetcount",   "qmljsdebugger",
};
// These take no value, so the word after one stays a positional argument; each name in
// toolkit_options swallows the word that follows it.
const char* const toolkit_flags[] = {"reverse", "sync", "nograb", "dograb"};

// The options stay members beside the parser because parse() asks for them by object and tells
// some apart by address. Their texts are translated while the members are initialised, so a table
// speaks the language installed when it is built.
struct table {
    QCommandLineParser parser;
    QCommandLineOption at{QStringLiteral("at"),
                          command_line::tr("Adds an alert at WHEN: a time of day (9:00, 18:30:15, "
                                           "\"9:00 PM\", 9pm), today if still ahead, else "
                                           "tomorrow; or a date and a time (\"2026-12-24 "
                                           "18:30\", \"12-24-2026 6:30:00 PM\")."),
                          command_line::tr("WHEN")};
    QCommandLineOption in{QStringLiteral("in"),
                          command_line::tr("Adds an alert DURATION from now: 90s, 10m, 1h30m, 2d."),
                          command_line::tr("DURATION")};
    QCommandLineOption music{
        QStringLiteral("music"),
        command_line::tr("With --at or --in: the music file the reminder plays."),
        command_line::tr("FILE")};
    QCommandLineOption repeat{
        QStringLiteral("repeat"),
        command_line::tr("With --at or --in: how the alert comes back after it has fired: never, "
                         "daily, weekdays, weekly, monthly or yearly."),
        command_line::tr("RULE")};
    QCommandLineOption list{QStringLiteral("list"),
                            command_line::tr("Prints the pending alerts, one a line, in the "
                                             "order of the list.")};
    QCommandLineOption show{QStringLiteral("show"),
                            command_line::tr("Brings the list of alerts to the screen.")};
    QCommandLineOption new_alert{QStringLiteral("new-alert"),
                                 command_line::tr("Opens the Add Alert window.")};
    QCommandLineOption quit{QStringLiteral("quit"),
                            command_line::tr("Ends the running Chimora, its alerts saved.")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            command_line::tr("Prints this help.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               command_line::tr("Prints Chimora's version.")};
    QCommandLineOption background{QStringLiteral("background")};

    table() {
        parser.setApplicationDescription(
            command_line::tr("Chimora keeps one-shot alerts and shows each at its moment. "
                             "Without options it starts in the system tray."));
        // -platform and -session are single words, as the toolkit writes them.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addPositionalArgument(QStringLiteral("TEXT"),
                                     command_line::tr("With --at or --in: the alert's text; its "
                                                      "words are joined by one blank."),
                                     command_line::tr("[TEXT...]"));
        for (QCommandLineOption* option :
             {&at, &in, &music, &repeat, &list, &show, &new_alert, &quit, &help, &version}) {
            parser.addOption(*option);
        }
        // The flag must be set before addOption(), since the parser keeps its own copy of the
        // option and would not see a later change.
        background.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(background);
        // Registered only so that the parser does not refuse them as unknown. parse() never asks
        // whether one is set, so "-platform offscreen" alone still gives kind::start.
        for (const char* name : toolkit_options) {
            QCommandLineOption option(QString::fromLatin1(name), QString(),
                                      QStringLiteral("value"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
        for (const char* name : toolkit_flags) {
            QCommandLineOption option(QString::fromLatin1(name));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    }
};

// The last name is the long one where an option has two, as with h and help.
QString option_name(const QCommandLineOption& option) {
    return QStringLiteral("--") + option.names().constLast();
}

}  // namespace

std::optional<command> command_line::parse(const QStringList& arguments, const QDateTime& now,
                                           QString* why) {
    table t;
    // parse() only reports an unknown option or a missing value, where process() would print the
    // message and end the program itself.
    if (!t.parser.parse(arguments)) {
        *why = t.parser.errorText();
        return std::nullopt;
    }
    command result;
    // Help is settled before the commands are counted, so "--help --list --quit" prints the help
    // instead of failing on two commands.
    if (t.parser.isSet(t.help)) {
        result.what = command::kind::help;
        return result;
    }
    if (t.parser.isSet(t.version)) {
        result.what = command::kind::version;
        return result;
    }

    const std::pair<const QCommandLineOption*, command::kind> commands[] = {
        {&t.at, command::kind::add},
        {&t.in, command::kind::add},
        {&t.list, command::kind::list},
        {&t.show, command::kind::show},
        {&t.new_alert, command::kind::new_alert},
        {&t.quit, command::kind::quit},
        {&t.background, command::kind::background},
    };
    // Remembers the option and not just its kind, because --at and --in both give add and are read
    // differently below. Null means that no command was given.
    const QCommandLineOption* chosen = nullptr;
    for (const auto& [option, kind] : commands) {
        if (!t.parser.isSet(*option)) {
            continue;
        }
        // The second test catches one option given twice, as in "--at 9:00 --at 10:00", which
        // isSet() alone would not tell from a single one.
        if (chosen || t.parser.values(*option).size() > 1) {
            *why = tr("one command at a time: --at, --in, --list, --show, --new-alert or --quit");
            return std::nullopt;
        }
        chosen = option;
        result.what = kind;
    }

    QStringList words = t.parser.positionalArguments();
    const bool adds = chosen == &t.at || chosen == &t.in;
    if (!adds) {
        // These are refused rather than ignored, also when there is no command at all: "--music
        // a.ogg" alone does not start Chimora.
        for (const QCommandLineOption* option : {&t.music, &t.repeat}) {
            if (t.parser.isSet(*option)) {
                *why = tr("%1 goes with --at or --in").arg(option_name(*option));
                return std::nullopt;
            }
        }
        // Stray words are an error for a plain start too, so an alert whose --at was forgotten is
        // not silently lost.
        if (!words.isEmpty()) {
            *why = chosen ? tr("%1 takes no text: %2").arg(option_name(*chosen), words.first())
                          : tr("unknown argument %1; an alert's text follows --at WHEN or --in "
                               "DURATION")
                                .arg(words.first());
            return std::nullopt;
        }
        return result;
    }

    QDateTime due;
    QString problem;
    if (chosen == &t.at) {
        QString when = t.parser.value(t.at);
        // "--at 2026-12-24 18:30 ..." and "--at 9:00 PM ..." without quotes: the next word
        // completes the moment.
        if (!words.isEmpty() && (when_text::is_date_alone(when) ||
                                 (!when.contains(u' ') && when_text::is_marker(words.first())))) {
            // Taking the word also removes it from the text: "--at 9:00 PM Call home" gives the
            // moment "9:00 PM" and the text "Call home". A WHEN that already holds a blank takes
            // no marker from the words after it.
            when += u' ' + words.takeFirst();
        }
        const std::optional<QDateTime> moment = when_text::read(when, now, &problem);
        if (!moment) {
            *why = QStringLiteral("--at %1: %2").arg(when, problem);
            return std::nullopt;
        }
        due = *moment;
    } else {
        const QString length = t.parser.value(t.in);
        const std::optional<qint64> seconds = duration_text::seconds(length, &problem);
        if (!seconds) {
            *why = QStringLiteral("--in %1: %2").arg(length, problem);
            return std::nullopt;
        }
        // The milliseconds of now are dropped first, so that the alert is due on a whole second:
        // 90s from 10:00:00.700 is 10:01:30.000. It can therefore come up to 999 ms short of the
        // full length.
        due = now.addMSecs(-now.time().msec()).addSecs(*seconds);
    }
    // Tested once for both options, after the moment is known; the year 9999 itself still passes.
    if (due.date().year() > 9999) {
        *why = tr("%1: further ahead than the year 9999").arg(option_name(*chosen));
        return std::nullopt;
    }

    // A quoted text arrives as one word and keeps its inner blanks. The trimming below serves only
    // the test for emptiness; the text is stored with the blanks at its ends.
    const QString text = words.join(u' ');
    if (text.trimmed().isEmpty()) {
        *why = tr("no text for the alert after %1").arg(option_name(*chosen));
        return std::nullopt;
    }
    if (text.contains(u'\r') || text.contains(u'\n')) {
        *why = tr("the alert's text holds a line break, which the alert file cannot keep");
        return std::nullopt;
    }

    QString music;
    if (t.parser.isSet(t.music)) {
        const QString named = t.parser.value(t.music);
        // The path is made absolute here, against the directory of this start, because the running
        // Chimora that receives it may have another one. From /home/user, "../music/a.ogg" becomes
        // /home/music/a.ogg. An empty name is passed on as it is for music_file::problem() to
        // judge.
        music = named.isEmpty() ? named : QDir::cleanPath(QFileInfo(named).absoluteFilePath());
        problem = music_file::problem(music);
        // The message names the file as the user typed it, not the absolute path made from it.
        if (!problem.isEmpty()) {
            *why = QStringLiteral("--music %1: %2").arg(named, problem);
            return std::nullopt;
        }
    }

    if (t.parser.isSet(t.repeat)) {
        const QString word = t.parser.value(t.repeat);
        const std::optional<repeat_rule> rule = repeat_rule_from_word(word);
        if (!rule) {
            *why = tr("--repeat %1: not a rule (never, daily, weekdays, weekly, monthly, yearly)")
                       .arg(word);
            return std::nullopt;
        }
        // The word never is left out of the result, so "--repeat never" and no --repeat at all
        // give the same command, with the empty repeat that stands for an alert that fires once.
        if (*rule != repeat_rule::never) {
            result.repeat = word;
        }
    }

    // The moment leaves this method only as its date and time texts, the form an alert_record
    // carries.
    const alert_moment moment = alert_moment::marked(due);
    result.alert = {text, moment.date, moment.time, music};
    return result;
}

QString command_line::help_text() {
    // Needs a QCoreApplication to exist, as run_command() makes one before it runs a command: the
    // usage line and the arguments below both come from it.
    QString help = table().parser.helpText();
    // The usage line names the program as it is called, not the path it was started by.
    const QString program = QCoreApplication::arguments().value(0);
    // An empty name would be found at position 0, and the replacement would then put "chimora" in
    // front of the whole text.
    const qsizetype at = program.isEmpty() ? -1 : help.indexOf(program);
    // Only a match in the first line is replaced, so "Usage: /usr/bin/chimora [options]" becomes
    // "Usage: chimora [options]" and a match further down is left alone.
    if (at >= 0 && at < help.indexOf(u'\n')) {
        help.replace(at, program.size(), QStringLiteral("chimora"));
    }
    return help;
}

// CHIMORA_VERSION must be a string literal, since it is joined to its neighbours at compile time.
// The line break is part of the text, so a caller need not add one.
QString command_line::version_text() {
    return QStringLiteral("chimora " CHIMORA_VERSION "\n");
}

}  // namespace chimora
