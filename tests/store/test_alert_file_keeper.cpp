#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>
#endif

#include "store/alert_file.h"
#include "store/alert_file_keeper.h"
#include "store/alert_table.h"
#include "support/fake_alert_list.h"
#include "support/scratch_user.h"

using namespace chimora;
using chimora::testing::fake_alert_list;

namespace {

QByteArray read_all(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// What the user is told about the alert file: once per run of failures, never once per save.
class test_alert_file_keeper : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    QStringList messages_;
    alert_table table_;
    fake_alert_list list_;
    QList<alert_record> waiting_;

    // A keeper whose notices are written down as the user would be shown them.
    std::unique_ptr<alert_file_keeper> keeper_for(alert_file& file) {
        auto keeper =
            std::make_unique<alert_file_keeper>(file, table_, list_, [this] { return waiting_; },
                                                QStringList{"daily", "weekly"});
        connect(keeper.get(), &alert_file_keeper::notice, this,
                [this](const QString& text) { messages_ << text; });
        return keeper;
    }

    QString path() const { return dir_.filePath(QStringLiteral("chimora.ini")); }

    // One save while files can hold no more than a byte: it fails as on a full disk, whoever
    // runs the test, and reading is not touched.
    static void save_on_a_full_disk(alert_file_keeper& keeper) {
#ifdef Q_OS_UNIX
        rlimit before{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
        rlimit tiny = before;
        tiny.rlim_cur = 1;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &tiny) == 0);
        keeper.save();
        QVERIFY(setrlimit(RLIMIT_FSIZE, &before) == 0);
#else
        Q_UNUSED(keeper);
#endif
    }

  private slots:
    void initTestCase() {
#ifdef Q_OS_UNIX
        // A write past the limit fails with EFBIG instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
#endif
    }
    void init() {
        messages_.clear();
        table_ = alert_table();
        list_.lines.clear();
        waiting_.clear();
        QFile::remove(path());
    }

