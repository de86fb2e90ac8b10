// The layering of the sources, read from their #include lines: pure logic includes no
// view or terminal header, platform/ includes no subsystem, what both windowed programs
// share includes nothing of the tracker, the remote's core includes no view header, and no
// program includes another's folders (but the web front end the remote's core).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "layering/include_rules.h"
#include "support/scratch_dir.h"

namespace {

// Joins the violations one to a line, so a failed check lists them all; an empty result gives an
// empty string.
std::string report(const std::vector<layering::Violation>& found) {
    std::string s;
    for (const auto& v : found) s += v.text() + "\n";
    return s;
}

// VORN_SOURCE_DIR has to be the root that holds the program folders, because checkTree skips a
// folder it doesn't find there.
TEST(Layering, TheSourceTreeKeepsItsLayers) {
    const auto found = layering::checkTree(VORN_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << report(found);
}

// A tree with one file that includes one header, besides headers for the includes to name.
struct PlantedInclude {
    const char* file;
    // The quotes or angle brackets are part of the string, since it is written into the planted
    // file unchanged.
    const char* include;  // as written after #include
    // True means exactly one violation, so a row's include may break only one rule.
    bool violates;
};

// Rows come largely in pairs on either side of an exception: common/ui/colorgroups.cpp may include
// charfiles/beep.h but not charfiles/charfile.h. The row with "../tracker/state.h" tests the
// lookup beside the including file: from common/ it normalizes to tracker/state.h, which the rule
// for common/ forbids.
const PlantedInclude planted[] = {
    {"tracker/rosters.cpp", "\"platform/tv/view.h\"", true},
    {"tracker/ui/testapp.cpp", "\"platform/tv/view.h\"", false},
    {"tracker/main.cpp", "\"platform/tv/view.h\"", false},
    {"charfiles/charfile.cpp", "\"charfiles/ui/statusbox.h\"", true},
    {"migrate/main.cpp", "\"platform/tv/view.h\"", true},
    {"link/protocol.cpp", "\"platform/tv/view.h\"", true},
    {"link/ui/chatwindow.cpp", "\"platform/tv/view.h\"", false},
    {"link/async.cpp", "\"tracker/state.h\"", true},
    {"dice/ui/dicewininterior.cpp", "\"tracker/state.h\"", true},
    {"common/broadcasts.h", "\"../tracker/state.h\"", true},
    {"common/players.cpp", "\"platform/tv/view.h\"", true},
    {"common/ui/colorgroups.cpp", "\"platform/tv/view.h\"", false},
    {"common/ui/colorgroups.cpp", "\"tracker/state.h\"", true},
    {"common/ui/colorgroups.cpp", "\"charfiles/beep.h\"", false},
    {"common/ui/colorgroups.cpp", "\"charfiles/charfile.h\"", true},
    {"remote/remoteapp.cpp", "\"charfiles/beep.h\"", false},
    {"remote/remoteapp.cpp", "\"charfiles/charfile.h\"", true},
    {"remote/ui/remotewindow.cpp", "\"tracker/state.h\"", true},
    {"remote/core.cpp", "\"platform/tv/view.h\"", true},
    {"remote/core.h", "\"remote/ui/testapp.h\"", true},
    {"remote/core.h", "\"dice/ui/displaykeyreader.h\"", true},
    {"remote/core.h", "\"link/protocol.h\"", false},
    {"remote/main.cpp", "\"platform/tv/terminal_display.h\"", false},
    {"tracker/ui/testapp.cpp", "\"remote/commands.h\"", true},
    {"charfiles/ui/statusbox.cpp", "\"remote/ui/chatwindow.h\"", true},
    {"tracker/main.cpp", "\"migrate/migrator.h\"", true},
    {"remote/ui/testapp.cpp", "\"migrate/migrator.h\"", true},
    {"remote/core.cpp", "\"web/session.h\"", true},
    {"migrate/migrator.cpp", "\"remote/core.h\"", true},
    {"migrate/migrator.cpp", "\"charfiles/extfile.h\"", false},
    {"web/session.cpp", "\"remote/core.h\"", false},
    {"web/session.cpp", "\"tracker/state.h\"", true},
    {"web/session.cpp", "\"migrate/migrator.h\"", true},
    {"web/session.cpp", "\"remote/ui/testapp.h\"", true},
    {"web/session.cpp", "\"platform/tv/view.h\"", true},
    {"web/session.cpp", "\"platform/tv/cp437.h\"", false},
    {"platform/wakeup/wakeup.cpp", "\"platform/tv/view.h\"", true},
    {"platform/bgi/canvas.cpp", "\"tracker/state.h\"", true},
    {"platform/tv/program.cpp", "\"common/broadcasts.h\"", true},
    {"platform/uart/uart.cpp", "<ncurses.h>", true},
    {"platform/uart/uart.cpp", "<termios.h>", false},
    {"platform/tv/terminal_display.cpp", "<ncurses.h>", false},
};

TEST(Layering, AnIncludeAcrossTheLayersIsReportedWithItsFileAndLine) {
    for (const PlantedInclude& c : planted) {
        SCOPED_TRACE(std::string(c.file) + " includes " + c.include);
        // Each row plants its own tree; a file left from an earlier row would be checked again and
        // add to the count.
        testing_support::ScratchDir dir;
        const std::filesystem::path root = dir.path();
        // These headers include nothing, so they add no violations themselves. A header that isn't
        // planted, such as migrate/migrator.h, is matched by its path as written.
        for (const char* header : {"platform/tv/view.h", "tracker/state.h", "charfiles/beep.h",
                                   "charfiles/charfile.h", "charfiles/ui/statusbox.h", "common/broadcasts.h"}) {
            std::filesystem::create_directories((root / header).parent_path());
            std::ofstream(root / header) << "#pragma once\n";
        }
        std::filesystem::create_directories((root / c.file).parent_path());
        std::ofstream(root / c.file) << "// planted\n\n#include " << c.include << "\n";

        const auto found = layering::checkTree(root);
        if (!c.violates) {
            EXPECT_TRUE(found.empty()) << report(found);
            continue;
        }
        // A wrong count ends the whole test here, before found[0] could be read from an empty
        // vector.
        ASSERT_EQ(found.size(), 1u) << report(found);
        EXPECT_EQ(found[0].file, c.file);
        EXPECT_EQ(found[0].line, 3);
        // rfind with position 0 matches only at the start, so 0 means the text begins with, for
        // example, "link/async.cpp:3: includes ".
        EXPECT_EQ(found[0].text().rfind(std::string(c.file) + ":3: includes ", 0), 0u) << found[0].text();
    }
}

}  // namespace
