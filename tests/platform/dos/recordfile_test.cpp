/*
 * Exercises RecordFile, which reads and writes a file as fixed-size records and counts its
 * position in records, not bytes. The tests create or open a file in a scratch directory, move
 * through it with seek, read and write, and then compare the bytes on disk or the reported DOS
 * error number. A failed transfer must leave the position alone, and a failed append must leave
 * the file's bytes alone. File-size limits stand in for a full disk.
 */
#include "platform/dos/recordfile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <vector>

#include "support/file_size_limit.h"
#include "support/scratch_dir.h"

using dos::RecordFile;
using testing_support::ScratchDir;

namespace {

using Rec = std::array<std::uint8_t, 4>;

TEST(RecordFile, CreateWriteSeekReadRoundTrip) {
    ScratchDir dir;
    RecordFile f(4);
    ASSERT_FALSE(f.create(dir.file("DATA.BIN")));
    for (std::uint8_t i = 0; i < 3; ++i) ASSERT_FALSE(f.write(Rec{i, 1, 2, 3}));
    // Three records of 4 bytes: the position is 3 and the size is 12 bytes.
    EXPECT_EQ(f.position(), 3);
    EXPECT_EQ(f.recordCount().value, 3);
    EXPECT_EQ(f.sizeBytes().value, 12);

    Rec got{};
    // Record 1 starts at byte 4; reading it moves the position on to 2.
    ASSERT_FALSE(f.seek(1));
    ASSERT_FALSE(f.read(got));
    EXPECT_EQ(got, (Rec{1, 1, 2, 3}));
    EXPECT_EQ(f.position(), 2);

    // Overwrite in place, then reopen and see the change; the file is not shortened.
    ASSERT_FALSE(f.seek(0));
    ASSERT_FALSE(f.write(Rec{9, 9, 9, 9}));
    ASSERT_FALSE(f.close());
    ASSERT_FALSE(f.open(dir.file("DATA.BIN")));
    ASSERT_FALSE(f.read(got));
    EXPECT_EQ(got, (Rec{9, 9, 9, 9}));
    EXPECT_EQ(f.recordCount().value, 3);
}

TEST(RecordFile, WritePastEndExtendsFile) {
    ScratchDir dir;
    RecordFile f(4);
    ASSERT_FALSE(f.create(dir.file("X")));
    // Seeking beyond the end is allowed. Record 2 covers bytes 8 to 11, so the write makes the
    // file three records long although records 0 and 1 were never written.
    ASSERT_FALSE(f.seek(2));
    ASSERT_FALSE(f.write(Rec{1, 2, 3, 4}));
    EXPECT_EQ(f.recordCount().value, 3);
}

TEST(RecordFile, ShortReadIsErrorAndDoesNotMove) {
    ScratchDir dir;
    dir.write("SHORT", {1, 2, 3, 4, 5, 6});  // one record and a half
    RecordFile f(4);
    ASSERT_FALSE(f.open(dir.file("SHORT")));
    // 6 bytes hold one whole record of 4; the count rounds down and ignores the half.
    EXPECT_EQ(f.recordCount().value, 1);
    Rec got{};
    ASSERT_FALSE(f.read(got));
    // Only 2 of the 4 bytes are left. The position stays at 1, so the next read meets the same
    // half record and fails again.
    auto err = f.read(got);
    EXPECT_EQ(err.code, dos::ioDiskReadError);
    EXPECT_NE(err.message.find("short read"), std::string::npos);
    EXPECT_EQ(f.position(), 1);
    EXPECT_EQ(f.read(got).code, dos::ioDiskReadError);  // at end of file
}

TEST(RecordFile, BlocksMoveConsecutiveRecords) {
    ScratchDir dir;
    RecordFile f(2);
    ASSERT_FALSE(f.create(dir.file("BLOCKS")));
    ASSERT_FALSE(f.write(std::array<std::uint8_t, 2>{0, 0}));
    // Six bytes are three records of 2, which takes the position from 1 to 4.
    ASSERT_FALSE(f.writeBlock(std::array<std::uint8_t, 6>{1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(f.position(), 4);
    EXPECT_EQ(dir.read("BLOCKS"), (std::vector<unsigned char>{0, 0, 1, 1, 2, 2, 3, 3}));

    std::array<std::uint8_t, 4> two{};
    ASSERT_FALSE(f.seek(2));
    ASSERT_FALSE(f.readBlock(two));
    EXPECT_EQ(two, (std::array<std::uint8_t, 4>{2, 2, 3, 3}));
    EXPECT_EQ(f.position(), 4);
    ASSERT_FALSE(f.readBlock({}));  // no records: nothing happens
    EXPECT_EQ(f.position(), 4);

    // Past the end, and a buffer that splits a record: errors that move nothing.
    ASSERT_FALSE(f.seek(3));
    // Two records from position 3 would need records 3 and 4, but the last one is 3.
    EXPECT_EQ(f.readBlock(two).code, dos::ioDiskReadError);
    // Three bytes are one and a half records, refused for reading and for writing.
    std::array<std::uint8_t, 3> split{};
    EXPECT_EQ(f.readBlock(split).code, dos::ioDiskReadError);
    EXPECT_EQ(f.writeBlock(split).code, dos::ioDiskWriteError);
    EXPECT_EQ(f.position(), 3);
    EXPECT_EQ(f.recordCount().value, 4);
}

TEST(RecordFile, OpenMatchesNameIgnoringCase) {
    ScratchDir dir;
    dir.write("heroes.chr", {7, 7});
    RecordFile f(2);
    ASSERT_FALSE(f.open(dir.file("HEROES.CHR")));
    // The path reported is the one found on disk, not the spelling asked for.
    EXPECT_EQ(f.path(), dir.file("heroes.chr"));
}

TEST(RecordFile, ErrorsCarryDosNumbers) {
    ScratchDir dir;
    ::mkdir(dir.file("SUB").c_str(), 0755);
    RecordFile f(2);
    EXPECT_EQ(f.open(dir.file("MISSING.CFG")).code, dos::ioFileNotFound);
    EXPECT_EQ(f.open(dir.file("SUB")).code, dos::ioAccessDenied);
    // A missing directory gives the same number as a missing file.
    EXPECT_EQ(f.create(dir.file("NODIR/X.CFG")).code, dos::ioFileNotFound);
    EXPECT_FALSE(f.isOpen());
    std::array<std::uint8_t, 2> rec{};
    EXPECT_EQ(f.read(rec).code, dos::ioFileNotOpen);
    EXPECT_EQ(f.write(rec).code, dos::ioFileNotOpen);
    EXPECT_EQ(f.recordCount().error.code, dos::ioFileNotOpen);

    ASSERT_FALSE(f.create(dir.file("A")));
    // One byte more than the record size of 2: a buffer must match the record exactly.
    std::array<std::uint8_t, 3> wrongSize{};
    EXPECT_TRUE(f.write(wrongSize));
    EXPECT_TRUE(f.seek(-1));
}

TEST(RecordFile, WriteFailureIsReportedAsWriteError) {
    // A file-size limit makes the second record's write fail as a full disk would.
    ScratchDir dir;
    RecordFile f(4);
    ASSERT_FALSE(f.create(dir.file("FULL")));
    dos::IoError first, second;
    {
        // The first record ends exactly at the limit of 4 bytes and still fits; the second has no
        // byte left.
        testing_support::FileSizeLimit limit(4);
        first = f.write(Rec{1, 1, 1, 1});
        second = f.write(Rec{2, 2, 2, 2});
    }
    EXPECT_FALSE(first);
    EXPECT_EQ(second.code, dos::ioDiskWriteError);
    EXPECT_EQ(f.position(), 1);
}

TEST(RecordFile, FailedAppendLeavesTheFileAsItWas) {
    // The limit lets half of the new record through before the write fails.
    ScratchDir dir;
    dir.write("FULL", {1, 1, 1, 1, 2, 2, 2, 2});
    RecordFile f(4);
    ASSERT_FALSE(f.open(dir.file("FULL")));
    ASSERT_FALSE(f.seek(2));
    dos::IoError appended, block;
    {
        // The file holds 8 bytes, so 2 bytes of the new record fit below 10 before the write
        // fails. They have to be taken away again, and the block write then starts from the same
        // end.
        testing_support::FileSizeLimit limit(10);
        appended = f.write(Rec{3, 3, 3, 3});
        block = f.writeBlock(std::vector<std::uint8_t>(8, 4));
    }
    EXPECT_EQ(appended.code, dos::ioDiskWriteError);
    EXPECT_EQ(block.code, dos::ioDiskWriteError);
    // The count alone would not reveal a leftover half, since 10 bytes also round down to two
    // records; the byte comparison does.
    EXPECT_EQ(f.recordCount().value, 2);
    EXPECT_EQ(dir.read("FULL"), (std::vector<unsigned char>{1, 1, 1, 1, 2, 2, 2, 2}));
}

TEST(RecordFile, SpecialFilesAreRefusedWithoutWaiting) {
    // A pipe opened for reading would wait for a writer; it is refused at once.
    ScratchDir dir;
    ASSERT_EQ(::mkfifo(dir.file("PIPE").c_str(), 0600), 0);
    RecordFile f(4);
    EXPECT_EQ(f.open(dir.file("PIPE"), RecordFile::Access::readOnly).code, dos::ioAccessDenied);
    EXPECT_EQ(f.open(dir.file("PIPE")).code, dos::ioAccessDenied);
    // A character device is refused like the pipe, though opening it would not wait.
    EXPECT_EQ(f.open("/dev/null", RecordFile::Access::readOnly).code, dos::ioAccessDenied);
    EXPECT_FALSE(f.isOpen());
}

TEST(RecordFile, ReadOnlyOpenRefusesWrites) {
    ScratchDir dir;
    dir.write("RO", {1, 2, 3, 4});
    RecordFile f(4);
    ASSERT_FALSE(f.open(dir.file("RO"), RecordFile::Access::readOnly));
    auto err = f.write(Rec{0, 0, 0, 0});
    EXPECT_TRUE(err);
    EXPECT_EQ(dir.read("RO"), (std::vector<unsigned char>{1, 2, 3, 4}));
}

}  // namespace
