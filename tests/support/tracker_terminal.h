#pragma once
// The tracker in a real terminal for the end-to-end tests: where it is, how it is
// started (no sound device, files of the test in its directory), the About box it
// opens with, passed, and a character file opened through File > Open.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/tmux_session.h"

namespace vorn_test {

inline std::string trackerPath() { return std::string(VORN_BIN_DIR) + "/VORN2_0B"; }

// The tracker keeps its settings beside its program file: a copy of its own in dir keeps
// a test's preferences away from every other test's. The copy's path.
inline std::string privateTracker(const std::string& dir) {
    namespace fs = std::filesystem;
    for (const char* file : {"VORN2_0B", "VORN2HLP.HLP"}) fs::copy_file(fs::path(VORN_BIN_DIR) / file, fs::path(dir) / file);
    return (fs::path(dir) / "VORN2_0B").string();
}

inline TmuxSession::Options trackerOptions(std::vector<std::pair<std::string, std::string>> files = {}) {
    TmuxSession::Options options;
    options.env = {"VORN_SOUND=none"};
    options.files = std::move(files);
    return options;
}

// Waits for the About box and answers it with Enter; true once it is gone.
inline bool passAboutBox(TmuxSession& t) {
    if (!t.waitForText("VORN Ver 2.0")) return false;
    t.sendKeys({"Enter"});
    return t.waitForTextGone("VORN Ver 2.0");
}

// File > Open...; true once the file dialog shows.
inline bool openFileDialog(TmuxSession& t) {
    t.sendKeys({"M-f"});
    if (!t.waitForText("Change Directory...")) return false;
    t.sendKeys({"o"});
    return t.waitForText("Open a File");
}

// Opens the character file `name` of the tracker's directory through the file dialog;
// true once the dialog is gone.
inline bool openCharacterFile(TmuxSession& t, const std::string& name) {
    if (!openFileDialog(t)) return false;
    t.sendText(name);
    t.sendKeys({"Enter"});
    return t.waitForTextGone("Open a File");
}

}  // namespace vorn_test
