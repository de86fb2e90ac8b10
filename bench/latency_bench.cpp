// Start-up and keystroke latency of the tracker in a terminal, against a small reference
// ncurses program drawing a comparable 80x25 screen, in the same run. Each program runs
// on a pseudo-terminal this benchmark drives itself: start-up is the time from starting
// it to the last byte of its first screen, a keystroke's latency the time from writing
// the key to the last byte of the redraw it causes (a screen counts as complete when the
// output has been quiet for a while, which is not counted). Medians and ratios are
// printed, never judged.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/scratch_dir.h"
#include "timing.h"

namespace {

constexpr int RUNS = 7;
constexpr int KEYS_PER_RUN = 10;
constexpr double QUIET = 0.15;    // seconds without output that end a screen
constexpr double TIMEOUT = 10.0;  // seconds to wait for any one screen

// A program on a pseudo-terminal of 80x25.
class PtyProgram {
public:
    PtyProgram(const std::string& path, const std::string& workDir) {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
        const std::string slave = ::ptsname(master_);
        const winsize size{25, 80, 0, 0};
        started_ = bench::nowSeconds();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setsid();
            const int fd = ::open(slave.c_str(), O_RDWR);
            ::ioctl(fd, TIOCSCTTY, 0);
            ::ioctl(fd, TIOCSWINSZ, &size);
            for (int n = 0; n < 3; ++n) ::dup2(fd, n);
            if (fd > 2) ::close(fd);
            if (::chdir(workDir.c_str()) != 0) ::_exit(127);
            ::setenv("TERM", "xterm-256color", 1);
            ::setenv("LANG", "C.UTF-8", 1);
            ::unsetenv("LC_ALL");
            ::execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~PtyProgram() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        if (master_ >= 0) ::close(master_);
    }
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    bool running() const { return master_ >= 0 && pid_ > 0; }
    double started() const { return started_; }

    // Reads output until it has been quiet for QUIET seconds; the time of its last byte,
    // or nothing when none came before TIMEOUT (or the program ended).
    std::optional<double> lastByteOfScreen() {
        std::optional<double> last;
        const double giveUp = bench::nowSeconds() + TIMEOUT;
        for (;;) {
            const double now = bench::nowSeconds();
            const double until = last ? *last + QUIET : giveUp;
            if (now >= until) return last;
            pollfd p{master_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>((until - now) * 1000) + 1) <= 0) continue;
            char bytes[65536];
            const ssize_t n = ::read(master_, bytes, sizeof bytes);
            if (n <= 0) return last;
            last = bench::nowSeconds();
            answerQueries(std::string_view(bytes, static_cast<std::size_t>(n)));
        }
    }

    void send(std::string_view keys) { (void)!::write(master_, keys.data(), keys.size()); }

private:
    // A terminal answers the primary device-attributes query; without an answer a program
    // that asks would wait for its time-out. The answer lists no graphics.
    void answerQueries(std::string_view output) {
        if (output.find("\x1b[c") != std::string_view::npos || output.find("\x1b[0c") != std::string_view::npos)
            send("\x1b[?62;22c");
    }

    int master_ = -1;
    pid_t pid_ = -1;
    double started_ = 0;
};

struct Figures {
    std::vector<double> startUp, keystroke;
    std::vector<std::string> notes;
};

// Starts the program RUNS times; in each run, times its first screen, sends the setup
// keys, then times KEYS_PER_RUN keys taken in turn from keys.
Figures measure(const std::string& program, const std::string& setup, const std::vector<std::string>& keys) {
    Figures f;
    for (int run = 0; run < RUNS; ++run) {
        testing_support::ScratchDir work;
        PtyProgram p(program, work.path());
        if (!p.running()) {
            f.notes.push_back("cannot start " + program + " on a pseudo-terminal");
            break;
        }
        const auto first = p.lastByteOfScreen();
        if (!first) {
            f.notes.push_back("run " + std::to_string(run + 1) + ": no first screen");
            continue;
        }
        f.startUp.push_back(*first - p.started());
        if (!setup.empty()) {
            p.send(setup);
            p.lastByteOfScreen();
        }
        for (int k = 0; k < KEYS_PER_RUN; ++k) {
            const double sent = bench::nowSeconds();
            p.send(keys[static_cast<std::size_t>(k) % keys.size()]);
            const auto redrawn = p.lastByteOfScreen();
            if (!redrawn) {
                f.notes.push_back("run " + std::to_string(run + 1) + ": a key drew nothing");
                break;
            }
            f.keystroke.push_back(*redrawn - sent);
        }
    }
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string tracker = argc > 1 ? argv[1] : VORN_BIN_DIR "/VORN2_0B";
    const std::string reference = argc > 2 ? argv[2] : VORN_REFERENCE_SCREEN;
    for (const std::string& p : {tracker, reference})
        if (!std::filesystem::exists(p)) {
            std::printf("latency: %s is not built; skipped\n", p.c_str());
            return 0;
        }
    // Enter closes the About box; Alt+2 and Alt+1 bring two list windows to the front in
    // turn (no step sound holds the redraw back). Any key redraws the reference.
    const Figures vorn = measure(tracker, "\r", {"\x1b" "2", "\x1b" "1"});
    const Figures ref = measure(reference, "", {"\x1b" "2", "\x1b" "1"});
    std::printf("latency on a pseudo-terminal (80x25, xterm-256color), %d starts, %d keys each\n", RUNS,
                KEYS_PER_RUN);
    bench::printRatio("VORN2_0B start-up", vorn.startUp, "reference", ref.startUp);
    bench::printRatio("VORN2_0B keystroke", vorn.keystroke, "reference", ref.keystroke);
    for (const auto* notes : {&vorn.notes, &ref.notes})
        for (const std::string& n : *notes) std::printf("  note: %s\n", n.c_str());
    return 0;
}
