#include "desktop/running_chimora.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QThread>

#include "cli/instance_answer.h"
#include "cli/instance_request.h"

namespace chimora {

namespace {

// Between two looks at a Chimora that is starting or ending, or turned a connection away.
constexpr int retry_ms = 50;

}  // namespace

running_chimora::running_chimora(const QString& alert_file_path)
    : alert_file_path_(alert_file_path) {}

single_instance& running_chimora::instance() {
    if (!instance_) {
        instance_.emplace(alert_file_path_);
    }
    return *instance_;
}

running_instance::reply running_chimora::ask(const QByteArray& request) {
    const QDeadlineTimer deadline(give_up_ms);
    for (;;) {
        const single_instance::response got =
            instance().ask(request, int(std::max<qint64>(deadline.remainingTime(), retry_ms)));
        switch (got.how) {
            case single_instance::delivery::answered:
                return {reach::answered, got.answer};
            case single_instance::delivery::no_answer:
                // It may have been carried out: sent again, an alert could be added twice.
                return {reach::no_answer, {}};
            case single_instance::delivery::nobody_listening:
                // One that is starting and not listening yet is found by the Chimora a command
                // starts, which then ends and leaves the command to it.
                return {reach::none_running, {}};
            case single_instance::delivery::turned_away:
                // Many commands at once: its connections are full for a moment.
                break;
        }
        if (deadline.hasExpired()) {
            return {reach::no_answer, {}};
        }
        QThread::msleep(retry_ms);
    }
}

bool running_chimora::start_in_tray() {
    QProcess chimora;
    chimora.setProgram(QCoreApplication::applicationFilePath());
    chimora.setArguments({QStringLiteral("--background")});
    // It outlives the command: it must hold none of the command's streams (a caller reading
    // them to their end would wait for it), nor its folder.
    chimora.setStandardInputFile(QProcess::nullDevice());
    chimora.setStandardOutputFile(QProcess::nullDevice());
    chimora.setStandardErrorFile(QProcess::nullDevice());
    chimora.setWorkingDirectory(QDir::homePath());
    if (!chimora.startDetached()) {
        return false;
    }
    // Ready once it answers: other commands may have started one meanwhile, which does as well.
    const QByteArray ping = instance_request::line(instance_request::verb::ping);
    const QDeadlineTimer deadline(give_up_ms);
    while (!deadline.hasExpired()) {
        const single_instance::response got = instance().ask(ping, retry_ms * 20);
        if (got.how == single_instance::delivery::answered) {
            const auto answer = instance_answer::decode(got.answer);
            return answer && answer->what == instance_answer::word::pong;
        }
        QThread::msleep(retry_ms);
    }
    return false;
}

bool running_chimora::wait_until_ended() {
    // It stops listening as it ends, right before it lets go of its lock. Nothing is sent: it
    // reads no more.
    const QDeadlineTimer deadline(give_up_ms);
    while (instance().listened_to(answer_ms)) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(retry_ms);
    }
    return true;
}

}  // namespace chimora
