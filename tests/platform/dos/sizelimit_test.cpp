/*
 * Checks that a write beyond the process's file-size limit comes back as an error instead of a
 * fatal SIGXFSZ, and that programs started through dos::runProgram do not inherit this setting.
 * The first test works in a forked child and reports through its exit status; the second runs a
 * shell script that inspects its own signal mask.
 */
#include "platform/dos/sizelimit.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>

#include "platform/dos/shell.h"
#include "support/scratch_dir.h"

namespace {

TEST(SizeLimit, AWriteBeyondTheLimitFailsInsteadOfEndingTheProgram) {
    testing_support::ScratchDir dir;
    const std::string path = dir.file("BIG.TXT");
    // The limit and the signal action belong to the whole process, so a child takes them on and
    // the test program keeps its own.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        dos::failWritesBeyondTheSizeLimit();
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string bytes(2048, 'x');
        const ssize_t first = ::write(fd, bytes.data(), bytes.size());   // cut at the limit
        const ssize_t second = ::write(fd, bytes.data(), bytes.size());  // refused
        ::_exit(first == 1024 && second < 0 && errno == EFBIG ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(SizeLimit, TheShellRunsWithTheSignalsDefaultAction) {
    testing_support::ScratchDir dir;
    // Exits 3 when SIGXFSZ (signal 25, bit 24 of the mask) is ignored in the shell.
    const std::string script = dir.file("check.sh");
    std::ofstream(script) << "#!/bin/sh\n"
                             "mask=$(awk '/^SigIgn/ {print $2}' /proc/$$/status)\n"
                             "[ $(( 0x$mask & 0x1000000 )) -eq 0 ] || exit 3\n";
    ::chmod(script.c_str(), 0700);
    // An ignored signal stays ignored across exec, so it has to be reset before the script starts.
    dos::failWritesBeyondTheSizeLimit();
    const auto run = dos::runProgram(script);
    // Later tests share this process.
    std::signal(SIGXFSZ, SIG_DFL);
    ASSERT_FALSE(run.error) << run.error.message;
    EXPECT_EQ(run.value, 0);
}

}  // namespace
