// Converting a large old character file with profiles to a new name: records per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <numeric>
#include <random>
#include <span>
#include <sstream>
#include <vector>

#include "charfiles/records.h"
#include "migrate/migrator.h"
#include "support/scratch_dir.h"

namespace {

constexpr int CHARACTERS = 100000;
constexpr int PROFILES = 30000;  // a CHARKEY can number at most 32768

// Taking a span lets the encoded records and the profile vector below share one writer.
void writeRecord(std::ofstream& out, std::span<const std::uint8_t> bytes) {
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// OLD.CHR: the first record, then the characters in shuffled name order, every third or
// so with a profile number from a shuffled range; OLD.EXT: PROFILES records.
void writeOldFiles(const testing_support::ScratchDir& dir) {
    // The fixed seed repeats the same shuffles from run to run, so figures of different runs
    // describe the same input.
    std::mt19937 random(42);
    std::vector<int> order(CHARACTERS), keys(PROFILES);
    std::iota(order.begin(), order.end(), 0);
    std::iota(keys.begin(), keys.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    std::shuffle(keys.begin(), keys.end(), random);

    std::ofstream chr(dir.file("OLD.CHR"), std::ios::binary);
    charfiles::CHAROLDTYPE first;
    first.NAME = "FIRST";
    writeRecord(chr, first.encode());
    int nextKey = 0;
    for (int n : order) {
        charfiles::CHAROLDTYPE record;
        record.NAME = "Char" + std::to_string(n);
        // The values vary with the number in the name: character 47 gets 17 and 12.
        record.STATS[0] = static_cast<std::uint8_t>(n % 30);
        record.STATS[1] = static_cast<std::uint8_t>(n % 12 + 1);
        // Of the numbers 0 to 99999, exactly 30000 end in 0, 1 or 2, so each key is handed out
        // once. The test on nextKey keeps the index inside keys if CHARACTERS is raised without
        // PROFILES.
        if (n % 10 < 3 && nextKey < PROFILES) record.CHARKEY = static_cast<std::int16_t>(keys[nextKey++]);
        writeRecord(chr, record.encode());
    }
    std::ofstream ext(dir.file("OLD.EXT"), std::ios::binary);
    std::vector<std::uint8_t> profile(charfiles::CHAREXTENDEDTYPE::SIZE);
    for (int n = 0; n < PROFILES; ++n) {
        // The fill byte wraps at 256, so profile 300 is filled with 44; neighbouring profiles
        // still differ.
        std::fill(profile.begin(), profile.end(), static_cast<std::uint8_t>(n));
        writeRecord(ext, profile);
    }
}

void BM_ConvertToNewName(benchmark::State& state) {
    testing_support::ScratchDir dir;
    // Both streams close when this returns, so the files are complete before the first conversion,
    // and writing them is not timed.
    writeOldFiles(dir);
    const std::vector<std::string> args = {dir.file("OLD"), dir.file("NEW")};
    for (auto _ : state) {
        std::ostringstream out, err;
        migrate::Console console{out, err, [] { return migrate::NOKEY; }};
        // The old files are left in place between iterations, and each one converts to the same
        // new name. After SkipWithError the loop must be left by hand.
        if (migrate::runMigrator(args, console) != migrate::EXITCONVERTED) {
            state.SkipWithError(("conversion failed: " + err.str()).c_str());
            break;
        }
    }
    // The counter holds the records of all iterations together; kIsRate divides that by the
    // measured time, giving records per second.
    state.counters["records"] =
        benchmark::Counter(static_cast<double>(CHARACTERS) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ConvertToNewName)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
