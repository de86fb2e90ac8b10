// Converting a large old character file with profiles to a new name: records per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <vector>

#include "migrate/migrator.h"
#include "support/scratch_dir.h"

namespace {

constexpr int CHARACTERS = 100000;
constexpr int PROFILES = 30000;  // a CHARKEY can number at most 32768

void putName(std::vector<char>& r, const std::string& name) {
    r[0] = static_cast<char>(name.size());
    std::copy(name.begin(), name.end(), r.begin() + 1);
}

// OLD.CHR: the first record, then the characters in shuffled name order, every third or
// so with a profile number from a shuffled range; OLD.EXT: PROFILES records.
void writeOldFiles(const testing_support::ScratchDir& dir) {
    std::mt19937 random(42);
    std::vector<int> order(CHARACTERS), keys(PROFILES);
    std::iota(order.begin(), order.end(), 0);
    std::iota(keys.begin(), keys.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    std::shuffle(keys.begin(), keys.end(), random);

    std::ofstream chr(dir.file("OLD.CHR"), std::ios::binary);
    std::vector<char> record(26, 0);
    putName(record, "FIRST");
    chr.write(record.data(), 26);
    int nextKey = 0;
    for (int n : order) {
        std::fill(record.begin(), record.end(), 0);
        putName(record, "Char" + std::to_string(n));
        record[16] = static_cast<char>(n % 30);
        record[17] = static_cast<char>(n % 12 + 1);
        const int key = (n % 10 < 3 && nextKey < PROFILES) ? keys[nextKey++] : 255;
        record[24] = static_cast<char>(key & 0xFF);
        record[25] = static_cast<char>(key >> 8);
        chr.write(record.data(), 26);
    }
    std::ofstream ext(dir.file("OLD.EXT"), std::ios::binary);
    std::vector<char> profile(1910);
    for (int n = 0; n < PROFILES; ++n) {
        std::fill(profile.begin(), profile.end(), static_cast<char>(n));
        ext.write(profile.data(), 1910);
    }
}

void BM_ConvertToNewName(benchmark::State& state) {
    testing_support::ScratchDir dir;
    writeOldFiles(dir);
    const std::vector<std::string> args = {dir.file("OLD"), dir.file("NEW")};
    for (auto _ : state) {
        std::ostringstream out, err;
        migrate::Console console{out, err, [] { return migrate::NOKEY; }};
        if (migrate::runMigrator(args, console) != migrate::EXITCONVERTED) {
            state.SkipWithError(("conversion failed: " + err.str()).c_str());
            break;
        }
    }
    state.counters["records"] =
        benchmark::Counter(static_cast<double>(CHARACTERS) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ConvertToNewName)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
