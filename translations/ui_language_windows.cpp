/*
 * Lists the system's interface languages with underscores, which pick needs to cut "de_AT" down to
 * "de", and expects Qt's translations beside the program.
 */
#include <QCoreApplication>

#include "translations/ui_language.h"

namespace chimora {

QStringList ui_language::wanted_here() {
    QStringList languages = QLocale::system().uiLanguages();
    // "de-DE" -> "de_DE"
    for (QString& language : languages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
    }
    return languages;
}

QString ui_language::qt_translations_folder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

}  // namespace chimora
