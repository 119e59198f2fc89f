/*
 * Follows a language choice through its three steps: wanted turns locale variables into a list,
 * pick takes the first usable entry, and install applies it to the whole application. The first
 * two run from tables and touch no global state. The last is judged by translated texts, the
 * default QLocale and the buttons of a real message box.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "translations/ui_language.h"

using namespace chimora;

using variables = QHash<QByteArray, QByteArray>;
// The alias is needed because the comma in the QHash type would split the macro's argument. The
// declaration lets the type be a test data column.
Q_DECLARE_METATYPE(variables)

class test_ui_language : public QObject {
    Q_OBJECT
  private slots:
    // Translators and the default locale belong to the whole process. Qt Test calls this after
    // each test, even a failed one, so no language leaks into the next.
    void cleanup() { ui_language::install(std::nullopt); }

    void wanted_data() {
        QTest::addColumn<variables>("env");
        QTest::addColumn<QStringList>("wanted");
        QTest::newRow("LANG") << variables{{"LANG", "de_DE.UTF-8"}} << QStringList{"de_DE"};
        QTest::newRow("LC_ALL over LC_MESSAGES over LANG")
            << variables{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "it_IT"}, {"LANG", "de_DE"}}
            << QStringList{"fr_FR"};
        QTest::newRow("LC_MESSAGES over LANG")
            << variables{{"LC_MESSAGES", "it_IT@euro"}, {"LANG", "de_DE"}} << QStringList{"it_IT"};
        // The empty entry between the two colons is dropped, and the language from LANG goes last.
        QTest::newRow("LANGUAGE first, in its order")
            << variables{{"LANGUAGE", "pt_BR:nl::pl"}, {"LANG", "de_DE.UTF-8"}}
            << QStringList{"pt_BR", "nl", "pl", "de_DE"};
        // Only the bare names C and POSIX switch LANGUAGE off, and they are compared before the
        // codeset is cut. "C.UTF-8" therefore passes and leaves a "C" at the end, which pick
        // skips.
        QTest::newRow("LANGUAGE with C.UTF-8")
            << variables{{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}} << QStringList{"de", "C"};
        QTest::newRow("LC_ALL=C silences LANGUAGE")
            << variables{{"LANGUAGE", "de"}, {"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}
            << QStringList{};
        QTest::newRow("POSIX") << variables{{"LANGUAGE", "de"}, {"LANG", "POSIX"}} << QStringList{};
        // LANGUAGE alone yields nothing: one of the three locale variables must be set too.
        QTest::newRow("nothing set") << variables{{"LANGUAGE", "de"}} << QStringList{};
    }

    void wanted() {
        QFETCH(variables, env);
        QFETCH(QStringList, wanted);
        // A variable missing from the row gives an empty array, which wanted treats as unset.
        QCOMPARE(ui_language::wanted([&](const char* name) { return env.value(name); }), wanted);
    }

    void pick_data() {
        QTest::addColumn<QStringList>("wanted");
        // The translation chosen, "en" for English, empty for none.
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("locale");
        QTest::newRow("German") << QStringList{"de_DE"} << "de"
                                << "de_DE";
        // No "de_AT" translation exists, so the part before the underscore is tried. The locale
        // keeps Austria all the same.
        QTest::newRow("German of Austria") << QStringList{"de_AT"} << "de"
                                           << "de_AT";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt_BR"} << "pt_BR"
                                              << "pt_BR";
        // Neither "pt_PT" nor "pt" is built in, and "pt_BR" is not taken as a substitute, so the
        // next wanted language gets its turn.
        QTest::newRow("Portuguese of Portugal, then Polish")
            << QStringList{"pt_PT", "pl_PL"} << "pl"
            << "pl_PL";
        // A bare "nl" has its country filled in by QLocale, hence "nl_NL".
        QTest::newRow("no translation, then Dutch") << QStringList{"ja_JP", "C", "xx", "nl"} << "nl"
                                                    << "nl_NL";
        QTest::newRow("English before German") << QStringList{"en_GB", "de"} << "en"
                                               << "en_GB";
        QTest::newRow("nothing Chimora speaks") << QStringList{"ja_JP", "C"} << ""
                                                << "";
        QTest::newRow("nothing wanted") << QStringList{} << ""
                                        << "";
    }

    void pick() {
        QFETCH(QStringList, wanted);
        QFETCH(QString, translation);
        QFETCH(QString, locale);
        const std::optional<ui_language> picked = ui_language::pick(wanted);
        // Both English and no result come without a translation name, so the column's "en" tells
        // them apart: English must be a value whose translation() is empty.
        QCOMPARE(bool(picked), !translation.isEmpty());
        if (picked) {
            QCOMPARE(picked->translation(),
                     translation == QLatin1String("en") ? QString() : translation);
            QCOMPARE(picked->locale().name(), locale);
        }
    }

    void install_replaces_the_language() {
        ui_language::install(ui_language::pick({QStringLiteral("de_DE")}));
        QCOMPARE(QCoreApplication::translate("chimora::main", "Quit"), QStringLiteral("Beenden"));
        QCOMPARE(QLocale().name(), QStringLiteral("de_DE"));
        // Qt's own buttons speak it too.
        QMessageBox german(QMessageBox::NoIcon, QStringLiteral("chimora"), QStringLiteral("x"),
                           QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(german.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));

        // Installed straight over German, without a reset between, to show that the earlier
        // translators are taken out. A new box is made for each language so that its button texts
        // are looked up afresh.
        ui_language::install(ui_language::pick({QStringLiteral("pl")}));
        QCOMPARE(QCoreApplication::translate("chimora::main", "Quit"), QStringLiteral("Zakończ"));
        QMessageBox polish(QMessageBox::NoIcon, QStringLiteral("chimora"), QStringLiteral("x"),
                           QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(polish.button(QMessageBox::Cancel)->text(), QStringLiteral("Anuluj"));

        ui_language::install(std::nullopt);
        // With no translator installed, translate returns the source text itself.
        QCOMPARE(QCoreApplication::translate("chimora::main", "Quit"), QStringLiteral("Quit"));
        QCOMPARE(QLocale(), QLocale::system());
        QMessageBox english(QMessageBox::NoIcon, QStringLiteral("chimora"), QStringLiteral("x"),
                            QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(english.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
    }
};

// Message boxes are widgets, so this needs the full QApplication that QTEST_MAIN creates here.
QTEST_MAIN(test_ui_language)
#include "test_ui_language.moc"
