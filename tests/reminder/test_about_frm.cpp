/*
 * Checks the about window in two settings: built alone, for its fixed layout, picture, fonts,
 * focus and accessible names, and opened from the main window by four different routes. The
 * standalone cases share no state, as each constructs its own window. The last case builds the
 * main window over a fake clock, a fake autostart entry and a settings file in a temporary
 * directory, then counts the about windows among the application's top-level widgets to show that
 * repeated opening makes no second one.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "forms/about_frm.h"
#include "forms/main.h"
#include "store/alert_file.h"
#include "support/fake_autostart_entry.h"
#include "support/fake_clock.h"

using chimora::about_frm;

namespace {

// Hidden windows count too, since topLevelWidgets() lists widgets whether shown or not. A window
// that was closed but not destroyed is therefore still found.
int about_windows() {
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        count += qobject_cast<about_frm*>(top) != nullptr;
    }
    return count;
}

}  // namespace

class test_about_frm : public QObject {
    Q_OBJECT
  private slots:
    void layout() {
        about_frm w;
        QCOMPARE(w.size(), QSize(395, 202));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // One pixel of slack absorbs integer halving: QRect::center() drops the half pixel that an
        // even extent, such as the height of 202, leaves.
        QVERIFY(qAbs(w.geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(w.geometry().center().y() - screen.center().y()) <= 1);
#ifndef Q_OS_WIN
        // The type bits are compared as a whole because Qt::Dialog and Qt::Tool contain the
        // Qt::Window bit as well, so a plain & test would accept them.
        QCOMPARE(w.windowFlags() & Qt::WindowType_Mask, Qt::Window);
#endif
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        const QImage drawn = w.grab().toImage();
        // Columns 0 and 394 are the outermost of 395. The positions count on a device pixel ratio
        // of 1, as the grabbed image is in device pixels.
        QVERIFY(qGray(drawn.pixel(0, 10)) < 128 && qGray(drawn.pixel(394, 10)) < 128);
        QVERIFY(qGray(drawn.pixel(2, 10)) > 128);

        const QList<std::tuple<QWidget*, QString, QRect>> controls = {
            {w.Label1, "Programmed by:", QRect(16, 48, 81, 17)},
            {w.Label2, "The Chimora team", QRect(32, 80, 201, 33)},
            {w.Label3, "Mail ur Feedbacks to:", QRect(16, 136, 105, 17)},
            {w.Label4, "chimora@example.org", QRect(64, 160, 121, 17)},
            {w.Image1, "", QRect(240, 24, 140, 147)},
            {w.Command1, "Close", QRect(272, 175, 89, 21)},
        };
        // Close keeps a margin from the window's lower edge and from the picture above it.
        QVERIFY(w.height() - 1 - w.Command1->geometry().bottom() >= 5);
        // QRect::bottom() is the last row inside: the picture ends at 24 + 147 - 1 = 170 and the
        // button at 175 + 21 - 1 = 195, which leaves rows 196 to 201 free.
        QVERIFY(w.Command1->y() > w.Image1->geometry().bottom() + 1);
        for (const auto& [control, text, place] : controls) {
            QCOMPARE(control->geometry(), place);
            if (auto* label = qobject_cast<QLabel*>(control)) {
                QCOMPARE(label->text(), text);
                // Every text is seen whole in its box.
                QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= place.width(),
                         qPrintable(text));
            } else {
                // The cast is unchecked, so a control that is neither a label nor a push button
                // needs a branch of its own.
                QCOMPARE(static_cast<QPushButton*>(control)->text(), text);
            }
        }
    }

    void picture_shown_unscaled() {
        about_frm w;
        const QPixmap picture = w.Image1->pixmap();
        QCOMPARE(picture.size(), QSize(140, 147));
        QVERIFY(!w.Image1->hasScaledContents());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // QImage compares formats as well as pixels, so both sides are brought to one format
        // first.
        QCOMPARE(w.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 picture.toImage().convertToFormat(QImage::Format_RGB32));
    }

    void script_font_resolves_to_a_script() {
        about_frm w;
        const QFontInfo info(w.Label2->font());
        QVERIFY2(info.family().startsWith(QLatin1String("Script")) ||
                     info.family().startsWith(QLatin1String("Z003")) ||
                     info.family().startsWith(QLatin1String("URW Chancery")) ||
                     info.family().startsWith(QLatin1String("TeX Gyre Chorus")),
                 qPrintable(info.family()));
        // QFontInfo describes the font that was found, QFont the one asked for: a script face
        // without a bold cut still passes.
        QVERIFY(info.italic());
        QVERIFY(w.Label2->font().bold());
        QCOMPARE(w.Label2->font().pointSizeF(), 21.75);
    }

    void focus_and_accessible_names() {
        about_frm w;
        for (QWidget* child : w.findChildren<QWidget*>()) {
            QCOMPARE(child->focusPolicy() != Qt::NoFocus, child == w.Command1);
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(child);
            QVERIFY2(node && !node->text(QAccessible::Name).isEmpty(),
                     qPrintable(child->objectName()));
        }
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), w.Command1);
        QTest::keyClick(w.Command1, Qt::Key_Space);
        QVERIFY(!w.isVisible());
    }

    void one_about_window_however_often_opened() {
        QTemporaryDir dir;
        chimora::testing::fake_clock clock;
        chimora::testing::fake_autostart_entry autostart;
        chimora::alert_file file(dir.filePath(QStringLiteral("chimora.ini")));
        chimora::main w(clock, file, autostart);
        // Its buttons are there once it is on screen.
        w.show();

        // The menu actions are looked up by object name, so renaming one shows up only when the
        // test runs.
        const QList<std::function<void()>> openers = {
            [&] { w.show_about(); },
            [&] { QTest::mouseClick(w.about_btn, Qt::LeftButton); },
            [&] { w.mnuPopup->findChild<QAction*>(QStringLiteral("abt_mnu"))->trigger(); },
            [&] { w.Quit_popup_mnu->findChild<QAction*>(QStringLiteral("about_mnu"))->trigger(); },
        };
        // The second round shows that each route still works after a window has been destroyed.
        for (int round = 0; round < 2; ++round) {
            for (const auto& open : openers) {
                open();
            }
            QVERIFY(w.about_window());
            QVERIFY(w.about_window()->isVisible());
            QCOMPARE(about_windows(), 1);
            // Closing destroys it; the next opening makes a fresh one.
            QTest::mouseClick(static_cast<about_frm*>(w.about_window())->Command1, Qt::LeftButton);
            // Destruction may wait for the event loop, so the count is polled.
            QTRY_COMPARE(about_windows(), 0);
            QVERIFY(!w.about_window());
        }
    }
};

QTEST_MAIN(test_about_frm)
#include "test_about_frm.moc"
