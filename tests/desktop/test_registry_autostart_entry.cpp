#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include "desktop/registry.h"
#include "desktop/registry_autostart_entry.h"

using namespace chimora;

// The logon entry under HKEY_CURRENT_USER, which a standard user may write; in a key of the
// test's own, so that a run on a real Windows leaves the user's Run key alone.
class test_registry_autostart_entry : public QObject {
    Q_OBJECT
  private:
    const QString key_ = QStringLiteral("Software\\Chimora tests\\Run");

    QString user_value() const {
        return registry_string(registry::hkey_current_user, key_,
                               registry_autostart_entry::value_name);
    }
    QString machine_value() const {
        return registry_string(registry::hkey_local_machine, key_,
                               registry_autostart_entry::value_name);
    }

  private slots:
    void cleanup() {
        delete_registry_value(registry::hkey_current_user, key_,
                              registry_autostart_entry::value_name);
        delete_registry_value(registry::hkey_local_machine, key_,
                              registry_autostart_entry::value_name);
    }

    // A value of an earlier version in HKEY_LOCAL_MACHINE goes (where the user may remove it:
    // always under Wine), and the user's own names this program, quoted.
    void written_for_the_user_and_the_machine_value_removed() {
        QVERIFY(set_registry_string(registry::hkey_local_machine, key_,
                                    registry_autostart_entry::value_name,
                                    QStringLiteral("C:\\Chimora.exe")));
        QVERIFY(set_registry_string(registry::hkey_current_user, key_,
                                    registry_autostart_entry::value_name,
                                    QStringLiteral("C:\\moved\\Chimora.exe")));
        registry_autostart_entry entry(key_);
        const result<> written = entry.write();
        QVERIFY2(written, qPrintable(written.error()));
        const QString expected =
            u'"' + QDir::toNativeSeparators(QCoreApplication::applicationFilePath()) + u'"';
        QCOMPARE(user_value(), expected);
        QCOMPARE(machine_value(), QString());
        // Removed while it runs: written again at the next call.
        QVERIFY(delete_registry_value(registry::hkey_current_user, key_,
                                      registry_autostart_entry::value_name));
        QVERIFY(entry.write());
        QCOMPARE(user_value(), expected);
    }

    // Nothing there to remove is no failure; a key that cannot be made is one, and says where.
    void failures_say_where() {
        QVERIFY(delete_registry_value(registry::hkey_local_machine, key_,
                                      registry_autostart_entry::value_name));
        registry_autostart_entry nowhere(QStringLiteral("Software\\Chimora tests\\") +
                                         QString(300, u'x'));
        const result<> refused = nowhere.write();
        QVERIFY(!refused);
        QVERIFY2(refused.error().startsWith(
                     QStringLiteral("HKEY_CURRENT_USER\\Software\\Chimora tests\\")),
                 qPrintable(refused.error()));
    }
};

QTEST_GUILESS_MAIN(test_registry_autostart_entry)
#include "test_registry_autostart_entry.moc"
