#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include "windows/music_process.h"
#include "windows/remainder_frm.h"

using chimora::remainder_frm;

namespace {

// A mono 16-bit 8 kHz sine, long enough to be still playing when a test closes the window.
void write_tone(const QString& path, int seconds) {
    const int rate = 8000;
    const quint32 samples = rate * seconds;
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QDataStream s(&out);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("RIFF", 4);
    s << quint32(36 + samples * 2);
    s.writeRawData("WAVEfmt ", 8);
    s << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2)
      << quint16(16);
    s.writeRawData("data", 4);
    s << quint32(samples * 2);
    for (quint32 k = 0; k < samples; ++k) {
        s << qint16(12000 * qSin(2 * M_PI * 440 * k / rate));
    }
}

// The processes this one has started and that have not ended: its music players.
QStringList child_processes() {
    QStringList children;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile list(tasks.filePath(task + QStringLiteral("/children")));
        if (list.open(QIODevice::ReadOnly)) {
            children += QString::fromLatin1(list.readAll()).split(u' ', Qt::SkipEmptyParts);
        }
    }
    return children;
}

bool is_ink(QRgb pixel) {
    return qGray(pixel) < 128;
}

// Rows of the image holding dark pixels: the drawn text.
QList<int> inked_rows(const QImage& image) {
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (is_ink(image.pixel(x, y))) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

int inked_columns(const QImage& image) {
    int columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (is_ink(image.pixel(x, y))) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}

}  // namespace

