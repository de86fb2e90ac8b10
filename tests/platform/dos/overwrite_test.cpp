/*
 * Checks how dos::overwriteInPlace replaces a file's contents, using real files in a scratch
 * directory. One test compares the bytes on disk after successful calls, one makes the write run
 * out of room, and one passes paths that are not existing regular files. The returned IoError
 * converts to true on failure, so EXPECT_FALSE on it means the call succeeded.
 */
#include "platform/dos/overwrite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/scratch_dir.h"

using testing_support::ScratchDir;

namespace {

std::vector<unsigned char> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

TEST(OverwriteInPlace, TheFileHoldsExactlyTheNewBytes) {
    // The pairs shrink, grow, keep and empty the file; a tail left from the longer old text would
    // show in the first.
    const struct { std::string_view old, now; } cases[] = {
        {"a longer old text", "short"}, {"old", "a longer new text"}, {"same", "SAME"}, {"gone", ""},
    };
    ScratchDir dir;
    for (const auto& c : cases) {
        dir.write("NOTE.TXT", bytesOf(c.old));
        EXPECT_FALSE(dos::overwriteInPlace(dir.file("NOTE.TXT"), c.now)) << c.old;
        EXPECT_EQ(dir.read("NOTE.TXT"), bytesOf(c.now)) << c.old;
    }
}

TEST(OverwriteInPlace, NoRoomLeavesTheOldFileUntouched) {
    // The limit stands for a full disk: the new text cannot have its room, so the old one
    // must not be cut short or mixed with the new.
    ScratchDir dir;
    dir.write("NOTEPAD.TXT", bytesOf("old text"));
    dos::IoError error;
    {
        // 4096 bytes cannot fit under 1000.
        testing_support::FileSizeLimit limit(1000);
        error = dos::overwriteInPlace(dir.file("NOTEPAD.TXT"), std::string(4096, 'n'));
    }
    EXPECT_EQ(error.code, dos::ioDiskWriteError);
    EXPECT_EQ(dir.read("NOTEPAD.TXT"), bytesOf("old text"));
}

TEST(OverwriteInPlace, OnlyRegularFilesAreOverwritten) {
    ScratchDir dir;
    ASSERT_EQ(::mkfifo(dir.file("PIPE").c_str(), 0600), 0);
    EXPECT_TRUE(dos::overwriteInPlace(dir.file("PIPE"), "x"));
    EXPECT_EQ(dos::overwriteInPlace(dir.file("MISSING"), "x").code, dos::ioFileNotFound);
}

}  // namespace
