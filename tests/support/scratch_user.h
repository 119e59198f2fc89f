#pragma once

#include <QString>
#include <QTest>

namespace chimora::testing {

// Root passes every permission check, and CI runs as root: a test of what an ordinary user may
// not do runs its test function again, in a child process, as a user of its own (a uid with no
// other files, a private home and temporary folder). As any other user it runs in place.
class scratch_user {
  public:
    static constexpr unsigned uid = 65534;

    // True when the current test function has to be run again as the scratch user.
    static bool needed();
    // Runs the current test function (and data row) of this test program as the scratch user;
    // empty when it passed, else what it printed.
    static QString rerun_current_test();
};

}  // namespace chimora::testing

// First statement of a test function that must not run as root: under root the function is
// run again as the scratch user and its verdict is this function's.
#define CHIMORA_RUN_AS_SCRATCH_USER()                                                     \
    do {                                                                                  \
        if (chimora::testing::scratch_user::needed()) {                                   \
            const QString failure = chimora::testing::scratch_user::rerun_current_test(); \
            QVERIFY2(failure.isEmpty(), qPrintable(failure));                             \
            return;                                                                       \
        }                                                                                 \
    } while (false)
