// The three programs exist where the README says they are.
#include <gtest/gtest.h>

#include <filesystem>

TEST(Build, ProgramsAreBuilt) {
    for (const char* name : {"VORN2_0B", "REMVORN", "MIGRATOR"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VORN_BIN_DIR) / name)) << name;
}
