#pragma once
// The tracker's two settings files, opened at start-up and kept open to the end:
//   "VORN.CFG"   16-bit little-endian words: 0 sound switches, 1 preference switches,
//                2 link port index, 3..44 the palette indexes of the Colors dialog items.
//   "COLORS.CFG" one 256-byte record: the application palette as a length byte followed
//                by one attribute byte per entry.
// Missing files are created with the current values. Write errors on the preferences
// and the colours stop the program (dos::RuntimeError); those of the sound setup are
// ignored. A file that could be neither opened nor created stays closed: the program
// runs on with the values in memory, and saving to that file does nothing.
#include <array>
#include <cstdint>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/colortable.h"
#include "platform/dos/recordfile.h"
#include "tracker/state.h"

namespace charfiles {

// Bits of word 1 (TTRACKERSTATE::PREFFLAGS); those of word 0 are tracker's SOUND*.
enum PreferenceSwitch : std::uint16_t {
    PREFPASSWORDPROTECT = 1,
    PREFAUTORECVDICE = 2,
    PREFATTMODEVIDEO = 4,
    PREFCLEARNOTEPAD = 8,
};

inline constexpr std::size_t CONFIGWORDS = 45;
inline constexpr std::size_t COLORRECORDSIZE = 256;
inline constexpr std::string_view CONFIGFILENAME = "VORN.CFG";
inline constexpr std::string_view COLORFILENAME = "COLORS.CFG";

// Words 0..44 as written when the preferences or sounds are confirmed.
// Word 0 is SOUNDFLAGS, 1 PREFFLAGS, 2 LINKPORT; 3..44 the colour items' palette indexes.
std::array<std::uint16_t, CONFIGWORDS> configWords(const tracker::TTRACKERSTATE& state);

// The 256-byte record for a palette (at most 255 entries are kept), and the palette a
// record holds.
std::array<std::uint8_t, COLORRECORDSIZE> colorRecord(std::string_view palette);
std::string paletteOfRecord(const std::array<std::uint8_t, COLORRECORDSIZE>& record);

class SettingsFiles {
public:
    struct Loaded {
        // The palette stored in "COLORS.CFG", to become the application palette; empty
        // when the file was created now or holds no palette of the current one's length.
        std::optional<std::string> palette;
        // Set when a file could be neither opened nor created: the program runs on with
        // the values in memory, which are then not kept. To be shown to the user once.
        std::string warning;
    };

    // Opens (or creates) both files in dir. An existing "VORN.CFG" gives the state's
    // SOUNDFLAGS, PREFFLAGS and LINKPORT as far as it holds them; a new one gets the
    // state's values. currentPalette is written to a new "COLORS.CFG" and is the
    // length a stored palette must have to be used. Throws dos::RuntimeError when a new
    // file cannot be written.
    Loaded load(const std::string& dir, std::string_view currentPalette,
                tracker::TTRACKERSTATE& state);

    // Rewrite words 0..44 in place (the file is never shortened). savePreferences
    // throws dos::RuntimeError on a write error; saveSounds ignores write errors.
    void savePreferences(const tracker::TTRACKERSTATE& state);
    void saveSounds(const tracker::TTRACKERSTATE& state);
    // Rewrites "COLORS.CFG" from scratch with palette as its one record; throws
    // dos::RuntimeError on an error.
    void saveColors(std::string_view palette);

    // Closes both files; throws dos::RuntimeError when a close fails.
    void close();

    // Full paths of the files (as opened, or as they would have been created).
    const std::string& configPath() const { return configPath_; }
    const std::string& colorPath() const { return colorPath_; }

private:
    dos::IoError writeConfig(const tracker::TTRACKERSTATE& state);

    dos::RecordFile config_{2};
    dos::RecordFile colors_{COLORRECORDSIZE};
    std::string configPath_;
    std::string colorPath_;
};

}  // namespace charfiles
