#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTextStream>

#include "cli/command.h"
#include "cli/running_instance.h"
#include "store/alert_file_place.h"

namespace chimora {

// Carries out a command other than start and background, through the running Chimora when
// there is one: prints what it gives on `out`, each failure on one line of `err`, and returns
// the exit status.
class command_runner {
    Q_DECLARE_TR_FUNCTIONS(command_runner)
  public:
    // `place`: the alert file the running Chimora keeps.
    command_runner(running_instance& channel, const alert_file_place& place, QTextStream& out,
                   QTextStream& err);

    int run(const command& what);

    // A line of --list: the alert line as far as the main window shows it, and the repeat rule's
    // word after a repeating one's, the same in every language.
    static QString list_line(const QString& line, const QString& repeat);
    // What a start says of a running Chimora that does not answer.
    static QString no_answer_message(const QString& alert_file_path);

  private:
    // Asks the running one, starting one first when none runs.
    running_instance::reply ask_or_start(const QByteArray& request);
    int alert_added(const running_instance::reply& reply);
    int list_alerts();
    // The lines of the alert file itself, with the rules of the rule file beside it.
    bool read_file_lines(QStringList* lines, QString* why) const;
    int quit();
    int failure(const QString& message, int status);
    int answered_wrongly();

    running_instance& channel_;
    alert_file_place place_;
    QTextStream& out_;
    QTextStream& err_;
};

}  // namespace chimora
