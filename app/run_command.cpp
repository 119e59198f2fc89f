#include "app/run_command.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>

#include <cstdio>

#include "cli/command_line.h"
#include "cli/command_runner.h"
#include "desktop/parent_console.h"
#include "desktop/running_chimora.h"
#include "store/alert_file_place.h"
#include "translations/ui_language.h"

namespace chimora {

int run_command(int argc, char* argv[]) {
    parent_console::attach();
    // No display is needed, nor asked for: a command works over ssh and from cron too.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("chimora"));
    // Help and messages in the user's language; what --list prints and the options stay as
    // they are.
    ui_language::install(ui_language::pick(ui_language::wanted_here()));
    QTextStream out(stdout);
    QTextStream err(stderr);
    QString why;
    const std::optional<command> asked =
        command_line::parse(QCoreApplication::arguments(), QDateTime::currentDateTime(), &why);
    if (!asked) {
        err << "chimora: " << why << '\n';
        return exit_status::bad_input;
    }
    const alert_file_place place = alert_file_place::for_this_system();
    running_chimora running(place.path);
    return command_runner(running, place, out, err).run(*asked);
}

}  // namespace chimora
