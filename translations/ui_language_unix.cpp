/*
 * Reads the user's languages from the process environment and takes the translations folder from
 * the Qt library's own settings.
 */
#include <QLibraryInfo>

#include "translations/ui_language.h"

namespace chimora {

QStringList ui_language::wanted_here() {
    return wanted([](const char* name) { return qgetenv(name); });
}

QString ui_language::qt_translations_folder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

}  // namespace chimora
