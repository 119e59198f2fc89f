/*
 * Carries out one command by turning it into a request line, sending that to the running Chimora
 * over the channel, and mapping the decoded answer to output and an exit status. Commands that add
 * or show go through ask_or_start, which starts a Chimora when none runs; listing and quitting ask
 * directly and so do not start one. With none running, listing reads the alert file itself and
 * quitting has nothing left to do. An answer that does not decode, or whose word does not fit the
 * request, ends in answered_wrongly.
 */
#include "cli/command_runner.h"

#include <QDir>
#include <QFileInfo>

#include "cli/command_line.h"
#include "cli/instance_answer.h"
#include "cli/instance_request.h"
#include "schedule/repeat_rule.h"
#include "store/alert_file.h"
#include "store/alert_list.h"
#include "store/alert_table.h"
#include "store/regular_file.h"
#include "store/repeat_file.h"
#include "store/shown_text.h"

namespace chimora {

namespace {

// What a load of the table adds to the list, which --list does not need.
class no_list : public alert_list {
  public:
    void clear_lines() override {}
    void add_line(const QString&, const QString&) override {}
    int selected_index() const override { return -1; }
};

// One line on a terminal: a line break a hand-edited file left in a name, or a control
// character that a terminal would act on, shows as a blank.
QString printable(QString line) {
    // The text is a copy, so the change stays here. The category covers tab, ESC and DEL as well
    // as CR and LF, and one character gives one blank: a CR LF pair prints as two.
    for (QChar& c : line) {
        if (c.category() == QChar::Other_Control) {
            c = u' ';
        }
    }
    return line;
}

}  // namespace

// The channel and both streams are held by reference and must outlive this object; the place is
// copied.
command_runner::command_runner(running_instance& channel, const alert_file_place& place,
                               QTextStream& out, QTextStream& err)
    : channel_(channel), place_(place), out_(out), err_(err) {}

QString command_runner::no_answer_message(const QString& alert_file_path) {
    // The words a start without a command has always used, under their context.
    return QCoreApplication::translate("chimora::startup",
                                       "Chimora is already running for %1, but it does not "
                                       "answer, so it cannot be brought to the screen.")
        .arg(QDir::toNativeSeparators(alert_file_path));
}

// The mark is appended after shown_text has run, so whatever that does to a long line cannot touch
// it. A word that names no rule leaves the line without a mark.
QString command_runner::list_line(const QString& line, const QString& repeat) {
    // As the main window shows it, the repeat rule's mark included.
    const std::optional<repeat_rule> rule = repeat_rule_from_word(repeat);
    return rule ? shown_text(line) +
                      QCoreApplication::translate(repeat_mark_context, repeat_rule_mark(*rule))
                : shown_text(line);
}

int command_runner::run(const command& what) {
    switch (what.what) {
        case command::kind::help:
            out_ << command_line::help_text();
            return exit_status::ok;
        case command::kind::version:
            out_ << command_line::version_text();
            return exit_status::ok;
        case command::kind::add: {
            const QByteArray request =
                instance_request{instance_request::verb::add, what.alert, what.repeat}.encode();
            // Checked before sending because the limit is on the encoded line, and decode()
            // refuses a longer one without saying why. A UTF-8 byte that has to be escaped takes
            // three: a name of 11,000 Cyrillic letters is 22,000 bytes, 66,000 once encoded, over
            // the 65,536 allowed.
            if (request.size() > instance_request::most_bytes) {
                return failure(tr("the alert's text is too long"), exit_status::bad_input);
            }
            return alert_added(ask_or_start(request));
        }
        case command::kind::show:
        case command::kind::new_alert: {
            const running_instance::reply reply = ask_or_start(instance_request::line(
                what.what == command::kind::show ? instance_request::verb::show
                                                 : instance_request::verb::new_alert));
            // ask_or_start has already printed why, so a second message here would break the rule
            // of one line for each failure.
            if (reply.how != running_instance::reach::answered) {
                return exit_status::failed;
            }
            const auto answer = instance_answer::decode(reply.answer);
            return answer && answer->what == instance_answer::word::shown ? exit_status::ok
                                                                          : answered_wrongly();
        }
        case command::kind::list:
            return list_alerts();
        case command::kind::quit:
            return quit();
        // Not carried out here: both reach the failed status below, with nothing printed.
        case command::kind::start:
        case command::kind::background:
            break;
    }
    return exit_status::failed;
}

// Asks, and when none runs, starts one and asks once more. A caller need only test for answered:
// on every other outcome the message is already on err_.
running_instance::reply command_runner::ask_or_start(const QByteArray& request) {
    running_instance::reply reply = channel_.ask(request);
    if (reply.how == running_instance::reach::none_running) {
        if (!channel_.start_in_tray()) {
            failure(tr("Chimora could not be started."), exit_status::failed);
            return reply;
        }
        reply = channel_.ask(request);
    }
    if (reply.how != running_instance::reach::answered) {
        failure(no_answer_message(place_.path), exit_status::failed);
    }
    return reply;
}

int command_runner::alert_added(const running_instance::reply& reply) {
    if (reply.how != running_instance::reach::answered) {
        return exit_status::failed;
    }
    const auto answer = instance_answer::decode(reply.answer);
    if (!answer) {
        return answered_wrongly();
    }
    // decode() lets added and refused through only with exactly one text, so first() always finds
    // one. A refusal concerns what the user typed, hence bad_input; a full table does not, hence
    // failed.
    switch (answer->what) {
        case instance_answer::word::added:
            out_ << printable(answer->texts.first()) << '\n';
            return exit_status::ok;
        case instance_answer::word::full:
            return failure(table_full_message(), exit_status::failed);
        case instance_answer::word::refused:
            return failure(answer->texts.first(), exit_status::bad_input);
        default:
            return answered_wrongly();
    }
}

int command_runner::list_alerts() {
    const running_instance::reply reply =
        channel_.ask(instance_request::line(instance_request::verb::list));
    QStringList lines;
    switch (reply.how) {
        case running_instance::reach::answered: {
            const auto answer = instance_answer::decode(reply.answer);
            if (!answer || answer->what != instance_answer::word::listed) {
                return answered_wrongly();
            }
            lines = answer->texts;
            break;
        }
        case running_instance::reach::none_running: {
            QString why;
            if (!read_file_lines(&lines, &why)) {
                return failure(why, exit_status::failed);
            }
            break;
        }
        case running_instance::reach::no_answer:
            return failure(no_answer_message(place_.path), exit_status::failed);
    }
    for (const QString& line : lines) {
        out_ << printable(line) << '\n';
    }
    return exit_status::ok;
}

bool command_runner::read_file_lines(QStringList* lines, QString* why) const {
    // Read here and left alone: nothing is started, copied or written. Before its first start an
    // earlier version's file is the one to read.
    const QString path =
        !QFileInfo::exists(place_.path) && !place_.earlier.isEmpty() ? place_.earlier : place_.path;
    alert_file file(path);
    alert_table table;
    no_list list;
    // Only unreadable stops the listing; any other outcome goes on with what the table then holds.
    if (file.load_alert_file(table, list) == alert_file::load_outcome::unreadable) {
        *why = tr("cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.error());
        return false;
    }
    QStringList words;
    for (const repeat_rule rule : repeat_rules) {
        words.append(repeat_rule_word(rule));
    }
    // Rules that cannot be read leave their alerts listed as ones that fire once.
    const regular_file::contents rules = regular_file::read(repeat_file::beside(place_.path));
    // Done after the load, since the rules are attached to alerts already in the table, and before
    // the loop below, which reads alert_repeats.
    repeat_file::attach(table, repeat_file::parse(rules.bytes, words).entries);
    for (int k = 0; k < table.alert_count; ++k) {
        lines->append(list_line(table.make_alert_line(k), table.alert_repeats[k].rule));
    }
    return true;
}

int command_runner::quit() {
    const running_instance::reply reply =
        channel_.ask(instance_request::line(instance_request::verb::quit));
    switch (reply.how) {
        case running_instance::reach::none_running:
            out_ << tr("Chimora is not running.") << '\n';
            return exit_status::ok;
        case running_instance::reach::no_answer:
            return failure(no_answer_message(place_.path), exit_status::failed);
        case running_instance::reach::answered:
            break;
    }
    const auto answer = instance_answer::decode(reply.answer);
    if (!answer || answer->what != instance_answer::word::ended) {
        return answered_wrongly();
    }
    // The ended answer only says that the alerts are saved and the program is on its way out, so
    // success is reported once it has really gone. The wait has its meaning only after that
    // answer, so it must stay below the check.
    if (!channel_.wait_until_ended()) {
        return failure(tr("Chimora has saved its alerts but has not ended yet."),
                       exit_status::failed);
    }
    return exit_status::ok;
}

// Hands the status back so that a caller can print and return in one statement; ask_or_start uses
// it only for the message.
int command_runner::failure(const QString& message, int status) {
    err_ << "chimora: " << message << '\n';
    err_.flush();
    return status;
}

int command_runner::answered_wrongly() {
    return failure(tr("the running Chimora gave an answer this one does not understand; it may "
                      "be another version."),
                   exit_status::failed);
}

}  // namespace chimora
