/*
 * Arms the child, between fork and exec, to be killed with its parent.
 */
#include <sys/prctl.h>
#include <unistd.h>

#include <QProcess>
#include <csignal>

#include "sound/tie_to_chimora.h"

namespace chimora {

void tie_to_chimora(QProcess& process) {
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent gone before the prctl call sends no signal; the changed parent pid shows it.
        if (::getppid() != parent) {
            ::_exit(127);
        }
    });
}

}  // namespace chimora
