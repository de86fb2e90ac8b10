#pragma once
// The companion ".EXT" file of a character file: 1910-byte extended profile records,
// numbered from 0, no header. A character's CHARKEY is the number of its record.
// Records are never deleted or moved.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "charfiles/records.h"
#include "platform/dos/ioerror.h"
#include "platform/dos/recordfile.h"

namespace charfiles {

inline constexpr std::string_view EXTENSIONEXT = ".EXT";

// The ".EXT" beside a character file: same directory and base name, extension ".EXT".
std::string extPathFor(std::string_view charFilePath);

// Gives a new character file its ".EXT": when no file of that name (in any letter case)
// can be opened, creates it with one placeholder record 0, which is never read as a
// profile. A failure to create or write it is handed back, not thrown.
[[nodiscard]] dos::IoError createExtFile(const std::string& path);

// An open ".EXT". Errors other than the ones handed back throw dos::RuntimeError.
class ExtFile {
public:
    // Opens for reading and writing; the error when it cannot be opened.
    dos::IoError open(const std::string& path);
    bool isOpen() const { return file_.isOpen(); }
    void close();

    // The profile with this key, or nothing when its record is not in the file (a key
    // past the end or below 0: the file is corrupted for this character).
    std::optional<CHAREXTENDEDTYPE> read(std::int16_t key);
    // Writes the profile over record `key`, or appends it when key is NOPROFILE, and
    // returns the number of the record written (the character's new CHARKEY).
    std::int16_t write(const CHAREXTENDEDTYPE& profile, std::int16_t key);

private:
    dos::RecordFile file_{CHAREXTENDEDTYPE::SIZE};
};

}  // namespace charfiles
