/*
 * Sends simulated keys to windows built from one small fixture and counts what gets through to a
 * button, a text field and a shortcut. One window gets a keyboard_shield, while a second one,
 * where present, shows that keys still arrive elsewhere or takes the activation first. The cases
 * cover a mouse click, an activation under different focus keepers, and the destruction of the
 * shielded window.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "desktop/focus_keeper.h"
#include "desktop/keyboard_shield.h"

using namespace chimora;

namespace {

// A window with a button, a text field and a window-wide shortcut, each counting what reaches it.
struct window_under_test {
    QWidget window;
    QPushButton* button;
    QLineEdit* field;
    QShortcut* shortcut;

    window_under_test() {
        // The layout is installed on the window, so addWidget makes the button and the field its
        // children. They and the shortcut are deleted with the window, which is why the raw
        // pointers need no cleanup.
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

// A focus keeper that tells no compositor anything.
class quiet_keeper : public focus_keeper {
  public:
    explicit quiet_keeper(bool new_windows_stay_inactive)
        : focus_keeper(new_windows_stay_inactive) {}

  protected:
    void keep_keyboard_from(QWidget&) override {}
    void hand_keyboard(QWidget&) override {}
};

// Which keeper a data row has at work; none means that no focus_keeper is created at all.
enum class keeper_kind { none, handing_back, keeping_inactive };

}  // namespace

class test_keyboard_shield : public QObject {
    Q_OBJECT
  private slots:
    void keys_stop_at_the_shielded_window_until_it_is_clicked() {
        window_under_test other;
        window_under_test shielded;
        // The test keeps no pointer to the shield; the window it is given is the only handle on
        // it.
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
        // This one is the mouse click itself, so the Space below brings the count to 2, and the S
        // brings the shortcut from 0 to 1.
        QCOMPARE(clicked.size(), 1);
        shielded.button->setFocus();
        QTest::keyClick(shielded.button, Qt::Key_Space);
        QTest::keyClick(shielded.button, Qt::Key_S);
        QCOMPARE(clicked.size(), 2);
        QCOMPARE(shortcut.size(), 1);

        // Another window takes keys as usual.
        QSignalSpy other_clicked(other.button, &QPushButton::clicked);
        QTest::keyClick(other.button, Qt::Key_Space);
        QTest::keyClicks(other.field, QStringLiteral("typed"));
        QCOMPARE(other_clicked.size(), 1);
        QCOMPARE(other.field->text(), QStringLiteral("typed"));
    }

    void activation_ends_it_only_where_new_windows_wait_for_the_user_data() {
        QTest::addColumn<keeper_kind>("keeper");
        QTest::addColumn<bool>("keys_reach_it");
        QTest::newRow("no keeper") << keeper_kind::none << false;
        // KWin makes the new window active before its keeper hands the keyboard back.
        QTest::newRow("keeper handing the keyboard back") << keeper_kind::handing_back << false;
        QTest::newRow("keeper keeping new windows inactive")
            << keeper_kind::keeping_inactive << true;
    }

    void activation_ends_it_only_where_new_windows_wait_for_the_user() {
        QFETCH(keeper_kind, keeper);
        QFETCH(bool, keys_reach_it);
        // Declared ahead of the windows, so the keeper is there before they are shown and is
        // destroyed after them.
        std::unique_ptr<quiet_keeper> at_work;
        if (keeper != keeper_kind::none) {
            // handing_back passes false and keeping_inactive passes true.
            at_work = std::make_unique<quiet_keeper>(keeper == keeper_kind::keeping_inactive);
        }
        window_under_test other;
        window_under_test shielded;
        new keyboard_shield(shielded.window);
        // Activating the other window first makes the activation of the shielded one a real change
        // that happens with the shield already in place. Without this step the window might be
        // active from its construction on.
        other.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other.window));
        shielded.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shielded.window));

        QSignalSpy clicked(shielded.button, &QPushButton::clicked);
        shielded.button->setFocus();
        QTest::keyClick(shielded.button, Qt::Key_Space);
        // No mouse click comes before the key here, so a count of 1 can only mean that the
        // activation ended the shield.
        QCOMPARE(clicked.size(), keys_reach_it ? 1 : 0);
    }

    void shield_goes_with_its_window() {
        window_under_test other;
        {
            // The inner scope destroys the shielded window before any key is sent; a shield left
            // behind would show as missing text in the other field.
            window_under_test gone;
            new keyboard_shield(gone.window);
        }
        QTest::keyClicks(other.field, QStringLiteral("after"));
        QCOMPARE(other.field->text(), QStringLiteral("after"));
    }
};

QTEST_MAIN(test_keyboard_shield)
#include "test_keyboard_shield.moc"