    void a_failing_save_is_told_once_until_one_succeeds() {
#ifndef Q_OS_UNIX
        QSKIP("the full disk is made with a file size limit");
#endif
        alert_file file(path());
        const auto kept = keeper_for(file);
        alert_file_keeper& keeper = *kept;
        keeper.load();
        table_.append_alert(list_, "Tea", "01-01-2027", "1:00:00 AM", "");
        keeper.save();
        const QByteArray saved = read_all(path());
        QVERIFY(saved.startsWith("Tea\r\n"));
        QCOMPARE(messages_, QStringList());

        table_.append_alert(list_, "Cake", "01-01-2027", "2:00:00 AM", "");
        for (int k = 0; k < 3; ++k) {
            save_on_a_full_disk(keeper);
        }
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].contains(QStringLiteral("could not be saved")),
                 qPrintable(messages_[0]));
        // The file saved before stays whole.
        QCOMPARE(read_all(path()), saved);

        keeper.save();
        QVERIFY(read_all(path()).contains("Cake"));
        QCOMPARE(messages_.size(), 1);

        // A new run of failures is told again.
        table_.append_alert(list_, "Pie", "01-01-2027", "3:00:00 AM", "");
        save_on_a_full_disk(keeper);
        QCOMPARE(messages_.size(), 2);
    }

    // Where no file can be made (as in C:\ for a standard user), the failure is told with the
    // path and the reason, and the alerts stay in the list.
    void a_save_where_no_file_may_be_made_is_told() {
#ifdef Q_OS_WIN
        QSKIP("Qt's permission bits are only the read-only attribute on Windows");
#endif
        CHIMORA_RUN_AS_SCRATCH_USER();
        const QString folder = dir_.filePath(QStringLiteral("closed"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        alert_file file(folder + QStringLiteral("/chimora.ini"));
        const auto kept = keeper_for(file);
        alert_file_keeper& keeper = *kept;
        keeper.load();
        table_.append_alert(list_, "Tea", "01-01-2027", "1:00:00 AM", "");
        keeper.save();
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].contains(QDir::toNativeSeparators(file.path()) + ": ") &&
                     messages_[0].contains(QStringLiteral("ermission denied")),
                 qPrintable(messages_[0]));
        QCOMPARE(list_.lines.size(), 1);
        QCOMPARE(int(table_.alert_count), 1);
        QVERIFY(!QFileInfo::exists(file.path()));
    }

    // An earlier version's file is read in at the first start, and the user hears of both
    // places once.
    void an_earlier_file_read_in_is_told_with_both_paths() {
        const QString earlier = dir_.filePath(QStringLiteral("earlier.ini"));
        QFile old(earlier);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("Tea\r\n01-01-2027\r\n1:00:00 AM\r\n\r\n");
        old.close();
        const QString place = dir_.filePath(QStringLiteral("roaming/Chimora/chimora.ini"));
        {
            alert_file file(place, earlier);
            keeper_for(file)->load();
        }
        QCOMPARE(list_.lines.size(), 1);
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].contains(QDir::toNativeSeparators(earlier)) &&
                     messages_[0].contains(QDir::toNativeSeparators(place)),
                 qPrintable(messages_[0]));
        table_ = alert_table();
        list_.lines.clear();
        alert_file file(place, earlier);
        keeper_for(file)->load();
        QCOMPARE(list_.lines.size(), 1);
        QCOMPARE(messages_.size(), 1);
        QDir(dir_.filePath(QStringLiteral("roaming"))).removeRecursively();
    }

    void an_unreadable_file_is_told_once_and_never_saved_over() {
        const QString path = dir_.filePath(QStringLiteral("folder.ini"));
        QVERIFY(QDir().mkpath(path));
        alert_file file(path);
        const auto kept = keeper_for(file);
        alert_file_keeper& keeper = *kept;
        keeper.load();
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].contains(QStringLiteral("could not be read")),
                 qPrintable(messages_[0]));
        table_.append_alert(list_, "Tea", "01-01-2027", "1:00:00 AM", "");
        keeper.save();
        QVERIFY(!keeper.sync());
        QCOMPARE(messages_.size(), 1);
        QVERIFY(QFileInfo(path).isDir());
        QDir(path).removeRecursively();
    }

    // An add or a delete is made on what the file holds now, written with the waiting reminders
    // first; a delete picked in a list the file has changed under is dropped.
    void user_changes_start_from_the_file_on_disk_data() {
        QTest::addColumn<bool>("add");
        QTest::addColumn<QByteArray>("added");
        QTest::newRow("add") << true << QByteArray("New\r\n01-04-2027\r\n1:00:00 AM\r\n\r\n");
        QTest::newRow("delete") << false << QByteArray();
    }
    void user_changes_start_from_the_file_on_disk() {
        QFETCH(bool, add);
        QFETCH(QByteArray, added);
        const QByteArray waiting = "Due\r\n01-01-2027\r\n1:00:00 AM\r\n\r\n";
        const QByteArray edited = "Edit\r\n01-03-2027\r\n1:00:00 AM\r\n\r\n";
        alert_file file(path());
        const auto keeper = keeper_for(file);
        keeper->load();
        QVERIFY(keeper->add_alert("Old", "01-02-2027", "1:00:00 AM", ""));
        waiting_ = {{"Due", "01-01-2027", "1:00:00 AM", ""}};
        // Another program rewrites the file; the watch has not told of it yet.
        QFile out(path());
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(waiting + edited);
        out.close();
        if (add) {
            QVERIFY(keeper->add_alert("New", "01-04-2027", "1:00:00 AM", ""));
        } else {
            keeper->delete_selected_alert();
        }
        QCOMPARE(read_all(path()), waiting + edited + added);
        QCOMPARE(table_.alert_names[0], QStringLiteral("Edit"));
        QCOMPARE(list_.lines.size(), int(table_.alert_count));
        QCOMPARE(list_.lines.first(), table_.make_alert_line(0));
        QVERIFY(messages_.isEmpty());
    }
};

QTEST_MAIN(test_alert_file_keeper)
#include "test_alert_file_keeper.moc"
