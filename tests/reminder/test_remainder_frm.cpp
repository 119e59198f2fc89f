/*
 * Exercises the reminder window against a fake host that supplies the present moment, holds the
 * alert table and records the list lines. The cases cover the window's look and keyboard use, its
 * music, the snooze that writes the alert back into the table, and the small lines for lateness
 * and for reminders still waiting. The host and the caught messages are reset before each run of a
 * test, data rows included, while the temporary directory and the player pool last for the whole
 * program. Cases that play music have to leave no player process behind, because others check that
 * this process has no children at all.
 */
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <windows.h>
// Needs windows.h first.
#include <tlhelp32.h>
#endif

#include "schedule/date_time_tests.h"
#include "support/fake_alert_entry_host.h"
#include "forms/add_alert_frm.h"
#include "forms/message_box.h"
#include "sound/music_process.h"
#include "sound/player_pool.h"
#include "forms/remainder_frm.h"

using chimora::remainder_frm;
using chimora::testing::fake_alert_entry_host;

namespace {

// A mono 16-bit 8 kHz sine, long enough to be still playing when a test closes the window.
void write_tone(const QString& path, int seconds) {
    // At two bytes a sample, ten seconds come to 80,000 samples and 160,000 bytes of sound.
    const int rate = 8000;
    const quint32 samples = rate * seconds;
    QFile out(path);
    // QVERIFY expands to a bare return on failure, so this helper has to return void.
    QVERIFY(out.open(QIODevice::WriteOnly));
    QDataStream s(&out);
    // WAV numbers are little-endian and QDataStream writes big-endian by default, so without this
    // the header fields and samples would come out byte-swapped.
    s.setByteOrder(QDataStream::LittleEndian);
    // writeRawData() puts out just the four letters; streaming a string with << would add a length
    // in front.
    s.writeRawData("RIFF", 4);
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of
    // the data chunk's header make 36, then the samples. Ten seconds give 160,036.
    s << quint32(36 + samples * 2);
    s.writeRawData("WAVEfmt ", 8);
    // In order: the chunk's 16 bytes, PCM, one channel, samples a second, bytes a second, bytes a
    // sample frame, bits a sample.
    s << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2)
      << quint16(16);
    s.writeRawData("data", 4);
    s << quint32(samples * 2);
    for (quint32 k = 0; k < samples; ++k) {
        // The product is a double from M_PI onwards, so a large k can't overflow an integer, and a
        // peak of 12000 stays well inside the 16-bit range.
        s << qint16(12000 * qSin(2 * M_PI * 440 * k / rate));
    }
}

// The processes this one has started and that have not ended: its music players.
QStringList child_processes() {
    QStringList children;
#ifdef Q_OS_UNIX
    // Linux lists children under the thread that started them, so the lists of all the threads are
    // joined. A thread that ends during the walk is passed over, as its list no longer opens.
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile list(tasks.filePath(task + QStringLiteral("/children")));
        if (list.open(QIODevice::ReadOnly)) {
            children += QString::fromLatin1(list.readAll()).split(u' ', Qt::SkipEmptyParts);
        }
    }
#else
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry = {};
    // Process32FirstW fails unless the structure's size is filled in beforehand.
    entry.dwSize = sizeof entry;
    for (bool more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        // The snapshot holds the processes of the whole system, so those of other parents are
        // sifted out here.
        if (entry.th32ParentProcessID == GetCurrentProcessId()) {
            children += QString::number(entry.th32ProcessID);
        }
    }
    CloseHandle(snapshot);
#endif
    return children;
}

// Half of the 0 to 255 grey range is the limit, so the faint edge pixels of smoothed letters do
// not count.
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
                // One dark pixel settles the row. Each row is thus listed once, in rising order,
                // and last() is the lowest row with text on it.
                break;
            }
        }
    }
    return rows;
}

