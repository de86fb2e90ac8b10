// Reading and converting character files against the plain file work underneath: opening
// a 10,000-record character file against one read of the same bytes, and MIGRATOR on
// 10,000 old records against copying its two files. Medians and ratios are printed,
// never judged.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "charfiles/charfile.h"
#include "charfiles/records.h"
#include "migrate/migrator.h"
#include "support/scratch_dir.h"
#include "timing.h"

namespace {

constexpr int RECORDS = 10000;
constexpr int PROFILES = 3000;
constexpr int REPETITIONS = 21;

template <std::size_t N>
void put(std::ofstream& out, const std::array<std::uint8_t, N>& bytes) {
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// 7919 shares no factor with 10000, so n from 0 to 9999 gives each number exactly once, out of
// order: Hero0, Hero7919, Hero5838. The names must stay distinct, because the roster drops a
// repeated one; a new RECORDS must not be a multiple of 7919.
std::string name(int n) { return "Hero" + std::to_string((n * 7919) % RECORDS); }

void writeCharacterFile(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    // CharFile::read takes a file as obsolete unless its first record carries the header name, so
    // this goes out before any character.
    put(out, charfiles::headerRecord().encode());
    for (int n = 0; n < RECORDS; ++n) {
        charfiles::CHARNEWTYPE record;
        record.NAME = name(n);
        put(out, record.encode());
    }
}

void writeOldFiles(const testing_support::ScratchDir& dir) {
    std::ofstream chr(dir.file("OLD.CHR"), std::ios::binary);
    charfiles::CHAROLDTYPE first;
    first.NAME = "FIRST";
    put(chr, first.encode());
    for (int n = 0; n < RECORDS; ++n) {
        charfiles::CHAROLDTYPE record;
        record.NAME = name(n);
        // Keys run from 0 to 2999, as many as the profiles written to OLD.EXT below; the other
        // 7000 characters keep the default key.
        if (n < PROFILES) record.CHARKEY = static_cast<std::int16_t>(n);
        put(chr, record.encode());
    }
    std::ofstream ext(dir.file("OLD.EXT"), std::ios::binary);
    charfiles::CHAREXTENDEDTYPE::Bytes profile{};
    for (int n = 0; n < PROFILES; ++n) put(ext, profile);
}

// Reads the whole file in one go, as the least any reader must do.
void plainRead(const std::string& path, std::vector<char>& into) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // The caller passes the same vector each time, so only the first repetition has to allocate;
    // later ones find it already at this size.
    into.resize(static_cast<std::size_t>(std::filesystem::file_size(path)));
    for (std::size_t done = 0; done < into.size();) {
        // A read may return fewer bytes than asked for, so each call continues where the last one
        // stopped.
        const ssize_t n = ::read(fd, into.data() + done, into.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

void openingACharacterFile() {
    testing_support::ScratchDir dir;
    const std::string path = dir.file("HEROES.CHR");
    writeCharacterFile(path);
    std::vector<char> bytes;
    const auto plain = bench::timesOf(REPETITIONS, [&] { plainRead(path, bytes); });
    int listed = 0;
    const auto opened = bench::timesOf(REPETITIONS, [&] {
        // File and roster are built anew in each repetition, so the figure covers filling an empty
        // list, closing the file and freeing the roster.
        charfiles::CharFile file;
        tracker::TCHARLIST roster(200, 50);
        file.read(path, roster);
        // Kept from the last repetition and printed beside RECORDS: a smaller number shows that
        // the roster did not take in every record.
        listed = roster.getCount();
        file.close();
    });
    std::printf("opening a character file of %d records (%d listed)\n", RECORDS, listed);
    bench::printRatio("open and list", opened, "plain read", plain);
}

void migrating() {
    testing_support::ScratchDir dir;
    writeOldFiles(dir);
    const std::vector<std::string> args = {dir.file("OLD"), dir.file("NEW")};
    bool failed = false;
    const auto converted = bench::timesOf(REPETITIONS, [&] {
        std::ostringstream out, err;
        migrate::Console console{out, err, [] { return migrate::NOKEY; }};
        // One failed repetition marks the whole series, since a later success cannot clear the
        // flag; the call stands on the right of |=, which does not short-circuit, so each
        // repetition still converts.
        failed |= migrate::runMigrator(args, console) != migrate::EXITCONVERTED;
    });
    const auto copied = bench::timesOf(REPETITIONS, [&] {
        // From the second repetition on the copies already exist, and copy_file would throw
        // without this option.
        const auto overwrite = std::filesystem::copy_options::overwrite_existing;
        std::filesystem::copy_file(dir.file("OLD.CHR"), dir.file("COPY.CHR"), overwrite);
        std::filesystem::copy_file(dir.file("OLD.EXT"), dir.file("COPY.EXT"), overwrite);
    });
    std::printf("MIGRATOR on %d old records with %d profiles%s\n", RECORDS, PROFILES,
                failed ? " (a conversion failed: figures are not meaningful)" : "");
    bench::printRatio("convert", converted, "copy of its files", copied);
}

}  // namespace

int main() {
    openingACharacterFile();
    migrating();
    return 0;
}
