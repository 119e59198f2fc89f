#include "cli/command_runner.h"

#include <QDir>

#include "cli/command_line.h"
#include "cli/instance_answer.h"
#include "cli/instance_request.h"
#include "store/alert_file.h"
#include "store/alert_list.h"
#include "store/alert_table.h"

namespace chimora {

namespace {

// The lines of a table loaded for printing.
class collected_lines : public alert_list {
  public:
    QStringList lines;
    void clear_lines() override { lines.clear(); }
    void add_line(const QString& line, const QString& repeat) override {
        lines.append(command_runner::list_line(line, repeat));
    }
    int selected_index() const override { return -1; }
};

// One line on a terminal: a line break a hand-edited file left in a name, or a control
// character that a terminal would act on, shows as a blank.
QString printable(QString line) {
    for (QChar& c : line) {
        if (c.category() == QChar::Other_Control) {
            c = u' ';
        }
    }
    return line;
}

}  // namespace

command_runner::command_runner(running_instance& channel, QTextStream& out, QTextStream& err)
    : channel_(channel), out_(out), err_(err) {}

QString command_runner::no_answer_message(const QString& alert_file_path) {
    return tr("Chimora is already running for %1, but it does not answer, so it cannot be "
              "brought to the screen.")
        .arg(QDir::toNativeSeparators(alert_file_path));
}

QString command_runner::list_line(const QString& line, const QString& repeat) {
    return repeat.isEmpty() ? line : line + QStringLiteral(" (") + repeat + u')';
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
                instance_request{instance_request::verb::add, what.alert}.encode();
            if (request.size() > instance_request::most_bytes) {
                return failure(tr("the alert's text is too long"), exit_status::bad_input);
            }
            return alert_added(ask_or_start(request));
        }
        case command::kind::show:
        case command::kind::new_alert: {
            const running_instance::reply reply = ask_or_start(instance_request{
                what.what == command::kind::show ? instance_request::verb::show
                                                 : instance_request::verb::new_alert,
                {}}.encode());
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
        case command::kind::start:
        case command::kind::background:
            break;
    }
    return exit_status::failed;
}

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
        failure(no_answer_message(channel_.alert_file_path()), exit_status::failed);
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
        channel_.ask(instance_request{instance_request::verb::list, {}}.encode());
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
            // Read here and left alone: nothing is started and nothing written.
            alert_file file(channel_.alert_file_path());
            alert_table table;
            collected_lines collected;
            if (file.load_alert_file(table, collected) == alert_file::load_outcome::unreadable) {
                return failure(tr("cannot read %1: %2")
                                   .arg(QDir::toNativeSeparators(file.path()), file.error()),
                               exit_status::failed);
            }
            lines = collected.lines;
            break;
        }
        case running_instance::reach::no_answer:
            return failure(no_answer_message(channel_.alert_file_path()), exit_status::failed);
    }
    for (const QString& line : lines) {
        out_ << printable(line) << '\n';
    }
    return exit_status::ok;
}

int command_runner::quit() {
    const running_instance::reply reply =
        channel_.ask(instance_request{instance_request::verb::quit, {}}.encode());
    switch (reply.how) {
        case running_instance::reach::none_running:
            out_ << tr("Chimora is not running.") << '\n';
            return exit_status::ok;
        case running_instance::reach::no_answer:
            return failure(no_answer_message(channel_.alert_file_path()), exit_status::failed);
        case running_instance::reach::answered:
            break;
    }
    const auto answer = instance_answer::decode(reply.answer);
    if (!answer || answer->what != instance_answer::word::ended) {
        return answered_wrongly();
    }
    if (!channel_.wait_until_ended()) {
        return failure(tr("Chimora has saved its alerts but has not ended yet."),
                       exit_status::failed);
    }
    return exit_status::ok;
}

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
