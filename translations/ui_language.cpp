#include "translations/ui_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

namespace chimora {

namespace {

bool is_c_locale(const QByteArray& name) {
    return name == "C" || name == "POSIX";
}

// "de_DE.UTF-8@euro" -> "de_DE"
QString without_codeset(const QByteArray& name) {
    qsizetype end = name.size();
    for (char mark : {'.', '@'}) {
        const qsizetype at = name.indexOf(mark);
        if (at >= 0 && at < end) {
            end = at;
        }
    }
    return QString::fromLatin1(name.left(end));
}

}  // namespace

QStringList ui_language::wanted(const environment& env) {
    QByteArray messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = env(name);
        if (!messages.isEmpty()) {
            break;
        }
    }
    // An unset locale is the C locale too; there LANGUAGE is not heeded, so that LC_ALL=C
    // gives the untranslated texts whatever else is set.
    if (messages.isEmpty() || is_c_locale(messages)) {
        return {};
    }
    QStringList languages;
    for (const QByteArray& language : env("LANGUAGE").split(':')) {
        if (!language.isEmpty()) {
            languages.append(without_codeset(language));
        }
    }
    languages.append(without_codeset(messages));
    return languages;
}

std::optional<ui_language> ui_language::pick(const QStringList& wanted) {
    for (const QString& name : wanted) {
        const QLocale locale(name);
        // A name QLocale cannot read gives the C locale.
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) {
            continue;
        }
        if (locale.language() == QLocale::English) {
            return ui_language(locale, QString());
        }
        // "pt_BR" for Brazil, then "de" for every German-speaking country.
        for (const QString& translation : {name, name.section(QLatin1Char('_'), 0, 0)}) {
            if (QFile::exists(translation_resource(translation))) {
                return ui_language(locale, translation);
            }
        }
    }
    return std::nullopt;
}

void ui_language::install(const std::optional<ui_language>& language, const QString& qt_folder) {
    static QTranslator own;
    static QTranslator qt;
    QCoreApplication::removeTranslator(&own);
    QCoreApplication::removeTranslator(&qt);
    if (language && !language->translation().isEmpty()) {
        const QString name = language->translation();
        if (own.load(translation_resource(name))) {
            QCoreApplication::installTranslator(&own);
        }
        // Qt's standard buttons, its file chooser and the calendar's own controls.
        if (qt.load(QStringLiteral("qtbase_") + name, qt_folder)) {
            QCoreApplication::installTranslator(&qt);
        }
    }
    QLocale::setDefault(language ? language->locale() : QLocale::system());
}

QString ui_language::translation_resource(const QString& name) {
    return QStringLiteral(":/i18n/chimora_") + name + QStringLiteral(".qm");
}

}  // namespace chimora
