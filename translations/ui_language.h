#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace chimora {

// The language Chimora speaks: the first of the user's languages that it has a translation for,
// or English. Its locale also names the calendar's months and week days. Nothing that is stored
// or exchanged (the alert file, the autostart entry, the instance channel) goes through it.
// Where the system tells the user's languages is the system's own: ui_language_unix.cpp,
// ui_language_windows.cpp.
class ui_language {
  public:
    using environment = std::function<QByteArray(const char*)>;

    // The user's languages, most wanted first, as the locale variables give them: LANGUAGE (a
    // colon-separated list, heeded unless the messages locale is C or POSIX), then LC_ALL,
    // LC_MESSAGES or LANG, whichever is set first. Codesets and modifiers are dropped:
    // "de_DE.UTF-8" gives "de_DE".
    static QStringList wanted(const environment& env);
    // The user's languages on this system: the locale variables, or on Windows the languages of
    // the user's interface.
    static QStringList wanted_here();

    // The first wanted language that is English or has a translation built in; none when
    // nothing wanted can be spoken: Chimora then speaks English and keeps the system's locale.
    static std::optional<ui_language> pick(const QStringList& wanted);

    // Chimora's and Qt's own translations for `language` installed in the application in place
    // of those installed before, and its locale made the default; none: English and the
    // system's locale. Qt's translations are read from `qt_folder`.
    static void install(const std::optional<ui_language>& language,
                        const QString& qt_folder = qt_translations_folder());

    // Where Qt's own translations are: the system's folder, or on Windows the one the package
    // ships beside the program.
    static QString qt_translations_folder();

    // The resource of the built-in translation of a language ("de", "pt_BR").
    static QString translation_resource(const QString& name);

    const QLocale& locale() const { return locale_; }
    // The built-in translation's language ("de", "pt_BR"); empty for English.
    const QString& translation() const { return translation_; }

  private:
    ui_language(const QLocale& locale, const QString& translation)
        : locale_(locale), translation_(translation) {}

    QLocale locale_;
    QString translation_;
};

}  // namespace chimora
