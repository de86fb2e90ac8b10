#pragma once
// Runs a program in a real terminal for end-to-end tests: a detached tmux session on a
// server of its own (its socket lives in the session's temporary directory, so the
// user's tmux is never touched), 80x25 by default, in a fresh working directory. The
// destructor always kills the server and removes the directory, also when the test
// failed. The waits return as soon as what they wait for is there; their limits are
// generous for a slow machine or a sanitizer build.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vorn_test {

class TmuxSession {
public:
    struct Options {
        int width = 80;
        int height = 25;
        std::string term;               // empty: tmux-256color where known, else screen
        std::vector<std::string> env;   // extra "NAME=value" for the program
        // Files written into the working directory before the program starts.
        std::vector<std::pair<std::string, std::string>> files;  // name, contents
    };

    // Starts argv[0] (a path) with the other elements as its arguments. Throws
    // std::runtime_error when tmux cannot start it.
    explicit TmuxSession(const std::vector<std::string>& argv);
    TmuxSession(const std::vector<std::string>& argv, const Options& options);
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // The program's working directory.
    const std::filesystem::path& dir() const { return work_; }

    // Keys by tmux name ("F1", "S-F1", "C-F3", "M-a", "Enter", "Escape", "BSpace", "a").
    void sendKeys(const std::vector<std::string>& keys);
    // Literal text, typed character by character (UTF-8).
    void sendText(const std::string& text);
    // Raw bytes as the terminal would send them (escape sequences, mouse reports).
    void sendBytes(const std::string& bytes);

    // Polls the screen until text (UTF-8) appears anywhere on it; false after timeout.
    bool waitForText(const std::string& text,
                     std::chrono::milliseconds timeout = std::chrono::seconds(30));
    // Polls until text is no longer on the screen; false after timeout.
    bool waitForTextGone(const std::string& text,
                         std::chrono::milliseconds timeout = std::chrono::seconds(30));

    // Polls until the screen is exactly rows (as screen() gives them); false after timeout.
    bool waitForScreen(const std::vector<std::string>& rows,
                       std::chrono::milliseconds timeout = std::chrono::seconds(30));

    // The visible lines (height of them), UTF-8, trailing blanks removed.
    std::vector<std::string> screen();
    std::string row(int n);
    // Row n with its colours and attributes as the escape sequences tmux reports.
    std::string rowWithAttributes(int n);
    // The whole screen as one string of lines, for failure messages.
    std::string dump();

    // Waits for the program to end and returns its exit status; nothing after timeout.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(30));

    void resize(int width, int height);
    // The process id of the program (tmux runs it through env, which execs it).
    int pid();
    // Closes the terminal under the program, as when its window is closed.
    void hangUp();

private:
    std::string tmux(std::vector<std::string> args, bool check = true);

    std::string socket_;          // the tmux server's socket, inside base_
    std::filesystem::path base_;  // holds the tmux configuration and work_
    std::filesystem::path work_;
    int height_;
};

}  // namespace vorn_test
