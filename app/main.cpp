#include <QApplication>
#include <QDateTime>
#include <QIcon>

#include "app/icon_files_engine.h"
#include "app/instance_commands.h"
#include "app/run_command.h"
#include "cli/command_line.h"
#include "cli/command_runner.h"
#include "cli/instance_request.h"
#include "desktop/autostart_entry.h"
#include "desktop/clock_events.h"
#include "desktop/focus_keeper.h"
#include "desktop/reminder_notices.h"
#include "desktop/session_platform.h"
#include "desktop/shutdown_requests.h"
#include "desktop/single_instance.h"
#include "forms/main.h"
#include "forms/message_box.h"
#include "forms/window_icon.h"
#include "schedule/system_clock.h"
#include "store/alert_file.h"
#include "store/alert_file_place.h"
#include "translations/ui_language.h"

namespace {

QIcon program_icon() {
    QList<chimora::icon_files_engine::file> files;
    // The sizes of icons/sizes.txt, handed in by the build.
    for (int size : {CHIMORA_ICON_SIZES}) {
        files.append(
            {QStringLiteral(":/chimora/icons/chimora-%1.png").arg(size), QSize(size, size)});
    }
    files.append({QStringLiteral(":/chimora/icons/window.png"), QSize(38, 46)});
    return QIcon(new chimora::icon_files_engine(files));
}

}  // namespace

int main(int argc, char* argv[]) {
    // A command, or a command line that is wrong, is carried out without a window; only the
    // toolkit's own options (a session manager's -session) start Chimora as before.
    QStringList arguments;
    for (int k = 0; k < argc; ++k) {
        arguments.append(QString::fromLocal8Bit(argv[k]));
    }
    QString why;
    const std::optional<chimora::command> asked =
        chimora::command_line::parse(arguments, QDateTime::currentDateTime(), &why);
    using kind = chimora::command::kind;
    if (!asked || (asked->what != kind::start && asked->what != kind::background)) {
        return chimora::run_command(argc, argv);
    }
    // Started by a command: quietly into the tray, or nothing when another one runs by now.
    const bool background = asked->what == kind::background;

    chimora::prefer_platform_for_session();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("chimora"));
    QApplication::setDesktopFileName(QStringLiteral("chimora"));
    const QIcon icon = program_icon();
    chimora::window_icon::set(icon);
    // Reminders and dialogs come and go; only Quit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // Before any window or message is made, so that all of them speak the user's language.
    chimora::ui_language::install(chimora::ui_language::pick(chimora::ui_language::wanted_here()));

    const chimora::alert_file_place place = chimora::alert_file_place::for_this_system();
    chimora::alert_file file(place.path, place.earlier);
    chimora::single_instance instance(file.path());
    const QByteArray ping = chimora::instance_request::line(chimora::instance_request::verb::ping);
    switch (instance.claim(background ? ping : chimora::single_instance::show_request())) {
        case chimora::single_instance::outcome::first:
            break;
        case chimora::single_instance::outcome::another_running:
            return 0;
        case chimora::single_instance::outcome::no_answer: {
            // Ending without a word would leave the user wondering why nothing came up; the
            // command that started this one says it itself.
            if (!background) {
                const QString text = chimora::command_runner::no_answer_message(file.path());
                qWarning("chimora: %s", qUtf8Printable(text));
                chimora::message_box::show(nullptr, text);
            }
            return 1;
        }
    }
    // Before the window loads, so that a signal from then on is held until it can unload.
    chimora::shutdown_requests shutdown;

    chimora::system_clock clock;
    std::unique_ptr<chimora::autostart_entry> autostart =
        chimora::autostart_entry::for_this_desktop();

    // Natively on Wayland the compositor may bury or centre a window: a notice reaches the user
    // there too. Made before the window, so that it outlives every reminder.
    std::unique_ptr<chimora::reminder_notices> notices;
    if (chimora::on_native_wayland()) {
        notices = chimora::reminder_notices::for_session(icon);
    }

    // Before any window shows: some compositors must be told which windows leave the keyboard
    // where the user is typing.
    const std::unique_ptr<chimora::focus_keeper> keeper = chimora::focus_keeper::for_session();

    chimora::main window(clock, file, *autostart);
    window.set_reminder_notices(notices.get());
    window.players().set_program(QCoreApplication::applicationDirPath() +
                                 QStringLiteral("/" CHIMORA_PLAYER_FROM_PROGRAM));
    chimora::instance_commands commands(window);
    instance.set_handler(
        [&commands](const QByteArray& request) { return commands.answer(request); });
    QObject::connect(&shutdown, &chimora::shutdown_requests::requested, &window,
                     &chimora::main::quit);
    // The clock set, its zone changed, or a wake from sleep: what is due by now fires at once,
    // and the timer is aimed anew.
    const std::unique_ptr<chimora::clock_events> clock_events =
        chimora::clock_events::for_this_system();
    QObject::connect(clock_events.get(), &chimora::clock_events::changed, &window.Timer1,
                     &chimora::aimed_timer::go_off_now);
    // Any other way out of the event loop still unloads.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, &chimora::main::unload);
    window.load();
    return app.exec();
}
