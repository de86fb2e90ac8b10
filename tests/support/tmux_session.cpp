/*
 * Drives a program inside a detached tmux session by running one tmux command after another and
 * reading what each prints. The constructor prepares a temporary directory with configuration,
 * socket and working files, then starts the session. After that, every method goes through tmux(),
 * which adds the private socket and can turn a failing status into an exception. The waits poll
 * fresh captures of the pane, so no screen contents are kept between calls. Only height_ has to
 * follow the terminal's size, because screen() shapes its result by it.
 */
#include "support/tmux_session.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "support/child_process.h"
#include "support/eventually.h"

extern char** environ;

namespace vorn_test {
namespace {

// The environment for tmux: ours, but never pointing at an outer tmux, and UTF-8 so the
// server and capture-pane treat the screen as UTF-8.
std::vector<std::string> tmuxEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        // LC_ALL and LC_CTYPE take precedence over LANG, so either one left in would defeat the
        // UTF-8 setting appended below.
        if (v.starts_with("TMUX=") || v.starts_with("TMUX_PANE=") || v.starts_with("LC_ALL=") ||
            v.starts_with("LANG=") || v.starts_with("LC_CTYPE="))
            continue;
        env.emplace_back(v);
    }
    env.emplace_back("LANG=C.UTF-8");
    return env;
}

ProgramResult run(const std::vector<std::string>& argv) { return runProgram(argv, tmuxEnvironment()); }

bool terminfoKnown(const std::string& name) {
    // infocmp exits with 0 only when it finds a terminfo entry of that name.
    return run({"infocmp", name}).status == 0;
}

std::string hexBytes(const std::string& bytes) {
    std::string out;
    // The unsigned type matters: a signed char such as 0xe9 would be widened to ffffffe9 and no
    // longer fit the two digits.
    for (unsigned char c : bytes) {
        std::array<char, 4> h{};
        std::snprintf(h.data(), h.size(), "%02x", c);
        out += h.data();
        out += ' ';
    }
    return out;
}

// Checks done() every 20 ms until it holds (true) or timeout passes (false).
bool pollUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    return testing_support::eventually(done, timeout, std::chrono::milliseconds(20));
}

}  // namespace

TmuxSession::TmuxSession(const std::vector<std::string>& argv) : TmuxSession(argv, Options{}) {}

TmuxSession::TmuxSession(const std::vector<std::string>& argv, const Options& options)
    : height_(options.height) {
    if (argv.empty()) throw std::invalid_argument("no program to start");
    std::string tmpl = (std::filesystem::temp_directory_path() / "vorn-e2e-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary directory");
    base_ = tmpl;
    socket_ = (base_ / "tmux.sock").string();
    work_ = base_ / "work";
    std::filesystem::create_directory(work_);
    // The files have to exist before the session starts, since the program may read them at once.
    for (const auto& [name, contents] : options.files)
        std::ofstream(work_ / name, std::ios::binary) << contents;

    const std::string term = !options.term.empty() ? options.term
                             : terminfoKnown("tmux-256color") ? "tmux-256color" : "screen";
    const auto conf = base_ / "tmux.conf";
    // With the status line on, the program would get one row less than asked for. remain-on-exit
    // keeps the dead pane, from which waitForExit reads the status, and escape-time 0 passes a
    // lone Escape on without delay.
    std::ofstream(conf) << "set -g default-terminal " << term << "\n"
                        << "set -g status off\n"
                        << "set -g remain-on-exit on\n"
                        << "set -g escape-time 0\n";

    // Through env, so tmux runs the program itself rather than through a shell, with the
    // extra variables.
    std::vector<std::string> args = {"-f", conf.string(), "new-session", "-d", "-s", "vorn",
                                     "-x", std::to_string(options.width),
                                     "-y", std::to_string(options.height),
                                     "-c", work_.string(), "env"};
    args.insert(args.end(), options.env.begin(), options.env.end());
    args.insert(args.end(), argv.begin(), argv.end());
    try {
        tmux(args);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the directory must be removed
        // here.
        std::filesystem::remove_all(base_);
        throw;
    }
}

