/*
 * Starts a node child with its standard input and output on two pipes, then trades one line of
 * JSON for another over them. The constructor returns only after the child's first line reports
 * ok; from then on a call sends a command and blocks until its answer, a failure or the time
 * limit. Failures of a command come back as an answer with ok false, while a failed start throws.
 */
#pragma once
// Chromium for the end-to-end test, driven by driver.mjs (one JSON command a line), ended
// when the object goes.
#include <poll.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/child_wait.h"

extern char** environ;

namespace vorn_test {

// What a command answered: ok, and the value or the error.
struct BrowserAnswer {
    bool ok = false;
    nlohmann::json value;
    std::string error;
    explicit operator bool() const { return ok; }
};

class Browser {
public:
    Browser() {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipes");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string script = std::string(VORN_SOURCE_DIR) + "/tests/web/browser/driver.mjs";
        const char* argv[] = {"node", script.c_str(), nullptr};
        const int failed = posix_spawnp(&pid_, "node", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The child now holds the only write end of the answer pipe, so its exit shows up as end
        // of file in readAnswer instead of a wait for the full limit.
        close(in[0]);
        close(out[1]);
        to_ = in[1];
        from_ = out[0];
        if (failed != 0) throw std::runtime_error("node cannot be started");
        const BrowserAnswer ready = readAnswer(std::chrono::seconds(60));
        if (!ready) throw std::runtime_error("the browser did not start: " + ready.error);
    }
    // The answer pipe stays open until after the wait, so the child can still write while it shuts
    // down.
    ~Browser() {
        const std::string quit = "{\"do\":\"quit\"}\n";
        [[maybe_unused]] const auto written = write(to_, quit.data(), quit.size());
        close(to_);
        testing_support::waitForChild(pid_, std::chrono::seconds(10));
        close(from_);
    }
    // A copy would close the same descriptors and wait for the same child a second time.
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    BrowserAnswer operator()(nlohmann::json command) {
        // dump() escapes line breaks inside strings, so the added newline is the only one and
        // marks the end of the command.
        const std::string line = command.dump() + "\n";
        if (write(to_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return {false, {}, "write failed"};
        return readAnswer(std::chrono::seconds(60));
    }

private:
    BrowserAnswer readAnswer(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const auto newline = buffer_.find('\n');
            if (newline != std::string::npos) {
                const std::string line = buffer_.substr(0, newline);
                // Bytes after the newline stay in buffer_ for the next call, as a read may end in
                // the middle of a later line.
                buffer_.erase(0, newline + 1);
                // With exceptions turned off, bad JSON gives a discarded value, which is not an
                // object and so becomes an error answer.
                const auto answer = nlohmann::json::parse(line, nullptr, false);
                if (!answer.is_object()) return {false, {}, "not an answer: " + line};
                return {answer.value("ok", false), answer.value("value", nlohmann::json()), answer.value("error", "")};
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return {false, {}, "no answer in time"};
            pollfd p{from_, POLLIN, 0};
            // A timeout or an interrupted poll goes round again, where the fixed deadline decides
            // whether to give up.
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char chunk[4096];
            const ssize_t n = read(from_, chunk, sizeof chunk);
            if (n <= 0) return {false, {}, "the driver ended"};
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    pid_t pid_ = 0;
    int to_ = -1;
    int from_ = -1;
    std::string buffer_;
};

}  // namespace vorn_test
