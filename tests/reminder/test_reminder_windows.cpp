#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "desktop/reminder_notices.h"
#include "forms/remainder_frm.h"
#include "forms/reminder_windows.h"
#include "store/shown_text.h"
#include "support/fake_alert_entry_host.h"

using namespace chimora;
using chimora::testing::fake_alert_entry_host;

namespace {

// Records the notices asked for; the test plays the user choosing a notice's close action.
class recording_notices : public reminder_notices {
  public:
    QStringList posted;
    QList<int> withdrawn;
    int post(const QString& text) override {
        posted << text;
        return int(posted.size());
    }
    void withdraw(int notice) override { withdrawn << notice; }
};

alert_record alert(const QString& name) {
    return {name, {}, {}, {}};
}

}  // namespace

// Reminders reach the user one window at a time, in the order they came.
class test_reminder_windows : public QObject {
    Q_OBJECT
  private:
    fake_alert_entry_host host_;
    std::unique_ptr<reminder_windows> windows_;

    QString label() const { return windows_->open()->Label1->text(); }

  private slots:
    void init() { windows_ = std::make_unique<reminder_windows>(host_); }
    void cleanup() {
        if (QPointer<remainder_frm> open = windows_->open()) {
            open->close();
            QTRY_VERIFY(!open);
        }
        windows_.reset();
    }

    void reminders_queue_behind_the_open_one() {
        windows_->push(alert("first"));
        windows_->push(alert("second"));
        QPointer<remainder_frm> shown = windows_->open();
        QVERIFY(shown);
        QCOMPARE(label(), QStringLiteral("first"));
        QCOMPARE(windows_->queue().waiting_count(), 1);
        shown->close();
        // The next one may reuse the address of the one just closed: tell them by their text.
        QTRY_VERIFY(windows_->open() && label() == QStringLiteral("second"));
        QCOMPARE(windows_->queue().waiting_count(), 0);
    }

    void waiting_count_follows_the_queue() {
        for (const char* name : {"first", "second", "third"}) {
            windows_->push(alert(name));
        }
        // The open one says how many wait behind it, counting down as each is closed.
        for (const QString& expected :
             {QStringLiteral("2 more waiting"), QStringLiteral("1 more waiting"), QString()}) {
            QTRY_VERIFY(windows_->open());
            remainder_frm* open = windows_->open();
            QCOMPARE(open->waiting_label->text(), expected);
            QCOMPARE(open->waiting_label->isVisibleTo(open), !expected.isEmpty());
            QPointer<QWidget> watch = open;
            open->close();
            QTRY_VERIFY(!watch);
        }
        // One shown while another is open raises the count of the open one.
        windows_->push(alert("fourth"));
        QTRY_VERIFY(windows_->open());
        remainder_frm* open = windows_->open();
        QVERIFY(open->waiting_label->isHidden());
        windows_->push(alert("fifth"));
        QCOMPARE(open->waiting_label->text(), QStringLiteral("1 more waiting"));
        // The one behind it comes up once the open one is gone; by address alone they may be
        // alike, the new window taking the freed memory.
        QPointer<QWidget> gone = open;
        open->close();
        QTRY_VERIFY(!gone && windows_->open());
    }

    void a_notice_goes_with_each_reminder() {
        recording_notices notices;
        windows_->set_notices(&notices);
        // A text too long to show whole goes to the notice cut as the window shows it.
        const QString long_text(shown_text_limit + 10, QLatin1Char('a'));
        for (const QString& name : {long_text, QStringLiteral("second"), QStringLiteral("third")}) {
            windows_->push(alert(name));
        }
        // One notice for the reminder on screen; the queued ones get theirs as they come.
        QCOMPARE(notices.posted, QStringList({label()}));
        QVERIFY(label().size() < long_text.size());
        QVERIFY(notices.withdrawn.isEmpty());

        // A stale number (a notice already gone) closes nothing.
        emit notices.close_requested(7);
        QCOMPARE(label(), notices.posted.first());
        emit notices.close_requested(1);
        QTRY_VERIFY(windows_->open() && label() == QStringLiteral("second"));
        QCOMPARE(notices.withdrawn, QList<int>({1}));
        QCOMPARE(notices.posted, QStringList({notices.posted.first(), "second"}));

        // Closed at the window, its notice is withdrawn too, and the next one's posted.
        emit notices.close_requested(1);
        QCOMPARE(label(), QStringLiteral("second"));
        QTest::mouseClick(windows_->open()->Command1, Qt::LeftButton);
        QTRY_VERIFY(windows_->open() && label() == QStringLiteral("third"));
        QCOMPARE(notices.withdrawn, QList<int>({1, 2}));
        QCOMPARE(notices.posted.size(), 3);
        windows_->open()->close();
        QTRY_COMPARE(notices.withdrawn, QList<int>({1, 2, 3}));
    }
};

QTEST_MAIN(test_reminder_windows)
#include "test_reminder_windows.moc"
