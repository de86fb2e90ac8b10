#pragma once
// Reading figures off a program's screen in the end-to-end tests.
#include <cctype>
#include <chrono>
#include <string>
#include <thread>

#include "support/tmux_session.h"

namespace vorn_test {

// The text after label on the screen, up to the next blank ("?" when label is not shown).
inline std::string shownAfter(TmuxSession& t, const std::string& label) {
    for (const std::string& row : t.screen()) {
        const auto at = row.find(label);
        if (at == std::string::npos) continue;
        const auto from = at + label.size();
        return row.substr(from, row.find(' ', from) - from);
    }
    return "?";
}

// Polls until a number follows label on the screen; false after 5 s.
inline bool waitForNumberAfter(TmuxSession& t, const std::string& label) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string shown = shownAfter(t, label);
        if (!shown.empty() && std::isdigit(static_cast<unsigned char>(shown[0]))) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

}  // namespace vorn_test
