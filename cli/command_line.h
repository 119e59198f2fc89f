#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

#include "cli/command.h"

namespace chimora {

// Chimora's command line: one table of options, from which both the parsing and --help come.
class command_line {
    Q_DECLARE_TR_FUNCTIONS(command_line)
  public:
    // `arguments` as main() gets them, the program first. An alert's moment is read against
    // `now`. Nothing, with a one-line reason in why, for a command line that is wrong.
    static std::optional<command> parse(const QStringList& arguments, const QDateTime& now,
                                        QString* why);
    // What --help prints: the usage line and every option of the table.
    static QString help_text();
    // What --version prints.
    static QString version_text();
};

}  // namespace chimora
