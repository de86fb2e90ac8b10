#pragma once
// Runs a program in a real xterm for end-to-end tests: a private X server (Xvfb, on a
// display number it picks itself, so tests may run side by side) and in it
// `xterm -ti vt340`, 80x25, with xterm's own default resources only (an empty home and
// no resource variables, so no user settings count), in a fresh working directory.
// Keys go in through xdotool as from a keyboard. The screen's text is read from xterm's
// own screen dump (the media-copy request CSI 10 i, written to the terminal while the
// program sleeps waiting for input), its pixels from xwd. The destructor always ends
// xterm and the X server and removes the directory. Waits give up after 30 s.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/xwd_image.h"

namespace vorn_test {

class XtermSession {
public:
    struct Options {
        std::vector<std::string> env;  // extra "NAME=value" for the program
        // Files written into the working directory before the program starts.
        std::vector<std::pair<std::string, std::string>> files;  // name, contents
        // Written to the terminal before the program starts (settings of the user's own).
        std::string sendBefore;
        // Sent to the terminal once the program has ended; its answer, up to and
        // including the reply to the device-attributes query (ESC [ c) that follows it,
        // is kept for answerAfterExit.
        std::string queryAfterExit;
    };

    // Starts argv[0] (a path) with the other elements as its arguments. Throws
    // std::runtime_error when the X server or xterm cannot be started.
    XtermSession(const std::vector<std::string>& argv, const Options& options);
    ~XtermSession();
    XtermSession(const XtermSession&) = delete;
    XtermSession& operator=(const XtermSession&) = delete;

    // The program's working directory.
    const std::filesystem::path& dir() const { return work_; }

    // Keys by X key name, combined with "+" ("alt+f", "Return", "Escape", "F8").
    void key(const std::string& keys);
    // Literal text, typed character by character (UTF-8).
    void type(const std::string& text);

    // The visible lines, UTF-8, trailing blanks removed; empty when xterm gave none.
    std::vector<std::string> screen();
    // The whole screen as one string of lines, for failure messages.
    std::string dump();
    bool waitForText(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(30));
    bool waitForTextGone(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(30));

    // Dumps the window with xwd into file (kept) and reads it back.
    XwdImage screenshot(const std::filesystem::path& file);

    // The program's process id; -1 when it did not start in time.
    int pid();
    // Waits for the program to end and returns its exit status; nothing after timeout.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    // The terminal's answer to Options::queryAfterExit; nothing when none came in time.
    std::optional<std::string> answerAfterExit(std::chrono::milliseconds timeout = std::chrono::seconds(30));

private:
    std::vector<std::string> xEnvironment() const;
    // Runs an X client on the session's display; throws when it fails.
    std::string xClient(const std::vector<std::string>& argv) const;
    // A note the shell around the program leaves in notes_ (its terminal, its process
    // id, its exit status, the answer), once it is there.
    std::optional<std::string> note(const std::string& name) const;
    bool waitForNote(const std::string& name, std::chrono::milliseconds timeout);
    // True while the program sleeps waiting for input, so a request written to its
    // terminal cannot fall inside what it is writing.
    bool programIdle() const;
    // The screen's lines, or nothing when it cannot be read now.
    std::optional<std::vector<std::string>> tryScreen();
    // Whether a line of the screen holds text; nothing when it cannot be read now.
    std::optional<bool> shows(const std::string& text);

    std::filesystem::path base_;   // holds everything below
    std::filesystem::path work_;   // the program's working directory
    std::filesystem::path notes_;  // what the shell around the program leaves
    std::filesystem::path dumps_;  // xterm's working directory, where its screen dumps go
    std::string display_;          // ":N"
    std::string tty_;              // the program's terminal device
    std::string window_;           // xterm's window id
    pid_t server_ = -1;
    pid_t xterm_ = -1;
};

}  // namespace vorn_test
