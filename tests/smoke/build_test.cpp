// The three programs exist where the README says they are, and `make run` plays in a
// copy of the samples.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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