TmuxSession::~TmuxSession() {
    // Unchecked, because the server may already be gone, for instance after hangUp, and a
    // destructor must not throw for that.
    tmux({"kill-server"}, false);
    std::error_code ignored;
    std::filesystem::remove_all(base_, ignored);
}

std::string TmuxSession::tmux(std::vector<std::string> args, bool check) {
    args.insert(args.begin(), {"tmux", "-u", "-S", socket_});
    ProgramResult r = run(args);
    if (check && r.status != 0) {
        std::string command;
        for (const std::string& a : args) command += a + " ";
        throw std::runtime_error(command + "failed: " + r.output);
    }
    return r.output;
}

void TmuxSession::sendKeys(const std::vector<std::string>& keys) {
    std::vector<std::string> args = {"send-keys", "-t", "vorn"};
    args.insert(args.end(), keys.begin(), keys.end());
    tmux(args);
}

// -l stops tmux from reading the text as key names, so "Enter" is typed as five letters; -- lets
// the text begin with a dash.
void TmuxSession::sendText(const std::string& text) { tmux({"send-keys", "-t", "vorn", "-l", "--", text}); }

void TmuxSession::sendBytes(const std::string& bytes) {
    // -H takes each byte as a separate hex argument: ESC [ A is sent as 1b 5b 41.
    std::vector<std::string> args = {"send-keys", "-t", "vorn", "-H"};
    std::istringstream hex(hexBytes(bytes));
    for (std::string h; hex >> h;) args.push_back(h);
    tmux(args);
}

std::vector<std::string> TmuxSession::screen() {
    std::istringstream text(tmux({"capture-pane", "-p", "-t", "vorn"}, false));
    std::vector<std::string> lines;
    for (std::string line; static_cast<int>(lines.size()) < height_ && std::getline(text, line);) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
    }
    // Pads with empty lines, so there are exactly height_ entries even when the capture failed or
    // came back short.
    lines.resize(static_cast<std::size_t>(height_));
    return lines;
}

std::string TmuxSession::row(int n) {
    const auto lines = screen();
    return n >= 0 && n < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(n)] : "";
}

std::string TmuxSession::rowWithAttributes(int n) {
    const std::string nth = std::to_string(n);
    std::string line = tmux({"capture-pane", "-p", "-e", "-t", "vorn", "-S", nth, "-E", nth}, false);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

std::string TmuxSession::dump() {
    std::string out;
    for (const std::string& line : screen()) out += line + "\n";
    return out;
}

bool TmuxSession::waitForText(const std::string& text, std::chrono::milliseconds timeout) {
    // Rows are joined by newlines, so text that wraps from one row to the next is not found.
    return pollUntil([&] { return dump().find(text) != std::string::npos; }, timeout);
}

bool TmuxSession::waitForTextGone(const std::string& text, std::chrono::milliseconds timeout) {
    // Also true at once if the text has not appeared yet, so wait for it to show first.
    return pollUntil([&] { return dump().find(text) == std::string::npos; }, timeout);
}

bool TmuxSession::waitForScreen(const std::vector<std::string>& rows, std::chrono::milliseconds timeout) {
    return pollUntil([&] { return screen() == rows; }, timeout);
}

std::optional<int> TmuxSession::waitForExit(std::chrono::milliseconds timeout) {
    std::optional<int> status;
    pollUntil([&] {
        const std::string state =
            tmux({"display", "-p", "-t", "vorn", "#{pane_dead} #{pane_dead_status}"}, false);
        // A pane that ended with status 3 reports "1 3", and the number is read from offset 2; a
        // running one starts with 0 and keeps the poll going.
        if (state.starts_with("1 ")) status = std::atoi(state.c_str() + 2);
        return status.has_value();
    }, timeout);
    return status;
}

int TmuxSession::pid() { return std::atoi(tmux({"display", "-p", "-t", "vorn", "#{pane_pid}"}).c_str()); }

void TmuxSession::hangUp() { tmux({"kill-session", "-t", "vorn"}, false); }

void TmuxSession::resize(int width, int height) {
    tmux({"resize-window", "-t", "vorn", "-x", std::to_string(width), "-y", std::to_string(height)});
    // Reached only when tmux accepted the new size, since tmux() throws otherwise.
    height_ = height;
}

}  // namespace vorn_test
