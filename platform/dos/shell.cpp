/*
 * Starts a program in a child process and waits for it, telling a program that could not be
 * started from one that ran and failed. The child sends the errno of a failed exec through a pipe;
 * a successful exec closes the pipe, and the parent then reads end of file. The parent ignores the
 * keyboard's interrupt signals throughout, while the child gets the earlier actions back before
 * the exec.
 */
#include "platform/dos/shell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/dos/sizelimit.h"

namespace dos {

std::string chooseCommandInterpreter(const char* comspec, const char* shell) {
    // A variable that is set but empty counts as unset.
    if (comspec && *comspec) return comspec;
    if (shell && *shell) return shell;
    return "/bin/sh";
}

std::string commandInterpreter() {
    return chooseCommandInterpreter(std::getenv("COMSPEC"), std::getenv("SHELL"));
}

namespace {

// Ignores SIGINT and SIGQUIT for its lifetime, restoring the previous actions after.
class InterruptsIgnored {
public:
    InterruptsIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGINT, &ignore, &oldInt_);
        ::sigaction(SIGQUIT, &ignore, &oldQuit_);
    }
    ~InterruptsIgnored() {
        ::sigaction(SIGINT, &oldInt_, nullptr);
        ::sigaction(SIGQUIT, &oldQuit_, nullptr);
    }
    InterruptsIgnored(const InterruptsIgnored&) = delete;
    InterruptsIgnored& operator=(const InterruptsIgnored&) = delete;

    const struct sigaction& oldInt() const { return oldInt_; }
    const struct sigaction& oldQuit() const { return oldQuit_; }

private:
    struct sigaction oldInt_ {};
    struct sigaction oldQuit_ {};
};

}  // namespace

IoResult<int> runProgram(const std::string& program) {
    IoResult<int> result;
    // The child reports a failed exec through this pipe (closed on a successful exec).
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        result.error = ioErrorFromErrno(errno, "run", program);
        return result;
    }
    // Set before the fork so that no interrupt can end the parent once the child exists; every
    // return path restores the old actions.
    InterruptsIgnored quiet;
    pid_t pid = ::fork();
    if (pid < 0) {
        result.error = ioErrorFromErrno(errno, "run", program);
        ::close(report[0]);
        ::close(report[1]);
        return result;
    }
    if (pid == 0) {
        ::sigaction(SIGINT, &quiet.oldInt(), nullptr);
        ::sigaction(SIGQUIT, &quiet.oldQuit(), nullptr);
        // Ignored signals stay ignored across exec, so this one is reset along with the two above.
        restoreSizeLimitSignal();
        ::close(report[0]);
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        ::execvp(program.c_str(), argv);
        // Saved at once, since later calls may overwrite errno.
        int err = errno;
        [[maybe_unused]] auto n = ::write(report[1], &err, sizeof err);
        ::_exit(127);
    }
    ::close(report[1]);
    int execErr = 0;
    ssize_t got;
    // The read ends only when no write end is left open, which is why the parent closes its own
    // copy first.
    while ((got = ::read(report[0], &execErr, sizeof execErr)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    int status = 0;
    // The child is waited for even after a failed exec, so that it doesn't remain as a zombie.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A complete errno means exec failed; the child's exit status 127 is then ignored in favour of
    // that error.
    if (got == static_cast<ssize_t>(sizeof execErr)) {
        result.error = ioErrorFromErrno(execErr, "run", program);
        if (result.error.code != ioFileNotFound && result.error.code != ioPathNotFound)
            result.error.code = ioAccessDenied;
        return result;
    }
    // A child ended by SIGKILL, signal 9, gives 137.
    result.value = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

}  // namespace dos