class test_remainder_frm : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;

    QString tone() {
        const QString path = dir_.filePath(QStringLiteral("tone.wav"));
        if (!QFileInfo::exists(path)) {
            write_tone(path, 10);
        }
        return path;
    }

  private slots:
    void layout() {
        remainder_frm w(QStringLiteral("Call the bank"), QString());
        QCOMPARE(w.geometry(), QRect(190, 252, 328, 139));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.Label1->geometry(), QRect(8, 23, 313, 73));
        QCOMPARE(w.Command1->geometry(), QRect(120, 111, 89, 21));
        QCOMPARE(w.Command1->text(), QStringLiteral("Close"));
        QCOMPARE(w.Label1->text(), QStringLiteral("Call the bank"));
        // A thin frame of its own along the edge, since the window has no title bar.
        const QImage drawn = w.grab().toImage();
        QVERIFY(is_ink(drawn.pixel(0, 70)) && is_ink(drawn.pixel(327, 70)));
        QVERIFY(!is_ink(drawn.pixel(2, 70)));

        const Qt::WindowFlags flags = w.windowFlags();
        // A tool window: no taskbar button on Windows (X11 is checked end to end).
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(w.testAttribute(Qt::WA_ShowWithoutActivating));

        QCOMPARE(w.accessibleName(), QStringLiteral("Chimora reminder"));
        QCOMPARE(w.Command1->accessibleName(), QStringLiteral("Close"));
    }

    void label_font_resolves_to_a_palatino() {
        remainder_frm w(QStringLiteral("Call the bank"), QString());
        const QFontInfo info(w.Label1->font());
        QVERIFY2(info.family().startsWith(QLatin1String("Palatino")) ||
                     info.family().startsWith(QLatin1String("P052")) ||
                     info.family().startsWith(QLatin1String("TeX Gyre Pagella")),
                 qPrintable(info.family()));
        QVERIFY(info.bold());
        QVERIFY(info.italic());
        QCOMPARE(w.Label1->font().pointSizeF(), 21.75);
    }

    void only_close_takes_the_focus() {
        remainder_frm w(QStringLiteral("Call the bank"), QString());
        for (QWidget* child : w.findChildren<QWidget*>()) {
            QCOMPARE(child->focusPolicy() != Qt::NoFocus, child == w.Command1);
        }
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.focusWidget(), w.Command1);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), w.Command1);
        QTest::keyClick(w.Command1, Qt::Key_Space);
        QVERIFY(!w.isVisible());
    }

    void long_text_wraps_and_is_cut_at_the_label() {
        const QString long_text = QStringLiteral(
            "Call the bank about the savings account and then ring the plumber about the "
            "kitchen tap before the shop closes tonight");
        remainder_frm w(long_text, QString());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage label = w.Label1->grab().toImage();
        const QList<int> rows = inked_rows(label);
        QVERIFY(!rows.isEmpty());
        // Wrapped onto a second line reaching down to the label's lower edge...
        QCOMPARE(rows.last(), label.height() - 1);
        QCOMPARE(w.Label1->geometry(), QRect(8, 23, 313, 73));
        // ...and nothing of it between the label and the Close button.
        const QImage window = w.grab().toImage();
        const QRect gap(w.Label1->x(), w.Label1->geometry().bottom() + 1, w.Label1->width(),
                        w.Command1->y() - w.Label1->geometry().bottom() - 1);
        QVERIFY(inked_rows(window.copy(gap)).isEmpty());
    }

    void text_is_shown_as_typed() {
        // Markup in an alert's name is text to show, not formatting.
        remainder_frm plain(QStringLiteral("Tea"), QString());
        remainder_frm tagged(QStringLiteral("<i>Tea</i>"), QString());
        plain.show();
        tagged.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tagged));
        QVERIFY(inked_columns(tagged.Label1->grab().toImage()) >
                2 * inked_columns(plain.Label1->grab().toImage()));
    }

    void music_played_only_from_a_readable_file_data() {
        QTest::addColumn<QString>("music");
        QTest::addColumn<bool>("plays");
        const QString fifo = dir_.filePath(QStringLiteral("pipe"));
        if (!QFileInfo::exists(fifo)) {
            QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        }
        QDir(dir_.path()).mkpath(QStringLiteral("folder.wav"));
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("missing") << dir_.filePath(QStringLiteral("gone.wav")) << false;
        QTest::newRow("folder") << dir_.filePath(QStringLiteral("folder.wav")) << false;
        QTest::newRow("named pipe") << fifo << false;
        QTest::newRow("file URL") << QUrl::fromLocalFile(tone()).toString() << false;
        QTest::newRow("web URL") << QStringLiteral("http://example.org/tone.wav") << false;
        QTest::newRow("wav file") << tone() << true;
    }

    void music_played_only_from_a_readable_file() {
        QFETCH(QString, music);
        QFETCH(bool, plays);
        // The pipe is held open here, so that a window that wrongly opened it would fail the
        // checks below at once instead of hanging until the test's time limit.
        int writer = -1;
        if (QFileInfo(music).fileName() == QLatin1String("pipe")) {
            writer = open(QFile::encodeName(music).constData(), O_RDWR | O_NONBLOCK);
            QVERIFY(writer >= 0);
        }
        const auto close_writer = qScopeGuard([writer] {
            if (writer >= 0) {
                close(writer);
            }
        });
        remainder_frm w(QStringLiteral("Call the bank"), music);
        // The player is started with the window, not when it is made.
        QVERIFY(!w.player());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(bool(w.player()), plays);
        if (plays) {
            QCOMPARE(w.player()->music(), QFileInfo(music).absoluteFilePath());
        }
        QTest::qWait(400);
        // Whatever it made of the sound server, the player never reached the other cases.
        if (!plays) {
            QVERIFY(child_processes().isEmpty());
        }
        QCOMPARE(w.Label1->text(), QStringLiteral("Call the bank"));
    }

    void unplayable_file_releases_the_player() {
        const QString junk = dir_.filePath(QStringLiteral("junk.mp3"));
        QFile out(junk);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(4096, '\x5a'));
        out.close();
        remainder_frm w(QStringLiteral("Call the bank"), junk);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Whatever the player made of it, it has ended, and the window holds nothing of it.
        QTRY_VERIFY(!w.player() && child_processes().isEmpty());
        QCOMPARE(w.Label1->text(), QStringLiteral("Call the bank"));
    }

    void close_releases_the_playback_machinery() {
        auto* w = new remainder_frm(QStringLiteral("Call the bank"), tone());
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        QVERIFY(w->player());
        QTest::qWait(500);

        QPointer<remainder_frm> window = w;
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        // Let go at once, mid-file...
        QVERIFY(!window || !window->player());
        // ...and the player process is gone with everything it held.
        QTRY_VERIFY(!window);
        QTRY_VERIFY(child_processes().isEmpty());
    }

    void prepared_player_is_taken_over() {
        auto* ready = new chimora::music_process(tone());
        QPointer<chimora::music_process> watch = ready;
        remainder_frm w(QStringLiteral("Call the bank"), tone(), ready);
        QCOMPARE(w.player(), ready);
        QCOMPARE(ready->parent(), &w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.close();
        QTRY_VERIFY(!watch && child_processes().isEmpty());
    }
};

QTEST_MAIN(test_remainder_frm)
#include "test_remainder_frm.moc"
