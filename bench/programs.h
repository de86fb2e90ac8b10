#pragma once
// The real programs as the benchmarks drive them: each in a private copy of the program
// folder (fresh settings files), on a pseudo-terminal of 80x25 that the benchmark owns
// and reads. A screen counts as drawn at the last byte of the first burst of output (no
// gap longer than BURSTGAP): what comes later is the clock and the free-memory figure,
// which the tracker redraws on the second. Keys are the bytes an xterm sends.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/scratch_dir.h"
#include "timing.h"

namespace bench {

inline constexpr int REPETITIONS = 15;
inline constexpr double QUIET = 0.15;     // seconds without output before the next key
inline constexpr double BURSTGAP = 0.02;  // a longer gap ends the burst of one screen
inline constexpr double TIMEOUT = 10.0;  // seconds to wait for any one screen

namespace keys {
inline constexpr std::string_view ENTER = "\r", ESCAPE = "\x1b", BACKSPACE = "\x7f";
inline constexpr std::string_view RIGHT = "\x1bOC", F3 = "\x1bOR", F8 = "\x1b[19~";
inline constexpr std::string_view F9 = "\x1b[20~";
inline std::string alt(char c) { return std::string("\x1b") + c; }
}  // namespace keys

// Where the programs were built, or the folder VORN_BENCH_BIN names.
inline std::string binDir() {
    const char* other = std::getenv("VORN_BENCH_BIN");
    return other && *other ? other : VORN_BIN_DIR;
}

// True when every program is there; otherwise says which is not and that `bench` is skipped.
inline bool allBuilt(const char* bench, const std::vector<std::string>& programs) {
    for (const std::string& p : programs)
        if (!std::filesystem::exists(p)) {
            std::printf("%s: %s is not built; skipped\n", bench, p.c_str());
            return false;
        }
    return true;
}

// A private copy of the program folder: the programs and help files only (never a
// settings file left in the build), the sample character file, and a VORN.CFG with the
// step sounds off and Auto Recv Dice on. The programs run with it as their directory.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::string& bin) {
        namespace fs = std::filesystem;
        for (const char* name : {"VORN2_0B", "REMVORN", "MIGRATOR", "VORN2HLP.HLP", "REMHLP.HLP"})
            if (fs::exists(bin + "/" + name)) fs::copy_file(bin + "/" + name, dir_.file(name));
        for (const char* name : {"HEROES.CHR", "HEROES.EXT"})
            if (fs::exists(std::string(VORN_SOURCE_DIR) + "/examples/" + name))
                fs::copy_file(std::string(VORN_SOURCE_DIR) + "/examples/" + name, dir_.file(name));
        dir_.write("VORN.CFG", {0, 0, 2, 0});  // words 0 and 1: SOUNDFLAGS 0, PREFFLAGS Auto Recv Dice
    }
    const std::string& path() const { return dir_.path(); }
    std::string file(const std::string& name) const { return dir_.file(name); }

private:
    testing_support::ScratchDir dir_;
};

// A program on a pseudo-terminal of 80x25 (xterm-256color), no sound device.
class PtyProgram {
public:
    PtyProgram(const std::string& program, const std::string& workDir, const std::vector<std::string>& env = {}) {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
        const std::string slave = ::ptsname(master_);
        started_ = nowSeconds();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setsid();
            const int fd = ::open(slave.c_str(), O_RDWR);
            const winsize size{25, 80, 0, 0};
            ::ioctl(fd, TIOCSCTTY, 0);
            ::ioctl(fd, TIOCSWINSZ, &size);
            for (int n = 0; n < 3; ++n) ::dup2(fd, n);
            if (fd > 2) ::close(fd);
            if (::chdir(workDir.c_str()) != 0) ::_exit(127);
            ::setenv("TERM", "xterm-256color", 1);
            ::setenv("LANG", "C.UTF-8", 1);
            ::setenv("VORN_SOUND", "none", 1);
            ::unsetenv("LC_ALL");
            for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
            ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~PtyProgram() { stop(); }
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    bool running() const { return master_ >= 0 && pid_ > 0; }
    double started() const { return started_; }
    pid_t pid() const { return pid_; }

    // Ends the program (killed when it has not ended 2 s after SIGTERM); its peak resident
    // memory in KiB (0 when it was not running).
    long stop() {
        long peak = 0;
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            rusage usage{};
            pid_t ended = 0;
            for (int n = 0; n < 200 && (ended = ::wait4(pid_, &status, WNOHANG, &usage)) == 0; ++n) ::usleep(10000);
            if (ended == 0) {
                ::kill(pid_, SIGKILL);
                ended = ::wait4(pid_, &status, 0, &usage);
            }
            if (ended == pid_) peak = usage.ru_maxrss;
            pid_ = -1;
        }
        if (master_ >= 0) ::close(master_);
        master_ = -1;
        return peak;
    }

    void send(std::string_view bytes) {
        if (master_ >= 0) (void)!::write(master_, bytes.data(), bytes.size());
    }

    // Reads what is there; the time of the read when anything came. The output is kept
    // (its last 64 KiB) for seen().
    std::optional<double> readAvailable() {
        char bytes[65536];
        const ssize_t n = ::read(master_, bytes, sizeof bytes);
        if (n <= 0) return std::nullopt;
        const double at = nowSeconds();
        const std::string_view got(bytes, static_cast<std::size_t>(n));
        // A terminal answers the primary device-attributes query (no graphics listed):
        // a program that asks would otherwise wait for its time-out.
        if (got.find("\x1b[c") != std::string_view::npos || got.find("\x1b[0c") != std::string_view::npos)
            send("\x1b[?62;22c");
        output_.append(got);
        if (output_.size() > 65536) output_.erase(0, output_.size() - 65536);
        return at;
    }
    int fd() const { return master_; }