// A measure of how wide the drawn text is: gaps between letters are left out, so compare it only
// with another count taken the same way.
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
    // Removed with its contents when the test object is destroyed. Files made by one test, such as
    // the tone, are still there for the next.
    QTemporaryDir dir_;
    fake_alert_entry_host host_;
    QStringList messages_;
    // CHIMORA_PLAYER has to be a macro that expands to a string literal, as QStringLiteral takes
    // nothing else.
    chimora::player_pool players_{QStringLiteral(CHIMORA_PLAYER)};

    QString tone() {
        const QString path = dir_.filePath(QStringLiteral("tone.wav"));
        // Written on the first call and reused afterwards. Its ten seconds far outlast the waits
        // of 400 and 500 milliseconds in the tests that play it.
        if (!QFileInfo::exists(path)) {
            write_tone(path, 10);
        }
        return path;
    }

    // A reminder of "Pay rent" with bell.ogg, made at the host's present moment.
    std::unique_ptr<remainder_frm> pay_rent(const QDateTime& due = {}) {
        // No player pool is passed here; the tests about music build their window themselves and
        // hand over players_.
        return std::make_unique<remainder_frm>(host_, QStringLiteral("Pay rent"),
                                               QStringLiteral("/music/bell.ogg"), due);
    }

    // Joins each caption to its data, as in "1 hour=60", so that one comparison covers the
    // captions, the minutes behind them and their order.
    static QStringList items_of(const QComboBox* box) {
        QStringList out;
        for (int k = 0; k < box->count(); ++k) {
            out << box->itemText(k) + "=" + box->itemData(k).toString();
        }
        return out;
    }

  private slots:
    void init() {
        host_ = fake_alert_entry_host();
        messages_.clear();
        // The hook keeps a pointer to this object and gathers the texts in order, so comparing the
        // whole list also checks how many messages there were.
        chimora::message_box::set_hook(
            [this](QWidget*, const QString& text) { messages_ << text; });
    }

    // Qt Test runs this after a failed test too, so the hook does not carry over into the next
    // one.
    void cleanup() { chimora::message_box::set_hook({}); }

    void layout() {
        remainder_frm w(host_, QStringLiteral("Call the bank"), QString());
        QCOMPARE(w.geometry(), QRect(190, 252, 328, 139));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        const QList<std::tuple<QWidget*, QRect, QString>> controls = {
            {w.Label1, QRect(8, 23, 313, 73), "Call the bank"},
            {w.Command1, QRect(120, 111, 89, 21), "Close"},
            {w.snooze_btn, QRect(23, 111, 89, 21), "&Snooze"},
            {w.snooze_combo, QRect(217, 111, 89, 21), "10 minutes"},
            {w.due_label, QRect(8, 4, 210, 17), ""},
            {w.waiting_label, QRect(220, 4, 101, 17), ""},
        };
        // The two small lines share rows 4 to 20, above the text that starts at 23. Sideways,
        // due_label ends at 8 + 210 - 1 = 217 and waiting_label starts at 220.
        for (const auto& [control, place, text] : controls) {
            QCOMPARE(control->geometry(), place);
            QVERIFY(w.rect().contains(place));
            if (auto* label = qobject_cast<QLabel*>(control)) {
                QCOMPARE(label->text(), text);
            } else if (auto* button = qobject_cast<QPushButton*>(control)) {
                QCOMPARE(button->text(), text);
            } else {
                // Whatever is neither a label nor a push button is taken for a combo box without a
                // check, so another kind of control needs its own branch before this.
                QCOMPARE(static_cast<QComboBox*>(control)->currentText(), text);
            }
            // Nothing lies over another control, and the small lines keep off the text.
            for (const auto& [other, other_place, other_text] : controls) {
                QVERIFY(other == control || !place.intersects(other_place));
            }
        }
        // The number after the equals sign is the item's data, the snooze length in minutes, which
        // the snooze test multiplies by 60 to find the next due moment.
        QCOMPARE(items_of(w.snooze_combo),
                 QStringList({"5 minutes=5", "10 minutes=10", "15 minutes=15", "30 minutes=30",
                              "1 hour=60"}));
        // A thin frame of its own along the edge, since the window has no title bar.
        const QImage drawn = w.grab().toImage();
        // Columns 0 and 327 are the outermost of 328. The text's label covers only columns 8 to
        // 320, so the dark pixels found here can't come from a letter.
        QVERIFY(is_ink(drawn.pixel(0, 70)) && is_ink(drawn.pixel(327, 70)));
        QVERIFY(!is_ink(drawn.pixel(2, 70)));

        const Qt::WindowFlags flags = w.windowFlags();
        // Kept off the taskbar without being a tool window, which KWin hides while another
        // program is active; only on Windows does a tool window keep the button away (the X11
        // taskbar state is checked end to end).
#ifdef Q_OS_WIN
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
#else
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
#endif
        // Off native Wayland the window can be clicked into, and then takes keys.
        QVERIFY(!(flags & Qt::WindowDoesNotAcceptFocus));
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        // A reminder that pops up must not take the keyboard from the program in use.
        QVERIFY(w.testAttribute(Qt::WA_ShowWithoutActivating));

        QCOMPARE(w.accessibleName(), QStringLiteral("Chimora reminder"));
        QCOMPARE(w.Command1->accessibleName(), QStringLiteral("Close"));
        QCOMPARE(w.snooze_btn->accessibleName(), QStringLiteral("Snooze"));
        QCOMPARE(w.snooze_combo->accessibleName(), QStringLiteral("Snooze length"));
        // The button's captions read whole in their font.
        for (QAbstractButton* button : {static_cast<QAbstractButton*>(w.Command1),
                                        static_cast<QAbstractButton*>(w.snooze_btn)}) {
            // The & marks the access key and is not drawn, so it is taken out before measuring;
            // text() returns a copy, which leaves the button's own caption alone. The 8 pixels are
            // room for the button's edges.
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text().remove('&')) + 8 <=
                    button->width());
        }
    }

    void label_font_resolves_to_a_palatino() {
        remainder_frm w(host_, QStringLiteral("Call the bank"), QString());
        const QFontInfo info(w.Label1->font());
        QVERIFY2(info.family().startsWith(QLatin1String("Palatino")) ||
                     info.family().startsWith(QLatin1String("P052")) ||
                     info.family().startsWith(QLatin1String("TeX Gyre Pagella")),
                 qPrintable(info.family()));
        // Bold and italic are asked of the font that was found, the size of the one requested.
        QVERIFY(info.bold());
        QVERIFY(info.italic());
        QCOMPARE(w.Label1->font().pointSizeF(), 21.75);
    }

    void close_has_the_focus_then_snooze_and_its_length() {
        remainder_frm w(host_, QStringLiteral("Call the bank"), QString());
        for (QWidget* child : w.findChildren<QWidget*>()) {
            if (child->focusPolicy() != Qt::NoFocus) {
                // findChildren() goes down through all levels, and a combo box has inner widgets
                // made by Qt, so those are accepted along with the box itself.
                QVERIFY2(child == w.Command1 || child == w.snooze_btn ||
                             w.snooze_combo->isAncestorOf(child) || child == w.snooze_combo,
                         qPrintable(child->objectName()));
            }
        }
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The window remembers its focus widget before it is active, while
        // QApplication::focusWidget() gives one only once the window has the keyboard. Both are
        // checked, on either side of the activation.
        QCOMPARE(w.focusWidget(), w.Command1);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), w.Command1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.snooze_btn);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.snooze_combo);
        // The third Tab leads back to Close, so the ring holds these three controls and no other.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.Command1);
        QTest::keyClick(w.Command1, Qt::Key_Space);
        QVERIFY(!w.isVisible());
    }

    void long_text_wraps_and_is_cut_at_the_label() {
        const QString long_text = QStringLiteral(
            "Call the bank about the savings account and then ring the plumber about the "
            "kitchen tap before the shop closes tonight");
        remainder_frm w(host_, long_text, QString());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage label = w.Label1->grab().toImage();
        const QList<int> rows = inked_rows(label);
        // last() below needs a list that is not empty.
        QVERIFY(!rows.isEmpty());
        // Wrapped onto a second line reaching down to the label's lower edge...
        QCOMPARE(rows.last(), label.height() - 1);
        // The label has kept its size, so the text was cut and the label did not grow to hold it.
        QCOMPARE(w.Label1->geometry(), QRect(8, 23, 313, 73));
        // ...and nothing of it between the label and the Close button.
        const QImage window = w.grab().toImage();
        // The label's last row is 23 + 73 - 1 = 95 and the button starts at 111, so the strip is
        // 111 - 95 - 1 = 15 rows high, from 96 to 110.
        const QRect gap(w.Label1->x(), w.Label1->geometry().bottom() + 1, w.Label1->width(),
                        w.Command1->y() - w.Label1->geometry().bottom() - 1);
        QVERIFY(inked_rows(window.copy(gap)).isEmpty());
    }

    void text_is_shown_as_typed() {
        // Markup in an alert's name is text to show, not formatting.
        remainder_frm plain(host_, QStringLiteral("Tea"), QString());
        remainder_frm tagged(host_, QStringLiteral("<i>Tea</i>"), QString());
        plain.show();
        tagged.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tagged));
        // Shown literally, the tagged text has ten characters against three. Read as markup it
        // would be about as wide as "Tea" and fail the factor of two.
        QVERIFY(inked_columns(tagged.Label1->grab().toImage()) >
                2 * inked_columns(plain.Label1->grab().toImage()));
    }

    void music_played_only_from_a_readable_file_data() {
        QTest::addColumn<QString>("music");
        QTest::addColumn<bool>("plays");
#ifdef Q_OS_UNIX
        const QString fifo = dir_.filePath(QStringLiteral("pipe"));
        // mkfifo() fails on a name that is already taken, and the directory outlives a single
        // test.
        if (!QFileInfo::exists(fifo)) {
            QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        }
        QTest::newRow("named pipe") << fifo << false;
#endif
        // A folder with a music file's name shows that the ending alone does not start a player.
        QDir(dir_.path()).mkpath(QStringLiteral("folder.wav"));
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("missing") << dir_.filePath(QStringLiteral("gone.wav")) << false;
        QTest::newRow("folder") << dir_.filePath(QStringLiteral("folder.wav")) << false;
        // The URL points to the same tone that plays in the last row: the music is taken as a
        // plain path, so even a good file is not played through a URL.
        QTest::newRow("file URL") << QUrl::fromLocalFile(tone()).toString() << false;
        QTest::newRow("web URL") << QStringLiteral("http://example.org/tone.wav") << false;
        QTest::newRow("wav file") << tone() << true;
    }

    void music_played_only_from_a_readable_file() {
        QFETCH(QString, music);
        QFETCH(bool, plays);
        // The pipe is held open here, so that a window that wrongly opened it would fail the
        // checks below at once instead of hanging until the test's time limit.
#ifdef Q_OS_UNIX
        int writer = -1;
        if (QFileInfo(music).fileName() == QLatin1String("pipe")) {
            // Opened for both reading and writing, a pipe on Linux opens at once with nobody at
            // the other end; a non-blocking open for writing alone would fail.
            writer = open(QFile::encodeName(music).constData(), O_RDWR | O_NONBLOCK);
            QVERIFY(writer >= 0);
        }
        // A failed check returns from the middle of the test, so the closing is left to a guard.
        // It copies the descriptor and therefore has to be made after the pipe is opened.
        const auto close_writer = qScopeGuard([writer] {
            if (writer >= 0) {
                close(writer);
            }
        });
#endif
        remainder_frm w(host_, QStringLiteral("Call the bank"), music, {}, &players_);
        // The player is started with the window, not when it is made.
        QVERIFY(!w.player());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(bool(w.player()), plays);
        if (plays) {
            QCOMPARE(w.player()->music(), QFileInfo(music).absoluteFilePath());
        }
        // Gives a player started by mistake the time to show up among the child processes.
        QTest::qWait(400);
        // Whatever it made of the sound server, the player never reached the other cases.
        if (!plays) {
            // Checked once and not polled, so a player still ending from an earlier row would fail
            // it. The one row that plays therefore stands last in the table.
            QVERIFY(child_processes().isEmpty());
        }
        QCOMPARE(w.Label1->text(), QStringLiteral("Call the bank"));
    }

    void unplayable_file_releases_the_player() {
        const QString junk = dir_.filePath(QStringLiteral("junk.mp3"));
        QFile out(junk);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The file exists and can be read but holds no sound, so it differs from the missing file
        // and the folder above: the failure is left to the player.
        out.write(QByteArray(4096, '\x5a'));
        out.close();
        remainder_frm w(host_, QStringLiteral("Call the bank"), junk, {}, &players_);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Whatever the player made of it, it has ended, and the window holds nothing of it.
        QTRY_VERIFY(!w.player() && child_processes().isEmpty());
        QCOMPARE(w.Label1->text(), QStringLiteral("Call the bank"));
    }

    void close_releases_the_playback_machinery() {
        auto* w = new remainder_frm(host_, QStringLiteral("Call the bank"), tone(), {}, &players_);
        // The window deletes itself on closing, so it is made with new; one on the stack would be
        // destroyed twice.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        QVERIFY(w->player());
        QTest::qWait(500);

        // The QPointer turns null when the window is deleted, which makes it possible to ask about
        // the window after the click.
        QPointer<remainder_frm> window = w;
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        // Let go at once, mid-file...
        QVERIFY(!window || !window->player());
        // ...and the player process is gone with everything it held.
        QTRY_VERIFY(!window);
        // The process may take a moment to end after its window has gone, so this is polled.
        QTRY_VERIFY(child_processes().isEmpty());
    }

    void prepared_player_is_taken_over() {
        players_.prepare(tone());
        QCOMPARE(players_.prepared(), 1);
        // The pool is the parent of a player it has prepared, which is how the test finds it.
        const QPointer<chimora::music_process> ready =
            players_.findChild<chimora::music_process*>();
        remainder_frm w(host_, QStringLiteral("Call the bank"), tone(), {}, &players_);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.player(), ready.data());
        // Ownership has passed from the pool to the window, so the player now goes when the window
        // does and the pool no longer counts it.
        QCOMPARE(ready->parent(), &w);
        QCOMPARE(players_.prepared(), 0);
        const QPointer<chimora::music_process> watch = ready;
        w.close();
        // This window is still alive on the stack, so it is the closing that ends the player, not
        // the window's destruction.
        QTRY_VERIFY(!watch && child_processes().isEmpty());
    }
    void snooze_writes_the_alert_again_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");

        const QDate day(2026, 12, 20);
        // Entries: 5, 10, 15, 30 minutes, 1 hour. Hours 1 to 11 go without a marker (read on the
        // 24-hour clock), noon is 12 without one, the hour after midnight is 12 AM.
        QTest::newRow("5 minutes in the morning")
            << QDateTime(day, QTime(9, 5, 7)) << 0 << "12-20-2026"
            << "9:10:07 ";
        // Where no marker is stored, the space before it stays: the exact text is "12:05:00 ", and
        // a comparison without the space would fail.
        QTest::newRow("10 minutes, the chosen length, across noon")
            << QDateTime(day, QTime(11, 55, 0)) << 1 << "12-20-2026"
            << "12:05:00 ";
        QTest::newRow("15 minutes into one o'clock")
            << QDateTime(day, QTime(12, 50, 30)) << 2 << "12-20-2026"
            << "1:05:30 PM";
        QTest::newRow("30 minutes in the evening")
            << QDateTime(day, QTime(21, 0, 59)) << 3 << "12-20-2026"
            << "9:30:59 PM";
        // The date moves on with the time: 23:45 plus 30 minutes is 0:15 on the 21st, written as
        // 12:15:00 AM.
        QTest::newRow("30 minutes across midnight")
            << QDateTime(day, QTime(23, 45, 0)) << 3 << "12-21-2026"
            << "12:15:00 AM";
        QTest::newRow("1 hour out of the hour after midnight")
            << QDateTime(day, QTime(0, 10, 0)) << 4 << "12-20-2026"
            << "1:10:00 ";
        QTest::newRow("1 hour across the year's end")
            << QDateTime(QDate(2026, 12, 31), QTime(23, 30, 59)) << 4 << "01-01-2027"
            << "12:30:59 AM";
        // 2028 is a leap year, so ten minutes after 23:55 on 28 February fall on the 29th and not
        // on 1 March.
        QTest::newRow("10 minutes onto a leap day")
            << QDateTime(QDate(2028, 2, 28), QTime(23, 55, 0)) << 1 << "02-29-2028"
            << "12:05:00 AM";
    }

    void snooze_writes_the_alert_again() {
        QFETCH(QDateTime, now);
        QFETCH(int, entry);
        QFETCH(QString, date);
        QFETCH(QString, time);
        host_.at = now;
        auto w = pay_rent();
        w->show();
        // Ten minutes is preselected; the keys test counts on it for its snoozes that leave the
        // length alone.
        QCOMPARE(w->snooze_combo->currentIndex(), 1);
        w->snooze_combo->setCurrentIndex(entry);
        QTest::mouseClick(w->snooze_btn, Qt::LeftButton);

        QVERIFY(!w->isVisible());
        QVERIFY(messages_.isEmpty());
        QCOMPARE(host_.table.alert_count, 1);
        QCOMPARE(host_.table.alert_names[0], QStringLiteral("Pay rent"));
        QCOMPARE(host_.table.alert_music[0], QStringLiteral("/music/bell.ogg"));
        QCOMPARE(host_.table.alert_dates[0], date);
        QCOMPARE(host_.table.alert_times[0], time);
        QCOMPARE(host_.list.lines,
                 QStringList{"Alert about: Pay rent On: " + date + " At:" + time});
        // Due exactly the chosen length later, not a second before.
        const QDateTime again = now.addSecs(60 * w->snooze_combo->currentData().toInt());
        QVERIFY(chimora::date_time_tests::is_due(date, time, again));
        QVERIFY(!chimora::date_time_tests::is_due(date, time, again.addSecs(-1)));

        // The same texts the add-alert dialog stores when it opens at that moment and is
        // left as it opened.
        fake_alert_entry_host dialog_host;
        // The dialog gets a host of its own, so its alert does not land in the table checked
        // above. The moment is set before the dialog is made, because the dialog fills in its date
        // and time from it.
        dialog_host.at = again;
        chimora::add_alert_frm dialog(dialog_host);
        dialog.alert_name_text->setText(QStringLiteral("Pay rent"));
        QTest::mouseClick(dialog.add, Qt::LeftButton);
        QCOMPARE(dialog_host.table.alert_count, 1);
        QCOMPARE(dialog_host.table.alert_dates[0], date);
        QCOMPARE(dialog_host.table.alert_times[0], time);
    }

    void full_table_refuses_and_the_reminder_stays() {
        // Each insertion has to succeed, so the table is exactly full, and not overfilled, when
        // the snooze is tried.
        for (int k = 0; k < chimora::alert_capacity; ++k) {
            QVERIFY(host_.add_alert(QString::number(k), "01-01-2030", "1:00:00 AM", ""));
        }
        auto* w = new remainder_frm(host_, QStringLiteral("Call the bank"), tone(), {}, &players_);
        w->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<remainder_frm> window = w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->player());
        QTest::mouseClick(w->snooze_btn, Qt::LeftButton);
        QCOMPARE(messages_, QStringList{"No More Alerts Can Be Added! ! !"});
        // Had the snooze closed the window, its deletion would still be waiting in the queue.
        // Carrying it out here makes the next check see a null pointer instead of a window about
        // to go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Still open, its music still playing, the table as it was.
        QVERIFY(window && window->isVisible());
        QVERIFY(window->player());
        QCOMPARE(host_.table.alert_count, chimora::alert_capacity);
        QCOMPARE(host_.table.alert_names[0], QStringLiteral("0"));
        // Close still ends it.
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QTRY_VERIFY(!window);
        QTRY_VERIFY(child_processes().isEmpty());
    }

    void keys_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("outcome");

        // Five rows for each of the three controls make 15; with the four single rows below the
        // table has 19.
        for (const char* focus : {"Command1", "snooze_btn", "snooze_combo"}) {
            for (const int key : {int(Qt::Key_Escape), int(Qt::Key_Return), int(Qt::Key_Enter)}) {
                QTest::addRow("%s on %s", qPrintable(QKeySequence(key).toString()), focus)
                    << focus << key << int(Qt::NoModifier) << "closed";
            }
            QTest::addRow("Alt+S on %s", focus)
                << focus << int(Qt::Key_S) << int(Qt::AltModifier) << "snoozed";
            // The letter works only together with Alt; by itself it must leave the window open
            // wherever the focus is.
            QTest::addRow("S alone on %s", focus)
                << focus << int(Qt::Key_S) << int(Qt::NoModifier) << "open";
        }
        QTest::newRow("Space on Close")
            << "Command1" << int(Qt::Key_Space) << int(Qt::NoModifier) << "closed";
        QTest::newRow("Space on Snooze")
            << "snooze_btn" << int(Qt::Key_Space) << int(Qt::NoModifier) << "snoozed";
        QTest::newRow("Down on the length, then Alt+S")
            << "snooze_combo" << int(Qt::Key_Down) << int(Qt::NoModifier) << "open, 15 minutes";
        // The caption of Close has no &, so it has no access key and Alt+C changes nothing.
        QTest::newRow("Alt+C") << "Command1" << int(Qt::Key_C) << int(Qt::AltModifier) << "open";
    }

    void keys() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, outcome);
        auto w = pay_rent();
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // The names in the table are object names, so renaming a control means changing the rows
        // as well.
        w->findChild<QWidget*>(focus)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        // This row takes two keys: Down moves the length from 10 to 15 minutes, then Alt+S
        // snoozes. Its outcome is rewritten so that the common checks below apply to it too.
        if (outcome == QLatin1String("open, 15 minutes")) {
            QCOMPARE(w->snooze_combo->currentText(), QStringLiteral("15 minutes"));
            QVERIFY(w->isVisible());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
            outcome = QStringLiteral("snoozed");
        }
        // An access key presses its button the way a click does, released a moment later.
        QTRY_COMPARE(w->isVisible(), outcome == QLatin1String("open"));
        // Closing must not write an alert; only a snooze leaves one in the table.
        QCOMPARE(host_.table.alert_count, outcome == QLatin1String("snoozed") ? 1 : 0);
        if (outcome == QLatin1String("snoozed")) {
            const int minutes =
                focus == QLatin1String("snooze_combo") && key == int(Qt::Key_Down) ? 15 : 10;
            // This format has no AM or PM and so fits only hours that are stored without a marker.
            // From 10:00:00 the results are "10:10:00 " and "10:15:00 ".
            QCOMPARE(host_.table.alert_times[0],
                     host_.at.addSecs(60 * minutes).time().toString("h:mm:ss "));
        }
    }

    void a_click_hands_over_the_keyboard() {
        auto w = pay_rent();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The user types in another window (whether showing handed the keyboard over is the
        // window system's part, seen end to end).
        QLineEdit elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        // The label takes no focus itself, yet a click on it has to make the window active, with
        // the keyboard going to Close.
        QTest::mouseClick(w->Label1, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(QApplication::focusWidget(), w->Command1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    void waiting_count_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("line");
        QTest::newRow("none waiting") << 0 << "";
        QTest::newRow("one") << 1 << "1 more waiting";
        QTest::newRow("two") << 2 << "2 more waiting";
        QTest::newRow("a hundred") << 100 << "100 more waiting";
    }

    void waiting_count() {
        QFETCH(int, count);
        QFETCH(QString, line);
        remainder_frm w(host_, QStringLiteral("Call the bank about the savings account"),
                        QString());
        // A count is set first so that the tested one has to replace it: with 0, a line already
        // filled must be emptied and hidden again.
        w.set_waiting(5);
        w.set_waiting(count);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.waiting_label->text(), line);
        QCOMPARE(w.waiting_label->isVisible(), !line.isEmpty());
        // A screen reader gets the same words as the eye, and none when the line is empty.
        QCOMPARE(w.waiting_label->accessibleName(), line);
        // Read whole, in the strip above the text.
        QVERIFY(w.waiting_label->fontMetrics().horizontalAdvance(line) <= w.waiting_label->width());
        QVERIFY(w.waiting_label->geometry().bottom() < w.Label1->y());
        QCOMPARE(w.Label1->text(), QStringLiteral("Call the bank about the savings account"));
    }

    void late_line_data() {
        QTest::addColumn<QDateTime>("due");
        QTest::addColumn<QString>("line");
        // Now is 10:00:00 on 20 December 2026.
        const QDate today(2026, 12, 20);
        QTest::newRow("on time") << QDateTime(today, QTime(10, 0, 0)) << "";
        QTest::newRow("half a minute late") << QDateTime(today, QTime(9, 59, 30)) << "";
        // Sixty seconds is the greatest lateness that shows nothing; the next row, at 61, brings
        // the line.
        QTest::newRow("a minute late") << QDateTime(today, QTime(9, 59, 0)) << "";
        QTest::newRow("a minute and a second late")
            << QDateTime(today, QTime(9, 58, 59)) << "Due 12-20-2026 at 9:58:59 AM";
        // Unlike the stored alert times, this line carries its marker in the morning hours as
        // well.
        QTest::newRow("yesterday morning")
            << QDateTime(QDate(2026, 12, 19), QTime(8, 0, 0)) << "Due 12-19-2026 at 8:00:00 AM";
        QTest::newRow("yesterday just after midnight")
            << QDateTime(QDate(2026, 12, 19), QTime(0, 5, 0)) << "Due 12-19-2026 at 12:05:00 AM";
        // On the 12-hour clock noon is 12 PM and the hour after midnight 12 AM, so the marker is
        // all that tells this row's hour from the one before.
        QTest::newRow("yesterday at noon")
            << QDateTime(QDate(2026, 12, 19), QTime(12, 0, 0)) << "Due 12-19-2026 at 12:00:00 PM";
        QTest::newRow("last year's evening")
            << QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59)) << "Due 12-31-2025 at 11:59:59 PM";
        // A default QDateTime is invalid, and a reminder without a due moment shows no line.
        QTest::newRow("no moment (texts that name none)") << QDateTime() << "";
    }

    void late_line() {
        QFETCH(QDateTime, due);
        QFETCH(QString, line);
        auto w = pay_rent(due);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->due_label->text(), line);
        QCOMPARE(w->due_label->isVisible(), !line.isEmpty());
        // The line has to fit its box of 210 pixels uncut, at its longest with a two-digit hour
        // such as 11:59:59 PM.
        QVERIFY(w->due_label->fontMetrics().horizontalAdvance(line) <= w->due_label->width());
        QVERIFY(w->due_label->geometry().bottom() < w->Label1->y());
        QCOMPARE(w->Label1->text(), QStringLiteral("Pay rent"));
    }
};

QTEST_MAIN(test_remainder_frm)
#include "test_remainder_frm.moc"
