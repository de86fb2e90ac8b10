// Extended profile records read from a ".EXT" of any content, under any CHARKEY, then
// stored again. Promises: a key names a profile exactly when its whole record is in the
// file; every text read fits its field; reading never writes; a profile stored over its
// record or appended reads back the same, and the other records stay as they were.
#include <cstdint>
#include <span>
#include <string>

#include "charfiles/extfile.h"
#include "fuzz/support/harness.h"

namespace {

using charfiles::CHAREXTENDEDTYPE;
using fuzzing::Bytes;

void checkFits(const CHAREXTENDEDTYPE& p) {
    for (const auto& power : p.POWERS) FUZZ_CHECK(power.size() <= CHAREXTENDEDTYPE::POWERLENGTH);
    for (const auto& disad : p.DISADS) FUZZ_CHECK(disad.size() <= CHAREXTENDEDTYPE::DISADLENGTH);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::ScratchDir dir;
    fuzzing::InputParts input({data, size});
    const std::uint8_t low = input.byte();
    const auto key = static_cast<std::int16_t>(low | input.byte() << 8);
    const Bytes file = input.rest();
    const std::string path = dir.file("FUZZ.EXT");
    fuzzing::writeFile(path, file);
    const auto records = static_cast<std::int64_t>(file.size() / CHAREXTENDEDTYPE::SIZE);

    charfiles::ExtFile ext;
    FUZZ_CHECK(!ext.open(path));
    const auto profile = ext.read(key);
    FUZZ_CHECK(profile.has_value() == (key >= 0 && key < records));
    FUZZ_CHECK(fuzzing::readFile(path) == file);
    if (profile) {
        checkFits(*profile);
        FUZZ_CHECK(CHAREXTENDEDTYPE::decode(profile->encode()) == *profile);
        FUZZ_CHECK(ext.write(*profile, key) == key);
        FUZZ_CHECK(ext.read(key) == profile);
        const Bytes after = *fuzzing::readFile(path);
        FUZZ_CHECK(fuzzing::withoutRecord(after, CHAREXTENDEDTYPE::SIZE, key) ==
                   fuzzing::withoutRecord(file, CHAREXTENDEDTYPE::SIZE, key));
    }
    CHAREXTENDEDTYPE added;
    added.POWERS[0] = std::string(60, 'P');  // cut to 50 when stored
    added.STATS[19] = 200;
    const std::int16_t at = ext.write(added, charfiles::NOPROFILE);
    FUZZ_CHECK(at == records);
    const auto back = ext.read(at);
    FUZZ_CHECK(back && back->STATS == added.STATS && back->POWERS[0] == std::string(50, 'P'));
    ext.close();
    return 0;
}
