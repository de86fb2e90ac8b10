// The MIGRATOR program itself: exit codes, console lines and files on disk.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>

#include "migrate_fixtures.h"
#include "support/scratch_dir.h"

namespace {

using namespace migrate_fixtures;
using testing_support::ScratchDir;

// The exit code stays -1 unless the program ended by itself, so it cannot be mistaken for a status
// the program returned.
struct ProcessRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Reads until end of file, which comes only when no process holds the write end any more. The
// caller must therefore close its own copy first, or this waits for ever.
std::string drain(int fd) {
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    ::close(fd);
    return text;
}

// Runs MIGRATOR in cwd. Standard input is `input` through a pipe, or /dev/null when there
// is none. With fileSizeLimit the program may write files of at most that many bytes.
ProcessRun runMigrator(const std::string& cwd, const std::vector<std::string>& args,
                       std::optional<std::string> input, std::optional<rlim_t> fileSizeLimit = {}) {
    int in[2], out[2], err[2];
    if (::pipe(in) || ::pipe(out) || ::pipe(err)) throw std::runtime_error("pipe");
    const std::string program = std::string(VORN_BIN_DIR) + "/MIGRATOR";
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (input) {
            ::dup2(in[0], STDIN_FILENO);
        } else {
            ::dup2(::open("/dev/null", O_RDONLY), STDIN_FILENO);
        }
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        // After dup2 the originals must go. If the child kept in[1], it would itself hold the
        // write end of its standard input and would never see the end of input.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
        // _exit leaves without running the test program's exit handlers or flushing its copied
        // buffers. 126 and 127 differ from the 0 and 1 that the tests expect, so a failed start
        // shows up as such.
        if (::chdir(cwd.c_str()) != 0) ::_exit(126);
        if (fileSizeLimit) {
            // SIGXFSZ keeps its default action: the program itself must make an oversized
            // write fail instead of being ended by it.
            ::signal(SIGXFSZ, SIG_DFL);
            // Soft and hard limit are both set, so the program cannot raise the limit again. It
            // applies to each file separately, not to their sum.
            rlimit limit{*fileSizeLimit, *fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        // execv wants pointers to non-const characters but does not change them. The strings
        // behind them live until the process image is replaced.
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    // The answers are a few bytes and fit in the pipe's buffer, so the write does not wait for the
    // program to read. Closing the pipe next gives the program its end of input.
    if (input) (void)!::write(in[1], input->data(), input->size());
    ::close(in[1]);
    ProcessRun run;
    // Both pipes are emptied before waitpid, since a program blocked on a full pipe would never
    // end. Reading one after the other requires that the error output fits in its pipe's buffer
    // while standard output is still open.
    run.out = drain(out[0]);
    run.err = drain(err[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A program ended by a signal has no exit status and is reported as -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

const Bytes OLDCHR = join({oldRecord("FIRST", 1, 0), oldRecord("Zed", 11, 7), oldRecord("Ann", 12, 3)});
const Files STANDARD = {{"OLD.CHR", OLDCHR}, {"OLD.EXT", profiles(8)}};

TEST(MigratorProgram, ConvertsInPlaceFromARelativeName) {
    ScratchDir dir;
    writeFiles(dir.path(), STANDARD);
    // With /dev/null as input an unexpected question would meet the end of input and stop the
    // conversion.
    const auto run = runMigrator(dir.path(), {"OLD"}, std::nullopt);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(filesIn(dir.path()) ==
                (Files{{"OLD.CHR", join({newHeader(), newRecord("Ann", 12, 0), newRecord("Zed", 11, 1)})},
                       {"OLD.EXT", join({profile(3), profile(7)})}}));
}

TEST(MigratorProgram, WithoutArgumentsShowsTheUsage) {
    ScratchDir dir;
    const auto run = runMigrator(dir.path(), {}, std::nullopt);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "Correct Usage:  MIGRATOR OLDFILE[.CHR] [NEWFILE.CHR]\n");
}

TEST(MigratorProgram, AsksOnceWhenTheProfilesAreMissing) {
    const std::string question = " Characters will be transfered without Extended Profiles.\nContinue? ";
    struct Answer {
        std::optional<std::string> input;
        int exitCode;
    };
    // The first key decides: "Yes" counts as y, and a bare newline refuses just as the end of
    // input does. In "y\n" the newline must not be taken as the answer to a second question.
    for (const Answer& a : {Answer{"y\n", 0}, Answer{"Yes", 0}, Answer{"n", 1}, Answer{"\n", 1}, Answer{std::nullopt, 1}}) {
        ScratchDir dir;
        writeFiles(dir.path(), {{"OLD.CHR", OLDCHR}});
        const auto run = runMigrator(dir.path(), {"OLD", "NEW"}, a.input);
        const std::string shown = a.input.value_or("(end of input)");
        EXPECT_EQ(run.exitCode, a.exitCode) << shown;
        // The argument was just OLD, yet the question names the file with its directory.
        EXPECT_EQ(run.out, "Cannot open " + dir.file("OLD.EXT") + question) << shown;
        // After a refusal NEW.CHR has no records; after a yes both characters are there with
        // profile -1.
        const Bytes expected = a.exitCode == 0
                                   ? join({newHeader(), newRecord("Ann", 12, -1), newRecord("Zed", 11, -1)})
                                   : Bytes{};
        EXPECT_EQ(dir.read("NEW.CHR"), expected) << shown;
        EXPECT_EQ(dir.read("OLD.CHR"), OLDCHR) << shown;
    }
}

TEST(MigratorProgram, AFailedWriteLeavesTheOldFilesInPlace) {
    ScratchDir dir;
    writeFiles(dir.path(), STANDARD);
    // Room for the new character file and one profile, not for the second.
    const auto run = runMigrator(dir.path(), {"OLD"}, std::nullopt, 1910 + 100);
    // Exactly 1 and not -1: the program saw the write fail and ended by itself instead of being
    // killed by SIGXFSZ.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Conversion stopped"), std::string::npos) << run.err;
    // The character file fitted within the limit, yet OLD.CHR is unchanged too: neither old file
    // is replaced before both new ones are complete. No temporaries remain either.
    EXPECT_TRUE(filesIn(dir.path()) == STANDARD);
}

}  // namespace
