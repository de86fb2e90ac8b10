/*
 * Keeps the settings words and the colour palette in two files that stay open between load and
 * close. load has to run first, because it sets the paths and opens or creates the files; if
 * neither works for a file, the result carries a warning, and the save methods do nothing for a
 * file that is not open. The settings are 16-bit words stored low byte first, the palette a single
 * length-prefixed string. Write errors go to failOnError, except in saveSounds, which drops them.
 */
#include "charfiles/settings.h"

#include <algorithm>
#include <span>

#include "platform/dos/paths.h"
#include "platform/dos/runtime_error.h"

namespace charfiles {

namespace {

constexpr std::size_t kWordsRead = 3;  // only words 0..2 carry settings
// Three settings and one word for each colour item must fill the file exactly; configWords relies
// on this when it copies the indexes in behind word 2.
static_assert(kWordsRead + common::COLORITEMCOUNT == CONFIGWORDS);

std::array<std::uint8_t, 2> wordBytes(std::uint16_t word) {
    return {static_cast<std::uint8_t>(word & 0xff), static_cast<std::uint8_t>(word >> 8)};
}

dos::IoError writeWords(dos::RecordFile& file, std::span<const std::uint16_t> words) {
    // Reading or an earlier save leaves the position further on, so without this the words would
    // land behind the old ones.
    if (auto err = file.seek(0)) return err;
    for (auto word : words)
        if (auto err = file.write(wordBytes(word))) return err;
    return {};
}

// Words 0..2 as far as the file holds them; the rest keep their values. A file that
// cannot be read leaves them all as they are.
void readConfig(dos::RecordFile& file, tracker::TTRACKERSTATE& state) {
    // The order is that of the words in the file: entry i receives word i.
    const std::array<std::uint16_t*, kWordsRead> fields = {&state.SOUNDFLAGS, &state.PREFFLAGS, &state.LINKPORT};
    auto count = file.recordCount();
    if (count.error) return;
    std::array<std::uint8_t, 2> bytes{};
    // A file of two words sets SOUNDFLAGS and PREFFLAGS and leaves LINKPORT as it was.
    for (std::size_t i = 0; i < kWordsRead && static_cast<std::int64_t>(i) < count.value; ++i) {
        if (file.read(bytes)) return;
        *fields[i] = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
    }
}

}  // namespace

std::array<std::uint16_t, CONFIGWORDS> configWords(const tracker::TTRACKERSTATE& state) {
    std::array<std::uint16_t, CONFIGWORDS> words{state.SOUNDFLAGS, state.PREFFLAGS,
                                                 state.LINKPORT};
    auto indexes = common::colorItemIndexes();
    std::copy(indexes.begin(), indexes.end(), words.begin() + kWordsRead);
    return words;
}

std::array<std::uint8_t, COLORRECORDSIZE> colorRecord(std::string_view palette) {
    std::array<std::uint8_t, COLORRECORDSIZE> record{};
    // One byte of the record is taken by the length, so a longer palette is cut to what remains; a
    // shorter one is followed by zeros.
    auto length = std::min(palette.size(), COLORRECORDSIZE - 1);
    record[0] = static_cast<std::uint8_t>(length);
    std::copy_n(palette.begin(), length, record.begin() + 1);
    return record;
}

std::string paletteOfRecord(const std::array<std::uint8_t, COLORRECORDSIZE>& record) {
    // The length byte must be at most COLORRECORDSIZE - 1. load calls this only when it equals the
    // current palette's length.
    return std::string(record.begin() + 1, record.begin() + 1 + record[0]);
}

SettingsFiles::Loaded SettingsFiles::load(const std::string& dir, std::string_view currentPalette,
                                          tracker::TTRACKERSTATE& state) {
    Loaded loaded;
    std::string where = dos::expandPath(dir);
    configPath_ = dos::joinPath(where, CONFIGFILENAME);
    colorPath_ = dos::joinPath(where, COLORFILENAME);
    std::string missing;

    // An error counts as true, so the negated call is the success branch, and create is tried only
    // after open has failed.
    if (!config_.open(configPath_)) {
        configPath_ = config_.path();
        readConfig(config_, state);
    } else if (!config_.create(configPath_)) {
        // A new file starts with the values already in the state, three words long; the colour
        // indexes are added by the first writeConfig.
        auto words = configWords(state);
        dos::failOnError(writeWords(config_, std::span(words).first(kWordsRead)));
    } else {
        missing = std::string(CONFIGFILENAME);
    }

    std::array<std::uint8_t, COLORRECORDSIZE> record{};
    if (!colors_.open(colorPath_)) {
        colorPath_ = colors_.path();
        // A damaged file (too short, or a palette of another length) is left alone and
        // the current palette stays; the next Colors confirmation rewrites the file.
        if (!colors_.read(record) && record[0] == currentPalette.size())
            loaded.palette = paletteOfRecord(record);
    } else if (!colors_.create(colorPath_)) {
        dos::failOnError(colors_.write(colorRecord(currentPalette)));
    } else {
        missing += (missing.empty() ? "" : " and ") + std::string(COLORFILENAME);
    }

    if (!missing.empty())
        loaded.warning = missing + " cannot be opened or created in " + where +
                         ". Settings changed now will not be kept.";
    return loaded;
}

dos::IoError SettingsFiles::writeConfig(const tracker::TTRACKERSTATE& state) {
    if (!config_.isOpen()) return {};
    auto words = configWords(state);
    return writeWords(config_, words);
}

void SettingsFiles::savePreferences(const tracker::TTRACKERSTATE& state) {
    dos::failOnError(writeConfig(state));
}

void SettingsFiles::saveSounds(const tracker::TTRACKERSTATE& state) {
    [[maybe_unused]] auto ignored = writeConfig(state);
}

void SettingsFiles::saveColors(std::string_view palette) {
    if (!colors_.isOpen()) return;
    // Creating the file anew empties it, so the record lands at the start and nothing of a damaged
    // older file remains behind it.
    dos::failOnError(colors_.create(colorPath_));
    dos::failOnError(colors_.write(colorRecord(palette)));
}

void SettingsFiles::close() {
    // Both files are closed before either error is raised; otherwise a failure on the first could
    // leave the second one open.
    auto configErr = config_.close();
    auto colorErr = colors_.close();
    dos::failOnError(configErr);
    dos::failOnError(colorErr);
}

}  // namespace charfiles