    // True when text has appeared in the output since the last forget().
    bool seen(std::string_view text) const { return output_.find(text) != std::string::npos; }
    void forget() { output_.clear(); }

private:
    int master_ = -1;
    pid_t pid_ = -1;
    double started_ = 0;
    std::string output_;
};

// Reads the programs' output until none has come from any of them for QUIET seconds (or
// TIMEOUT has passed); for each, the time of the last byte of its first burst, or nothing
// when none came (and in `first`, when given, the time of its first byte).
inline std::vector<std::optional<double>> untilQuiet(const std::vector<PtyProgram*>& programs,
                                                     std::vector<std::optional<double>>* first = nullptr) {
    std::vector<std::optional<double>> last(programs.size());
    std::vector<bool> burstOver(programs.size());
    if (first) first->assign(programs.size(), std::nullopt);
    double lastAny = nowSeconds();
    const double giveUp = lastAny + TIMEOUT;
    for (;;) {
        const double now = nowSeconds();
        const double until = std::min(lastAny + QUIET, giveUp);
        if (now >= until) return last;
        std::vector<pollfd> fds;
        for (PtyProgram* p : programs) fds.push_back({p->fd(), POLLIN, 0});
        if (::poll(fds.data(), fds.size(), static_cast<int>((until - now) * 1000) + 1) <= 0) continue;
        for (std::size_t i = 0; i < programs.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
            if (const auto at = programs[i]->readAvailable()) {
                lastAny = *at;
                if (last[i] && *at - *last[i] > BURSTGAP) burstOver[i] = true;
                if (!burstOver[i]) last[i] = *at;
                if (first && !(*first)[i]) (*first)[i] = *at;
            }
            else if (fds[i].revents & POLLHUP) return last;
        }
    }
}
inline std::optional<double> untilQuiet(PtyProgram& p) { return untilQuiet(std::vector{&p})[0]; }

// Reads the programs' output until `text` has appeared in that of `which`; false after
// `seconds`.
inline bool waitForText(const std::vector<PtyProgram*>& programs, PtyProgram& which, std::string_view text,
                        double seconds = 20) {
    const double giveUp = nowSeconds() + seconds;
    while (!which.seen(text)) {
        if (nowSeconds() >= giveUp) return false;
        std::vector<pollfd> fds;
        for (PtyProgram* p : programs) fds.push_back({p->fd(), POLLIN, 0});
        if (::poll(fds.data(), fds.size(), 50) <= 0) continue;
        for (std::size_t i = 0; i < programs.size(); ++i)
            if (fds[i].revents & POLLIN) programs[i]->readAvailable();
    }
    return true;
}

// Seconds `key` took to be answered: from writing it to the last byte of output that
// `answering` produced before the quiet (both programs' output is read meanwhile).
inline std::optional<double> keyLatency(const std::vector<PtyProgram*>& programs, PtyProgram& to,
                                        std::string_view key, std::size_t answering) {
    const double sent = nowSeconds();
    to.send(key);
    const auto last = untilQuiet(programs)[answering];
    if (!last) return std::nullopt;
    return *last - sent;
}

// Sends keys and reads the program's output until it is quiet again.
inline void settle(PtyProgram& p, std::string_view keys) {
    p.send(keys);
    untilQuiet(p);
}

// At the tracker's desktop: the sample file opened, some of its characters put in the
// fight, the Characters Acting window in front.
inline void openSampleInTracker(PtyProgram& p) {
    settle(p, keys::alt('f'));
    settle(p, "o");
    settle(p, "HEROES.CHR");
    settle(p, keys::ENTER);
    settle(p, keys::F8);
    for (int n = 0; n < 4; ++n) settle(p, keys::ENTER);
    settle(p, keys::ESCAPE);
    settle(p, keys::alt('1'));
}

// Runs a command to its end, output to /dev/null: its wall-clock seconds and peak
// resident memory (KiB), or nothing when it could not run or failed.
struct CommandRun {
    double seconds = 0;
    long peakKiB = 0;
};
inline std::optional<CommandRun> timedCommand(const std::vector<std::string>& argv, const std::string& workDir) {
    const double start = nowSeconds();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(workDir.c_str()) != 0) ::_exit(127);
        const int null = ::open("/dev/null", O_RDWR);
        for (int n = 0; n < 3; ++n) ::dup2(null, n);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const double took = nowSeconds() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return CommandRun{took, usage.ru_maxrss};
}

// CPU seconds the process has used (all its threads, to the nanosecond from schedstat)
// and its wake-ups (voluntary context switches of all its threads), from /proc.
struct CpuUse {
    double seconds = 0;
    long wakeUps = 0;
};
inline CpuUse cpuUse(pid_t pid) {
    CpuUse use;
    std::error_code ec;
    for (const auto& t : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream schedstat(t.path() / "schedstat");
        double ns = 0;
        if (schedstat >> ns) use.seconds += ns / 1e9;
        std::ifstream status(t.path() / "status");
        std::string line;
        while (std::getline(status, line))
            if (line.starts_with("voluntary_ctxt_switches:")) use.wakeUps += std::stol(line.substr(24));
    }
    return use;
}

// "what: median A unit; reference: median B unit; ratio R (n runs)" for figures that are
// not times.
inline void printFigureRatio(const char* what, const std::vector<double>& measured, const char* unit,
                             const char* baseline, const std::vector<double>& reference) {
    const double a = median(measured), b = median(reference);
    std::printf("  %s: median %.1f %s; %s: median %.1f %s; ratio %.2f (%zu and %zu runs)\n", what, a, unit,
                baseline, b, unit, b > 0 ? a / b : 0.0, measured.size(), reference.size());
}

}  // namespace bench
