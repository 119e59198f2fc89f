/*
 * Checks that a window under a keyboard shield ignores keystrokes until it is clicked with the
 * mouse, while another window takes its own as usual. Each case builds small windows whose button,
 * shortcut and text field show what got through, puts a shield on one, and sends synthetic keys
 * straight to the widgets. The shielded window has to be active before the keys go out, or a
 * silent shortcut would prove nothing.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "desktop/keyboard_shield.h"

using namespace chimora;

namespace {

// A window with a button, a text field and a window-wide shortcut, each counting what reaches it.
struct window_under_test {
    // The layout makes the button and the field children of this window, and the shortcut is its
    // child too, so the raw pointers below are valid just as long as it lives.
    QWidget window;
    QPushButton* button;
    QLineEdit* field;
    QShortcut* shortcut;

    window_under_test() {
        auto* layout = new QVBoxLayout(&window);
        button = new QPushButton(QStringLiteral("Close"));
        field = new QLineEdit;
        layout->addWidget(button);
        layout->addWidget(field);
        shortcut = new QShortcut(QKeySequence(Qt::Key_S), &window);
        window.show();
        window.activateWindow();
    }
};

}  // namespace

class test_keyboard_shield : public QObject {
    Q_OBJECT
  private slots:
    void keys_stop_at_the_shielded_window_until_it_is_clicked() {
        // Created first, so that the shielded window is the last to ask for activation.
        window_under_test other;
        window_under_test shielded;
        new keyboard_shield(shielded.window);
        // Shortcuts of a window act only while it is the active one.
        QVERIFY(QTest::qWaitForWindowActive(&shielded.window));
        QSignalSpy clicked(shielded.button, &QPushButton::clicked);
        QSignalSpy shortcut(shielded.shortcut, &QShortcut::activated);

        shielded.button->setFocus();
        QTest::keyClick(shielded.button, Qt::Key_Space);
        QTest::keyClick(shielded.button, Qt::Key_Return);
        QTest::keyClick(shielded.button, Qt::Key_S);
        shielded.field->setFocus();
        QTest::keyClicks(shielded.field, QStringLiteral("typed"));
        QCOMPARE(clicked.size(), 0);
        QCOMPARE(shortcut.size(), 0);
        QCOMPARE(shielded.field->text(), QString());

        // The user comes to the window: from then on it takes keys.
        QTest::mouseClick(shielded.button, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        shielded.button->setFocus();
        QTest::keyClick(shielded.button, Qt::Key_Space);
        QTest::keyClick(shielded.button, Qt::Key_S);
        // Two clicks: the mouse click above and the Space after it; the S goes to the shortcut
        // alone.
        QCOMPARE(clicked.size(), 2);
        QCOMPARE(shortcut.size(), 1);

        // Another window takes keys as usual.
        QSignalSpy other_clicked(other.button, &QPushButton::clicked);
        QTest::keyClick(other.button, Qt::Key_Space);
        QTest::keyClicks(other.field, QStringLiteral("typed"));
        QCOMPARE(other_clicked.size(), 1);
        QCOMPARE(other.field->text(), QStringLiteral("typed"));
    }

    void shield_goes_with_its_window() {
        window_under_test other;
        {
            window_under_test gone;
            // No pointer to the shield is kept here; its window is destroyed at the end of this
            // block, before the other one is sent a key.
            new keyboard_shield(gone.window);
        }
        QTest::keyClicks(other.field, QStringLiteral("after"));
        QCOMPARE(other.field->text(), QStringLiteral("after"));
    }
};

QTEST_MAIN(test_keyboard_shield)
#include "test_keyboard_shield.moc"
