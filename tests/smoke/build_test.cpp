// The three programs exist where the README says they are, `make run` plays in a copy of
// the samples and builds nothing but the programs, the build's jobs fit the machine, and
// every test case lists under a name that is the same on every run.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

#include "support/scratch_dir.h"

TEST(Build, ProgramsAreBuilt) {
    for (const char* name : {"VORN2_0B", "REMVORN", "MIGRATOR"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VORN_BIN_DIR) / name)) << name;
}

TEST(Build, RunPlaysInACopyOfTheSamplesMadeWhenMissing) {
    if (std::system("command -v make >/dev/null 2>&1") != 0) GTEST_SKIP() << "no make";
    testing_support::ScratchDir build;
    const std::string playDir = "make -s -C '" + std::string(VORN_SOURCE_DIR) + "' play-dir BUILD='" + build.path() + "'";
    const std::filesystem::path copy = std::filesystem::path(build.path()) / "play" / "HEROES.CHR";
    const std::filesystem::path sample = std::filesystem::path(VORN_SOURCE_DIR) / "examples" / "HEROES.CHR";
    ASSERT_EQ(std::system(playDir.c_str()), 0);
    ASSERT_TRUE(std::filesystem::exists(copy));
    EXPECT_EQ(std::filesystem::file_size(copy), std::filesystem::file_size(sample));
    // What was played with stays; the samples themselves are never written.
    std::ofstream(copy, std::ios::trunc) << "played";
    ASSERT_EQ(std::system(playDir.c_str()), 0);
    EXPECT_EQ(std::filesystem::file_size(copy), 6u);
}

namespace {

std::string commandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
        ::pclose(pipe);
    }
    return out;
}

// What `make -n` would run for the arguments.
std::string dryRun(const std::string& arguments) {
    return commandOutput("make -n -s -C '" + std::string(VORN_SOURCE_DIR) + "' " + arguments);
}

int jobsOf(const std::string& commands) {
    std::smatch m;
    return std::regex_search(commands, m, std::regex("cmake --build \\S+ -j([0-9]+)")) ? std::stoi(m[1]) : 0;
}

}  // namespace

TEST(Build, RunBuildsOnlyTheProgramsAndTheJobsFitTheMachine) {
    if (std::system("command -v make >/dev/null 2>&1") != 0) GTEST_SKIP() << "no make";
    testing_support::ScratchDir build;
    const std::string folder = " BUILD='" + build.path() + "'";
    const std::string run = dryRun("run" + folder);
    EXPECT_NE(run.find("--target programs"), std::string::npos) << run;
    EXPECT_EQ(std::regex_search(run, std::regex("cmake --build \\S+ -j[0-9]+\\s*\\n")), false) << run;
    // One job per 1.5 GB of available memory, at most one per processor, at least one.
    const int jobs = jobsOf(dryRun("build" + folder));
    EXPECT_GE(jobs, 1);
    EXPECT_LE(jobs, static_cast<int>(std::thread::hardware_concurrency()));
    EXPECT_EQ(jobsOf(dryRun("build JOBS=2" + folder)), 2);
}

TEST(Build, EveryParameterisedCaseListsUnderAReadableName) {
    // A parameter that prints as its raw bytes (pointers among them) gives a test list
    // that differs from run to run; a control character breaks the list's lines.
    const std::filesystem::path tests = std::filesystem::path(VORN_BIN_DIR).parent_path() / "tests";
    int programs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(tests)) {
        if (!entry.path().filename().string().starts_with("test_")) continue;
        ++programs;
        const std::string list = commandOutput("'" + entry.path().string() + "' --gtest_list_tests");
        EXPECT_EQ(list.find("-byte object <"), std::string::npos) << entry.path();
        EXPECT_EQ(list.find('\r'), std::string::npos) << entry.path();
    }
    EXPECT_GT(programs, 1);
}
