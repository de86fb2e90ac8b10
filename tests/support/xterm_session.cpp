/*
 * Starts a private Xvfb, learns its display number through a pipe, then starts xterm on it with a
 * shell script wrapped around the program. The script and the session talk only through small
 * files in notes_, so waiting for the terminal, the process id, the exit status or the answer
 * means polling for a file. Screen reads all pass through tryScreen, which makes one attempt and
 * gives nothing when the moment is wrong; screen and the text waits repeat it. Keys, pointer moves
 * and screenshots are separate X clients run on the same display.
 */
#include "support/xterm_session.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "support/child_process.h"
#include "support/eventually.h"

namespace vorn_test {
namespace {

constexpr auto kStartTimeout = std::chrono::seconds(30);
constexpr auto kPollInterval = std::chrono::milliseconds(50);

// The shell around the program. $1: the notes folder; $2: what to write to the terminal
// before the program; $3: what to ask it once the program has ended; the rest: the
// program. Each note appears whole (written aside, then renamed).
constexpr std::string_view kWrapper = R"(notes=$1 before=$2 query=$3
shift 3
note() { printf '%s' "$2" >"$notes/$1.part" && mv "$notes/$1.part" "$notes/$1"; }
printf '%s' "$before"
note terminal "$(tty) $WINDOWID"
sh -c 'echo $$ >"$0/pid.part" && mv "$0/pid.part" "$0/pid" && exec "$@"' "$notes" "$@"
note status $?
if [ -n "$query" ]; then
  stty raw -echo min 0 time 50
  printf '%s\033[c' "$query"
  answer=
  while b=$(dd bs=1 count=1 2>/dev/null) && [ -n "$b" ]; do
    answer=$answer$b
    [ "$b" = c ] && break
  done
  stty sane
  note answer "$answer"
fi
)";

// A file that cannot be opened reads as an empty string, which programIdle relies on when the
// process has already gone.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads the display number Xvfb writes to fd 3 once it is ready for clients.
std::string displayFrom(int fd) {
    std::string number;
    const auto end = std::chrono::steady_clock::now() + kStartTimeout;
    // The number may arrive in pieces, so only the newline ends it: "1" and then "2\n" give ":12".
    // A timeout, a failed poll or the pipe's end gives an empty string instead.
    while (number.empty() || number.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
        std::array<char, 16> buf{};
        const ssize_t n = read(fd, buf.data(), buf.size());
        if (n <= 0) return {};
        number.append(buf.data(), static_cast<std::size_t>(n));
    }
    number.pop_back();
    return ":" + number;
}

// The characters of one line of xterm's XHTML dump: tags dropped, entities decoded
// (only the characters that mark up XML come as entities; the rest is UTF-8), and the
// no-break spaces it writes for blanks made plain spaces again.
std::string lineText(std::string_view html) {
    constexpr std::array<std::pair<std::string_view, char>, 6> kEntities = {
        {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}, {"\xC2\xA0", ' '}}};
    std::string out;
    for (std::size_t i = 0; i < html.size();) {
        if (html[i] == '<') {
            const std::size_t close = html.find('>', i);
            // A tag without its closing bracket swallows the rest of the line.
            i = close == std::string_view::npos ? html.size() : close + 1;
            continue;
        }
        char ch = html[i];
        std::size_t used = 1;
        // In "a&lt;b" the second step matches "&lt;", puts out '<' and moves on 4 bytes. A byte
        // that starts none of the names is copied alone, so other UTF-8 characters starting with
        // C2 come through unchanged.
        if (ch == '&' || ch == '\xC2')
            for (const auto& [name, decoded] : kEntities)
                if (html.substr(i).starts_with(name)) ch = decoded, used = name.size();
        out.push_back(ch);
        i += used;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The screen's lines in an XHTML screen dump: the lines of its <pre> element.
std::vector<std::string> screenOfDump(const std::string& html) {
    // The piece cut out still begins with the "<pre>" tag itself, which lineText drops from the
    // first line.
    const std::size_t start = html.find("<pre>");
    const std::size_t end = html.find("</pre>", start);
    if (start == std::string::npos || end == std::string::npos) return {};
    std::vector<std::string> lines;
    std::istringstream body(html.substr(start, end - start));
    for (std::string line; std::getline(body, line);) lines.push_back(lineText(line));
    return lines;
}

}  // namespace

XtermSession::XtermSession(const std::vector<std::string>& argv, const Options& options) {
    if (argv.empty()) throw std::invalid_argument("no program to start");
    std::string tmpl = (std::filesystem::temp_directory_path() / "vorn-xterm-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in tmpl, so base_ can be set only afterwards.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary directory");
    base_ = tmpl;
    work_ = base_ / "work";
    notes_ = base_ / "notes";
    dumps_ = base_ / "dumps";
    for (const auto& d : {work_, notes_, dumps_, base_ / "home"}) std::filesystem::create_directory(d);
    for (const auto& [name, contents] : options.files) std::ofstream(work_ / name, std::ios::binary) << contents;
    std::ofstream(base_ / "wrapper.sh") << kWrapper;

    // A constructor that throws gets no destructor call, so the catch block below has to do the
    // same cleaning up.
    try {
        std::array<int, 2> ready{};
        // Close-on-exec keeps the pipe's ends from leaking into the other programs started later;
        // Xvfb gets its end through passFd.
        if (pipe2(ready.data(), O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        try {
            server_ = startProgram({"Xvfb", "-displayfd", "3", "-screen", "0", "640x480x24", "-nolisten", "tcp"},
                                   {"PATH=/usr/bin:/bin"}, {.dir = {}, .log = base_ / "xvfb.log", .passFd = ready[1]});
        } catch (...) {
            close(ready[0]);
            close(ready[1]);
            throw;
        }
        // Our copy of the writing end must go before the read: while it is open, an Xvfb that dies
        // early would not show as the pipe's end, and the wait would last the full 30 s.
        close(ready[1]);
        display_ = displayFrom(ready[0]);
        close(ready[0]);
        if (display_.empty()) throw std::runtime_error("Xvfb did not start:\n" + readFile(base_ / "xvfb.log"));

        // xterm takes everything after -e as the command, so its own options come first. The
        // script's three arguments follow, then the program behind "env -C", which moves it into
        // work_ while xterm itself stays in dumps_.
        std::vector<std::string> command = {"xterm", "-ti", "vt340", "-geometry", "80x25", "-e", "/bin/sh",
                                            (base_ / "wrapper.sh").string(), notes_.string(), options.sendBefore,
                                            options.queryAfterExit,
                                            "env", "-C", work_.string()};
        // env reads NAME=value words as settings only until the first other word, so they must
        // stand before the program's path.
        command.insert(command.end(), options.env.begin(), options.env.end());
        command.insert(command.end(), argv.begin(), argv.end());
        xterm_ = startProgram(command, xEnvironment(), {.dir = dumps_, .log = base_ / "xterm.log", .passFd = -1});
        // The script writes this note after sendBefore and before it starts the program, so once
        // it is there the terminal's name is known and the user's settings have been sent.
        if (!waitForNote("terminal", kStartTimeout))
            throw std::runtime_error("xterm did not start:\n" + readFile(base_ / "xterm.log"));
        // The note holds two words, such as "/dev/pts/3 4194318": the terminal device and the
        // window id.
        std::istringstream(*note("terminal")) >> tty_ >> window_;
        // Without a window manager the keyboard goes to the window under the pointer.
        xClient({"xdotool", "mousemove", "--window", window_, "10", "10"});
    } catch (...) {
        stopProgram(xterm_);
        stopProgram(server_);
        std::filesystem::remove_all(base_);
        throw;
    }
}

// xterm goes before the server it is a client of. The removal takes an error code because a
// destructor must not throw.
XtermSession::~XtermSession() {
    stopProgram(xterm_);
    stopProgram(server_);
    std::error_code ignored;
    std::filesystem::remove_all(base_, ignored);
}

std::vector<std::string> XtermSession::xEnvironment() const {
    return {"PATH=/usr/bin:/bin", "HOME=" + (base_ / "home").string(), "DISPLAY=" + display_, "LANG=C.UTF-8"};
}

std::string XtermSession::xClient(const std::vector<std::string>& argv) const {
    const ProgramResult r = runProgram(argv, xEnvironment());
    if (r.status != 0) throw std::runtime_error(argv[0] + " failed: " + r.output);
    return r.output;
}

void XtermSession::key(const std::string& keys) { xClient({"xdotool", "key", keys}); }

// The "--" ends xdotool's options, so text such as "-5" is typed and not read as an option.
void XtermSession::type(const std::string& text) { xClient({"xdotool", "type", "--", text}); }

// Since a note is renamed into place when complete, its existence is enough to read it whole. An
// empty note still counts as present.
std::optional<std::string> XtermSession::note(const std::string& name) const {
    if (!std::filesystem::exists(notes_ / name)) return std::nullopt;
    return readFile(notes_ / name);
}

bool XtermSession::waitForNote(const std::string& name, std::chrono::milliseconds timeout) {
    return testing_support::eventually([&] { return note(name).has_value(); }, timeout, kPollInterval);
}

// The inner shell notes its own id and then execs env, which execs the program, so the id stays
// the same throughout.
int XtermSession::pid() {
    if (!waitForNote("pid", kStartTimeout)) return -1;
    return std::atoi(note("pid")->c_str());
}

bool XtermSession::programIdle() const {
    const auto pid = note("pid");
    if (!pid) return false;
    // Where the program's main thread sleeps in the kernel: in poll() while it waits for
    // input. A kernel that does not tell ("0") leaves only whether it sleeps at all.
    const std::string proc = "/proc/" + std::to_string(std::atoi(pid->c_str()));
    // The file names a kernel function, for example poll_schedule_timeout, which the last line
    // here finds by "poll".
    const std::string wchan = readFile(proc + "/wchan");
    if (wchan.empty() || wchan == "0") {
        const std::string stat = readFile(proc + "/stat");
        // The last parenthesis is searched for because the name may hold one itself: in "12 (a)b)
        // S 1" the state is still found as S.
        const std::size_t name = stat.rfind(')');  // the state follows the name in parentheses
        return name != std::string::npos && stat.compare(name, 3, ") S") == 0;
    }
    return wchan.find("poll") != std::string::npos || wchan.find("select") != std::string::npos;
}

std::optional<std::vector<std::string>> XtermSession::tryScreen() {
    if (!programIdle()) return std::nullopt;
    // Old dumps are removed before the request, so a file found afterwards can only be the answer
    // to it.
    for (const auto& old : std::filesystem::directory_iterator(dumps_)) std::filesystem::remove(old.path());
    // Writing to the program's terminal device reaches xterm like the program's own output.
    // O_NOCTTY keeps it from becoming the test's controlling terminal.
    const int fd = open(tty_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    constexpr std::string_view kDumpRequest = "\x1b[10i";
    const bool sent = write(fd, kDumpRequest.data(), kDumpRequest.size()) == static_cast<ssize_t>(kDumpRequest.size());
    close(fd);
    if (!sent) return std::nullopt;
    std::string html;
    const bool written = testing_support::eventually(
        [&] {
            for (const auto& f : std::filesystem::directory_iterator(dumps_)) {
                html = readFile(f.path());
                // The file may be seen while xterm is still writing it; the closing tag shows that
                // it is complete.
                if (html.find("</html>") != std::string::npos) return true;
            }
            return false;
        },
        std::chrono::seconds(5), std::chrono::milliseconds(10));
    if (!written) return std::nullopt;
    return screenOfDump(html);
}

// One attempt may itself take up to 5 s waiting for the dump.
std::vector<std::string> XtermSession::screen() {
    std::optional<std::vector<std::string>> lines;
    testing_support::eventually([&] { return (lines = tryScreen()).has_value(); }, kStartTimeout, kPollInterval);
    return lines.value_or(std::vector<std::string>{});
}

std::string XtermSession::dump() {
    std::string out;
    for (const std::string& line : screen()) out += line + "\n";
    return out;
}

bool XtermSession::waitForText(const std::string& text, std::chrono::milliseconds timeout) {
    // An unreadable screen gives nothing, which equals neither true nor false, so the wait goes
    // on.
    return testing_support::eventually([&] { return shows(text) == true; }, timeout, kPollInterval);
}

bool XtermSession::waitForTextGone(const std::string& text, std::chrono::milliseconds timeout) {
    // Comparing with false keeps a failed read from passing for text that has gone.
    return testing_support::eventually([&] { return shows(text) == false; }, timeout, kPollInterval);
}

// Lines are searched one at a time, so text that wraps onto the next line is not found.
std::optional<bool> XtermSession::shows(const std::string& text) {
    const auto lines = tryScreen();
    if (!lines) return std::nullopt;
    for (const std::string& line : *lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

XwdImage XtermSession::screenshot(const std::filesystem::path& file) {
    xClient({"xwd", "-id", window_, "-silent", "-out", file.string()});
    return readXwd(file);
}

// The status is the shell's $?, so a program ended by a signal gives 128 plus its number, 143 for
// SIGTERM.
std::optional<int> XtermSession::waitForExit(std::chrono::milliseconds timeout) {
    if (!waitForNote("status", timeout)) return std::nullopt;
    return std::atoi(note("status")->c_str());
}

// The script writes this note only for a non-empty queryAfterExit; without one the whole timeout
// passes.
std::optional<std::string> XtermSession::answerAfterExit(std::chrono::milliseconds timeout) {
    if (!waitForNote("answer", timeout)) return std::nullopt;
    return note("answer");
}

}  // namespace vorn_test
