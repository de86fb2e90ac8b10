#pragma once
// The tracker in a real terminal for the end-to-end tests: where it is, how it is
// started (no sound device, files of the test in its directory), the About box it
// opens with, passed, a character file opened through File > Open, the combat roster
// kept in and brought back from a group file, and a private copy of the tracker.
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

// F8, Enter on the first character of the file, Esc; true once the dialog is gone.
inline bool loadFirstCharacter(TmuxSession& t) {
    t.sendKeys({"F8"});
    if (!t.waitForText("Load Characters")) return false;
    t.sendKeys({"Enter", "Escape"});
    return t.waitForTextGone("Load Characters");
}

// Group > Save: `picks` are the keys that choose the characters in the Save Group box,
// then Save As `name`; true once the name box is gone.
inline bool saveGroupAs(TmuxSession& t, const std::vector<std::string>& picks, const std::string& name) {
    t.sendKeys({"M-g"});
    if (!t.waitForText("Edit...")) return false;
    t.sendKeys({"s"});
    if (!t.waitForText("Save Group")) return false;
    t.sendKeys(picks);
    t.sendKeys({"M-k"});
    if (!t.waitForText("Save Group As")) return false;
    t.sendText(name);
    t.sendKeys({"Enter"});
    return t.waitForTextGone("Save Group As");
}

// F9 answered Yes; true once `goneName` no longer shows.
inline bool clearAll(TmuxSession& t, const std::string& goneName) {
    t.sendKeys({"F9"});
    if (!t.waitForText("Clear all characters")) return false;
    t.sendKeys({"Enter"});
    return t.waitForTextGone(goneName);
}

// Group > Load of the group file `name`; true once the dialog is gone.
inline bool loadGroup(TmuxSession& t, const std::string& name) {
    t.sendKeys({"M-g"});
    if (!t.waitForText("Edit...")) return false;
    t.sendKeys({"l"});
    if (!t.waitForText("Load Group")) return false;
    t.sendText(name);
    t.sendKeys({"Enter"});
    return t.waitForTextGone("Load Group");
}

}  // namespace vorn_test
