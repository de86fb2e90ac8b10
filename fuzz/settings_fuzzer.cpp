// "VORN.CFG" and "COLORS.CFG" of any content (or missing) loaded as at start-up, then
// the preferences and the colours saved. Promises: loading never changes a file that
// exists; words 0..2 are taken as far as the file holds whole words; a stored palette is
// used only when it has the current palette's length; a missing file is created with
// the values in memory; saving rewrites words 0..44 in place, leaving anything after
// them, and the colours as one 256-byte record.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "charfiles/settings.h"
#include "fuzz/support/harness.h"
#include "tracker/state.h"

namespace {

using fuzzing::Bytes;

enum : std::uint8_t { configPresent = 1, colorsPresent = 2 };

Bytes wordBytes(std::span<const std::uint16_t> words) {
    Bytes bytes;
    for (auto w : words) {
        bytes.push_back(static_cast<std::uint8_t>(w & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(w >> 8));
    }
    return bytes;
}

void checkConfigRead(const Bytes& config, const tracker::TTRACKERSTATE& state) {
    const tracker::TTRACKERSTATE defaults;
    const std::uint16_t expected[] = {defaults.SOUNDFLAGS, defaults.PREFFLAGS, defaults.LINKPORT};
    const std::uint16_t got[] = {state.SOUNDFLAGS, state.PREFFLAGS, state.LINKPORT};
    for (std::size_t i = 0; i < 3; ++i) {
        const bool stored = config.size() >= 2 * (i + 1);
        FUZZ_CHECK(got[i] == (stored ? (config[2 * i] | config[2 * i + 1] << 8) : expected[i]));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::ScratchDir dir;
    dir.clear();
    fuzzing::InputParts input({data, size});
    const std::uint8_t present = input.byte();
    const Bytes config = input.sized();
    const Bytes colors = input.rest();
    const std::string configPath = dir.file("VORN.CFG"), colorPath = dir.file("COLORS.CFG");
    if (present & configPresent) fuzzing::writeFile(configPath, config);
    if (present & colorsPresent) fuzzing::writeFile(colorPath, colors);

    const std::string palette(63, '\x1F');
    tracker::TTRACKERSTATE state;
    charfiles::SettingsFiles files;
    const auto loaded = files.load(dir.path(), palette, state);
    FUZZ_CHECK(loaded.warning.empty());

    if (present & configPresent) {
        FUZZ_CHECK(fuzzing::readFile(configPath) == config);
        checkConfigRead(config, state);
    } else {
        const auto words = charfiles::configWords(state);
        FUZZ_CHECK(fuzzing::readFile(configPath) == wordBytes(std::span(words).first(3)));
    }
    const auto fresh = charfiles::colorRecord(palette);
    if (present & colorsPresent) {
        FUZZ_CHECK(fuzzing::readFile(colorPath) == colors);
        const bool usable = colors.size() >= charfiles::COLORRECORDSIZE && colors[0] == palette.size();
        FUZZ_CHECK(loaded.palette.has_value() == usable);
        if (usable)
            FUZZ_CHECK(Bytes(loaded.palette->begin(), loaded.palette->end()) ==
                       Bytes(colors.begin() + 1, colors.begin() + 1 + static_cast<long>(palette.size())));
    } else {
        FUZZ_CHECK(!loaded.palette && fuzzing::readFile(colorPath) == Bytes(fresh.begin(), fresh.end()));
    }

    files.savePreferences(state);
    const Bytes words = wordBytes(charfiles::configWords(state));
    const Bytes saved = *fuzzing::readFile(configPath);
    const Bytes before = (present & configPresent) ? config : Bytes{};
    FUZZ_CHECK(saved.size() == std::max(before.size(), words.size()));
    FUZZ_CHECK(std::equal(words.begin(), words.end(), saved.begin()));
    FUZZ_CHECK(std::equal(saved.begin() + static_cast<long>(words.size()), saved.end(),
                          before.begin() + static_cast<long>(std::min(before.size(), words.size()))));
    files.saveColors(palette);
    FUZZ_CHECK(fuzzing::readFile(colorPath) == Bytes(fresh.begin(), fresh.end()));
    files.close();
    return 0;
}
