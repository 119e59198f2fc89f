/*
 * Runs the current test function again in a child process under the scratch uid when the tests run
 * as root. rerun_current_test() makes a private home, builds the arguments and environment, and
 * passes both to run(), which starts the child and collects its output. In the child needed() is
 * false, since the effective uid is no longer 0, so the test body runs there in place.
 */
#include "support/scratch_user.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>
#endif

namespace chimora::testing {

#ifdef Q_OS_UNIX

namespace {

// The child's output, read until it ends; its exit status in status.
QByteArray run(const std::vector<std::string>& args, const std::vector<std::string>& env,
               int& status) {
    int out[2];
    if (pipe(out) != 0) {
        status = -1;
        return "pipe failed";
    }
    // These pointers borrow the strings in args and env, which must outlive the exec. Filled
    // before fork(), so that the child allocates nothing for them.
    std::vector<char*> argv, envp;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    for (const std::string& var : env) {
        envp.push_back(const_cast<char*>(var.c_str()));
    }
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        execvpe(argv[0], argv.data(), envp.data());
        // Reached only when exec fails. The caller then reports the raw wait status, 127 * 256 =
        // 32512.
        _exit(127);
    }
    // While the parent held its own write end, read() would never see the end of the output.
    close(out[1]);
    QByteArray output;
    char buffer[4096];
    // Drained before waitpid(): a child that fills the pipe would otherwise block while the parent
    // waits for it.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0) {
            output.append(buffer, n);
        } else if (errno != EINTR) {
            break;
        }
    }
    close(out[0]);
    // After a failed fork() the pipe has no writer, so the loop above ends at once with no output.
    if (pid < 0 || waitpid(pid, &status, 0) != pid) {
        status = -1;
    }
    return output;
}

}  // namespace

bool scratch_user::needed() {
    return geteuid() == 0;
}

QString scratch_user::rerun_current_test() {
    QByteArray home_template = QDir::tempPath().toLocal8Bit() + "/chimora-scratch-XXXXXX";
    if (!mkdtemp(home_template.data())) {
        return QStringLiteral("cannot make a home for the scratch user");
    }
    const QString home = QString::fromLocal8Bit(home_template);
    if (chown(home_template.constData(), uid, uid) != 0) {
        QDir(home).removeRecursively();
        return QStringLiteral("cannot hand %1 to uid %2").arg(home).arg(uid);
    }

    QString function = QString::fromLatin1(QTest::currentTestFunction());
    // QTest takes a single data row as function:tag, so the child repeats just this row.
    if (const char* tag = QTest::currentDataTag()) {
        function += u':' + QString::fromLocal8Bit(tag);
    }
    // Resolved before the exec, because in the child the link would lead to setpriv.
    const std::string program =
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toStdString();
    const std::string id = std::to_string(uid);
    const std::vector<std::string> args{
        "setpriv", "--reuid=" + id, "--regid=" + id,       "--clear-groups",
        "--",      program,         function.toStdString()};
    // Its own home and temporary folder; the caller's XDG folders are root's.
    std::vector<std::string> env;
    for (char** var = environ; *var; ++var) {
        const std::string entry(*var);
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "HOME" && name != "TMPDIR" && name.rfind("XDG_", 0) != 0) {
            env.push_back(entry);
        }
    }
    const std::string home_path = home.toStdString();
    env.insert(env.end(),
               {"HOME=" + home_path, "TMPDIR=" + home_path, "XDG_RUNTIME_DIR=" + home_path});

    int status = 0;
    const QByteArray output = run(args, env, status);
    QDir(home).removeRecursively();
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        qInfo("passed as uid %u", uid);
        return QString();
    }
    return QStringLiteral("as uid %1 (status %2):\n%3")
        .arg(uid)
        .arg(status)
        .arg(QString::fromLocal8Bit(output));
}

#else

// Windows has no root that passes every check: tests run as the user who starts them.
bool scratch_user::needed() {
    return false;
}

QString scratch_user::rerun_current_test() {
    return QString();
}

#endif

}  // namespace chimora::testing
