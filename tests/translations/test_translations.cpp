/*
 * Holds each language's .ts file against the compiled catalogue built into the program.
 * catalogue_data makes one row per language, and for each row catalogue has read_ts turn the XML
 * into message records. Each record is first checked by itself, then looked up in a QTranslator
 * loaded from the resource, and the answer must match the text in the .ts file.
 */
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "translations/ui_language.h"

using namespace chimora;

namespace {

// One message element of a .ts file. A plain message has at most one entry in translations per
// translation element, a numerus one has an entry for each plural form.
struct message {
    QString context;
    QString source;
    QString comment;
    QString type;
    bool numerus = false;
    QStringList translations;
};

// Leaves *error untouched on success, so the caller passes an empty string and tests it
// afterwards. After malformed XML the messages read so far are still returned.
QList<message> read_ts(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement()) {
            continue;
        }
        // A context's name comes before its messages in the file, so it is kept for all that
        // follow until the next name.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message m;
            m.context = context;
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            // Stops at the end tag of the message. Each branch has to consume its child element
            // whole, or the loop would end early at the child's end tag.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    m.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    m.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // Read before the text, since reading on moves the reader off this element's
                    // attributes.
                    m.type = xml.attributes().value(QLatin1String("type")).toString();
                    if (m.numerus) {
                        while (xml.readNextStartElement()) {
                            m.translations << xml.readElementText();
                        }
                    } else {
                        m.translations << xml.readElementText();
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages << m;
        }
    }
    if (xml.hasError()) {
        *error = xml.errorString();
    }
    return messages;
}

// Sorted, so a translation may reorder its markers: "%2 of %1" and "%1 of %2" both give "%1",
// "%2". Repeated markers stay in the list, so dropping one of two is noticed.
QStringList placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%(\\d|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text)) {
        found << match.captured();
    }
    found.sort();
    return found;
}

// "&&" shows a literal ampersand and is taken out first: "Save && &Quit" counts 1.
int access_keys(const QString& text) {
    return int(QString(text).remove(QStringLiteral("&&")).count(QLatin1Char('&')));
}

}  // namespace

// Each language's .ts file is complete and its compiled form is the one built into the program.
class test_translations : public QObject {
    Q_OBJECT
  private slots:
    void catalogue_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {CHIMORA_LANGUAGES}) {
            QTest::newRow(language) << QString::fromLatin1(language);
        }
    }

    void catalogue() {
        QFETCH(QString, language);
        QString error;
        const QList<message> messages = read_ts(
            QStringLiteral(CHIMORA_TS_FOLDER "/chimora_") + language + QStringLiteral(".ts"),
            &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Without this an empty file would pass, as the loop below would check nothing.
        QVERIFY(!messages.isEmpty());

        QTranslator built_in;
        QVERIFY(built_in.load(ui_language::translation_resource(language)));
        for (const message& m : messages) {
            const QByteArray where = (m.context + QStringLiteral(": ") + m.source).toUtf8();
            // unfinished: not translated yet; vanished or obsolete: no longer in the sources.
            QVERIFY2(m.type.isEmpty(), (m.type.toUtf8() + " " + where).constData());
            for (const QString& translation : m.translations) {
                QVERIFY2(!translation.isEmpty(), where.constData());
                QCOMPARE(placeholders(translation), placeholders(m.source));
                // A control's access key is kept, and none is added.
                QCOMPARE(access_keys(translation), access_keys(m.source));
            }
            const QByteArray context = m.context.toUtf8();
            const QByteArray source = m.source.toUtf8();
            const QByteArray comment = m.comment.toUtf8();
            if (m.numerus) {
                // These numbers reach different plural forms: in Polish 1 takes the first, 2 and
                // 22 the second, 5 the third. QTranslator leaves "%n" in its answer, so it
                // compares directly with the .ts text. A lookup that finds nothing gives a null
                // string, which matches no form because empty ones were refused above.
                for (int n : {1, 2, 5, 22}) {
                    QVERIFY2(m.translations.contains(built_in.translate(
                                 context.constData(), source.constData(), comment.constData(), n)),
                             where.constData());
                }
            } else {
                QCOMPARE(built_in.translate(context.constData(), source.constData(),
                                            comment.constData()),
                         m.translations.value(0));
            }
        }
    }
};

QTEST_GUILESS_MAIN(test_translations)
#include "test_translations.moc"
