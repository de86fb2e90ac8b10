// Big files at 1,000, 10,000 and 100,000 records against the plain file work underneath,
// in the same run: opening a character file in the tracker (File > Open in its terminal,
// from Enter to the last byte of the redraw) against `cat` of the file; MIGRATOR on old
// files against `cp` of them; and group files loaded and saved through the tracker's Group
// menu against writing the same bytes (`cp` of the file). Each figure is printed with how it grows from 1,000 to 100,000 records. Medians
// and ratios are printed, never judged.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "charfiles/groupfile.h"
#include "charfiles/records.h"
#include "programs.h"
#include "tracker/rosters.h"

namespace {

using namespace bench;

const std::vector<int> SIZES = {1000, 10000, 100000};

template <std::size_t N>
void put(std::ofstream& out, const std::array<std::uint8_t, N>& bytes) {
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Distinct names in a shuffled order (7919 is prime, so n -> n * 7919 mod count is a
// permutation).
std::string name(int n, int count) { return "Hero" + std::to_string(static_cast<long>(n) * 7919 % count); }

void writeCharacterFile(const std::string& path, int count) {
    std::ofstream out(path, std::ios::binary);
    put(out, charfiles::headerRecord().encode());
    for (int n = 0; n < count; ++n) {
        charfiles::CHARNEWTYPE record;
        record.NAME = name(n, count);
        record.STATS = {static_cast<std::uint8_t>(n % 20), static_cast<std::uint8_t>(n % 12 + 1), 5, 5, 3, 30, 30};
        put(out, record.encode());
    }
}

// OLD.CHR with `count` characters after its first record, three in ten with a profile in
// OLD.EXT.
void writeOldFiles(const ProgramFolder& folder, int count) {
    std::ofstream chr(folder.file("OLD.CHR"), std::ios::binary);
    charfiles::CHAROLDTYPE first;
    first.NAME = "FIRST";
    put(chr, first.encode());
    const int profiles = count * 3 / 10;
    for (int n = 0; n < count; ++n) {
        charfiles::CHAROLDTYPE record;
        record.NAME = name(n, count);
        if (n % 10 < 3) record.CHARKEY = static_cast<std::int16_t>(n / 10 * 3 + n % 10);
        put(chr, record.encode());
    }
    std::ofstream ext(folder.file("OLD.EXT"), std::ios::binary);
    charfiles::CHAREXTENDEDTYPE::Bytes profile{};
    for (int n = 0; n < profiles; ++n) put(ext, profile);
}

// Types a file name into the file dialog in front: its name line may hold the name typed
// last (not selected), so it is cleared first.
void typeFileName(PtyProgram& p, const std::string& name) { settle(p, std::string(40, keys::BACKSPACE[0]) + name); }

struct Figure {
    std::vector<double> measured, reference;
};
using BySize = std::map<int, Figure>;

// The tracker opens the file REPETITIONS times through File > Open, in turn with a copy
// of it (the file already open is not read again).
Figure openInTracker(const ProgramFolder& folder, const std::string& name, int count) {
    const std::string copy = "COPY" + name;
    std::filesystem::copy_file(folder.file(name), folder.file(copy));
    Figure f;
    PtyProgram p(folder.file("VORN2_0B"), folder.path());
    untilQuiet(p);
    settle(p, keys::ENTER);  // the About box
    for (int n = 0; n < REPETITIONS; ++n) {
        const std::string& file = n % 2 ? copy : name;
        settle(p, keys::alt('f'));
        settle(p, "o");
        typeFileName(p, file);
        if (const auto t = keyLatency({&p}, p, keys::ENTER, 0)) f.measured.push_back(*t);
        if (count > objects::TCollection::MAXCOLLECTIONSIZE) settle(p, keys::ENTER);  // "Only the first ..."
        if (const auto t = timedCommand({"cat", folder.file(file)}, folder.path())) f.reference.push_back(t->seconds);
    }
    return f;
}

Figure migrate(const ProgramFolder& folder, std::vector<double>& peakKiB) {
    Figure f;
    std::filesystem::create_directory(folder.file("COPY"));
    for (int n = 0; n < REPETITIONS; ++n) {
        std::filesystem::remove(folder.file("NEW.CHR"));
        std::filesystem::remove(folder.file("NEW.EXT"));
        if (const auto t = timedCommand({folder.file("MIGRATOR"), "OLD", "NEW"}, folder.path())) {
            f.measured.push_back(t->seconds);
            peakKiB.push_back(static_cast<double>(t->peakKiB));
        }
        if (const auto t = timedCommand({"cp", "OLD.CHR", "OLD.EXT", "COPY/"}, folder.path()))
            f.reference.push_back(t->seconds);
    }
    return f;
}

// A group of `count` characters (at most what a list holds), written as the tracker
// writes it.
void writeGroup(const ProgramFolder& folder, const std::string& path, int count) {
    objects::TStreamRegistry registry;
    tracker::registerTrackerTypes(registry);
    tracker::TCHARLIST group(100, 100);
    for (int n = 0; n < count; ++n)
        (void)group.insert(std::make_unique<tracker::TCHARACTER>(name(n, count), "10", "4", "5", "5", "3", "30",
                                                                 "30", -1, 0, folder.file("HEROES.CHR")));
    (void)charfiles::writeGroupFile(registry, path, group);
}

// The group file of `count` characters through the tracker's Group menu, each against `cp`
// of the file (writing the same bytes): Load (Enter in its file dialog to the redrawn
// screen, into an empty fight: Clear All between runs), and Edit, OK and the save under
// another name (Enter in the Save Edited Group As dialog to the redrawn screen).
std::pair<Figure, Figure> groupFiles(const ProgramFolder& folder, int count) {
    writeGroup(folder, folder.file("GROUP.GRP"), count);
    const auto groupSize = std::filesystem::file_size(folder.file("GROUP.GRP"));
    Figure save, load;
    PtyProgram p(folder.file("VORN2_0B"), folder.path());
    untilQuiet(p);
    settle(p, keys::ENTER);  // the About box
    for (int n = 0; n < REPETITIONS; ++n) {
        settle(p, keys::alt('g'));
        settle(p, "l");
        typeFileName(p, "GROUP.GRP");
        p.forget();
        if (const auto t = keyLatency({&p}, p, keys::ENTER, 0)) load.measured.push_back(*t);
        if (!p.seen(name(0, count))) std::printf("  (Group > Load showed no character of the group)\n");
        settle(p, keys::F9);  // Clear All, and Enter on its Yes
        settle(p, keys::ENTER);

        std::filesystem::remove(folder.file("SAVED.GRP"));
        settle(p, keys::alt('g'));
        settle(p, "e");
        typeFileName(p, "GROUP.GRP");
        settle(p, keys::ENTER);
        settle(p, keys::alt('k'));  // OK in the Edit Group dialog
        typeFileName(p, "SAVED.GRP");
        if (const auto t = keyLatency({&p}, p, keys::ENTER, 0)) save.measured.push_back(*t);
        std::error_code ec;
        if (std::filesystem::file_size(folder.file("SAVED.GRP"), ec) != groupSize)
            std::printf("  (Group > Edit did not save the group whole)\n");

        if (const auto t = timedCommand({"cp", "GROUP.GRP", "PLAIN.GRP"}, folder.path())) {
            load.reference.push_back(t->seconds);
            save.reference.push_back(t->seconds);
        }
    }
    return {save, load};
}

void print(const char* what, const char* baseline, const BySize& figures) {
    std::printf("%s\n", what);
    for (const auto& [size, f] : figures)
        printRatio((std::to_string(size) + " records").c_str(), f.measured, baseline, f.reference);
    if (figures.size() < 2) return;
    const double first = median(figures.begin()->second.measured), last = median(figures.rbegin()->second.measured);
    const double firstRef = median(figures.begin()->second.reference),
                 lastRef = median(figures.rbegin()->second.reference);
    const double records = static_cast<double>(figures.rbegin()->first) / figures.begin()->first;
    std::printf("  growth from %d to %d records (%.0fx the records): %.1fx the time; %s %.1fx\n",
                figures.begin()->first, figures.rbegin()->first, records, first > 0 ? last / first : 0.0, baseline,
                firstRef > 0 ? lastRef / firstRef : 0.0);
}

}  // namespace

int main() {
    const std::string bin = binDir();
    if (!allBuilt("files", {bin + "/VORN2_0B", bin + "/MIGRATOR"})) return 0;
    BySize opened, migrated, saved, loaded;
    std::map<int, std::vector<double>> migratorPeak;
    for (const int size : SIZES) {
        ProgramFolder folder(bin);
        const std::string file = "R" + std::to_string(size) + ".CHR";
        writeCharacterFile(folder.file(file), size);
        opened[size] = openInTracker(folder, file, size);
        writeOldFiles(folder, size);
        migrated[size] = migrate(folder, migratorPeak[size]);
        const int grouped = std::min(size, objects::TCollection::MAXCOLLECTIONSIZE);
        std::tie(saved[grouped], loaded[grouped]) = groupFiles(folder, grouped);
    }
    std::printf("files (%d runs of each)\n", REPETITIONS);
    print("opening a character file in VORN2_0B (File > Open, Enter to the redrawn screen)", "cat of the file", opened);
    print("MIGRATOR OLD NEW (old records, three in ten with a profile)", "cp of its two files", migrated);
    for (const auto& [size, peak] : migratorPeak)
        std::printf("  MIGRATOR peak memory at %d records: median %.0f KiB\n", size, median(peak));
    print("saving a group file in VORN2_0B (Group > Edit, OK, Enter in Save Edited Group As to the redrawn screen; "
          "a group holds at most 16380 characters)",
          "cp of the file", saved);
    print("loading a group file in VORN2_0B (Group > Load, Enter to the redrawn screen)", "cp of the file", loaded);
    return 0;
}
