// make_sample [DIR]: writes the sample character file HEROES.CHR and its HEROES.EXT into
// DIR (default: the current directory) through the tracker's own character file code:
// heroes and villains of different DEX and SPD, three with extended profiles, and one
// deleted slot between the others.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "charfiles/charfile.h"
#include "charfiles/extfile.h"
#include "platform/dos/names.h"
#include "platform/dos/paths.h"
#include "platform/dos/runtime_error.h"

namespace {

struct Sample {
    const char* name;
    const char* dex;
    const char* spd;
    const char* ocv;
    const char* dcv;
    const char* ecv;
    const char* stun;
    const char* end;
    std::vector<std::string> powers;  // with powers, the character gets a profile
    std::vector<std::string> disads;
};

const std::vector<Sample> SAMPLES = {
    {"Nightfall", "23", "5", "8", "8", "4", "40", "50",
     {"Shadow Blast 8d6", "Darkness 3\" radius", "Clinging"}, {"Hunted by the Syndicate", "Secret identity"}},
    {"Captain Valor", "20", "4", "7", "7", "5", "45", "60",
     {"Flight 15\"", "Force Field 20/20", "Strength +20"}, {"Code against killing"}},
    {"Swiftwind", "26", "6", "9", "9", "3", "30", "40", {}, {}},
    {"Ironclad", "14", "3", "5", "4", "3", "60", "70", {}, {}},
    {"Thug", "13", "3", "4", "4", "2", "20", "25", {}, {}},
    {"Doctor Umbra", "18", "4", "6", "6", "7", "35", "50",
     {"Mind Control 12d6", "Telepathy 10d6", "Desolidification"}, {"Megalomaniac", "Hunted by Nightfall"}},
    {"Viper", "21", "5", "7", "8", "3", "32", "44", {}, {}},
    {"Grindstone", "11", "2", "4", "3", "2", "70", "80", {}, {}},
};
constexpr const char* DELETED = "Thug";

charfiles::CHAREXTENDEDTYPE profileOf(const Sample& s) {
    charfiles::CHAREXTENDEDTYPE p;
    const std::uint8_t stats[] = {15, 23, 18, 12, 13, 14, 15, 12, 5, 6, 36, 30, 10, 5, 10, 5, 12, 14, 12, 11};
    std::copy(std::begin(stats), std::end(stats), p.STATS.begin());
    std::copy(s.powers.begin(), s.powers.end(), p.POWERS.begin());
    std::copy(s.disads.begin(), s.disads.end(), p.DISADS.begin());
    return p;
}

int writeSample(const std::string& dir) {
    const std::string path = dos::joinPath(dos::expandPath(dir), "HEROES.CHR");
    // Start from nothing: an existing .EXT would otherwise be kept and appended to.
    dos::deleteFile(path);
    dos::deleteFile(charfiles::extPathFor(path));

    charfiles::CharFile file;
    dos::failOnError(file.create(path));
    charfiles::ExtFile ext;
    dos::failOnError(ext.open(charfiles::extPathFor(file.path())));
    for (const auto& s : SAMPLES) {
        const std::int16_t key = s.powers.empty() ? charfiles::NOPROFILE : ext.write(profileOf(s), charfiles::NOPROFILE);
        const tracker::TCHARACTER character(s.name, s.dex, s.spd, s.ocv, s.dcv, s.ecv, s.stun, s.end, key, '\0',
                                            file.path());
        dos::failOnError(file.append(character));
    }
    file.markDeleted(DELETED);
    ext.close();
    file.close();
    std::cout << "wrote " << path << " and its .EXT\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: make_sample [DIR]\n";
        return 2;
    }
    const std::string dir = argc == 2 ? argv[1] : ".";
    dos::RuntimeErrorGuard guard;
    return guard.run([&] { return writeSample(dir); });
}
