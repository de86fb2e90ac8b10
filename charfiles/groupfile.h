#pragma once
// Group files (".GRP"): the image of one TCHARLIST written through the object stream,
// so whole characters come back with their combat state and their file link:
//
//   1001, count, limit, delta (16-bit each), count entries in name order, duplicates flag 0
//   entry: 1000, NAME (length byte + characters), DEX SPD OCV DCV ECV, STUN ENDUR,
//          FFLAG HFLAG, HTURN HSEG FSEG FPHASES FTURN CHARKEY, FCHAR, FILENAME (80 bytes)
//
// Writing goes over an existing file from its start and never shortens it; bytes of a
// longer earlier content stay after the new end and are never read. A file that does not
// read back as a whole list is refused as a whole: nothing of it is handed out.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/registry.h"
#include "tracker/rosters.h"

namespace charfiles {

inline constexpr std::string_view GROUPWILDCARD = "*.GRP";

// Bytes of a list with no characters: type, count, limit, delta and the duplicates flag.
inline constexpr std::size_t GROUPHEADERBYTES = 8;
inline constexpr std::size_t EMPTYGROUPBYTES = GROUPHEADERBYTES + 1;
// The shortest entry: its type number, an empty name's length byte and the fields after it.
inline constexpr std::size_t MINGROUPENTRYBYTES = 2 + 1 + tracker::TCHARACTER::STOREDSIZE;

struct GroupRead {
    enum class Status {
        read,        // list holds the characters
        missing,     // no file of that name
        unreadable,  // cannot be opened or read, or is not a whole group list: see error
    };
    Status status = Status::missing;
    std::unique_ptr<tracker::TCHARLIST> list;  // owns its characters; only with read
    std::string error;
};

// Reads the group file at path (its name matched ignoring case). The registry must know
// TCHARACTER and TCHARLIST.
GroupRead readGroupFile(const objects::TStreamRegistry& registry, const std::string& path);

struct GroupWrite {
    enum class Status {
        written,
        pathTooLong,  // a character's FILENAME does not fit the 79 characters: detail is its NAME
        failed,       // detail is the reason
    };
    Status status = Status::written;
    std::string detail;
};

// Writes list to the group file at path: over the existing file of that name (matched
// ignoring case) from its start, or into a new one. Nothing is written when a character
// cannot be stored; a write that fails puts back what the file held.
GroupWrite writeGroupFile(const objects::TStreamRegistry& registry, const std::string& path,
                          const tracker::TCHARLIST& list);

}  // namespace charfiles
