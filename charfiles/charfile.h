#pragma once
// The current character file: a ".CHR" of 28-byte records, record 0 the header and the
// others characters or deleted slots, kept open for reading and writing from opening
// until close. Every write goes to a record found by a scan from the start; the file is
// never reordered, compacted or truncated.
//
// Input/output errors the tracker stops on throw dos::RuntimeError (its run-time error
// report); the ones it goes on from are handed back.
#include <cstdint>
#include <string>
#include <string_view>

#include "charfiles/records.h"
#include "platform/dos/ioerror.h"
#include "platform/dos/recordfile.h"
#include "tracker/character.h"
#include "tracker/rosters.h"

namespace charfiles {

// What the tracker shows for ReadResult::obsolete.
inline constexpr std::string_view OBSOLETEMESSAGE = "Obsolete File Format.";

enum class ReadResult {
    opened,      // the file is current and its characters are in the roster
    cannotOpen,  // no such file (or not readable): the caller may offer to create it
    obsolete,    // the first record is not the header: "Obsolete File Format."
};

// What a failed input/output operation means to the caller of a rewrite.
enum class OnIoError { fatal, ignore };

enum class RewriteResult { rewritten, notFound, failed };

class CharFile {
public:
    CharFile() = default;
    CharFile(const CharFile&) = delete;
    CharFile& operator=(const CharFile&) = delete;

    bool isOpen() const { return file_.isOpen(); }
    // The full path of the current file (as found on disk); empty when none is open.
    const std::string& path() const { return path_; }

    // Closes the current file (fatally on error), opens `path` and reads it into the
    // roster, which is emptied first unless the file cannot be opened. Deleted slots are
    // skipped; a character whose name is already in the roster is dropped. An obsolete
    // file is closed again, leaving no current file.
    ReadResult read(const std::string& path, tracker::TCHARLIST& roster);
    // True when the last read left characters out because the roster was full (it holds
    // objects::TCollection::MAXCOLLECTIONSIZE).
    bool listIsCut() const { return listCut_; }

    // Creates the file with the header as its only record and makes it current; gives it
    // an ".EXT" with a placeholder record when none can be opened. A failure (a read-only
    // directory, a full disk) is handed back with no file current, and whatever part of
    // the new file was made is removed: the program goes on with the fight in memory.
    [[nodiscard]] dos::IoError create(const std::string& path);

    // Writes the character into the first deleted slot, or at the end when there is none.
    // The tracker goes on after an error; it is handed back.
    dos::IoError append(const tracker::TCHARACTER& character);

    // Rewrites the first record stored under `storedName` from the character.
    RewriteResult rewrite(const tracker::TCHARACTER& character, std::string_view storedName,
                          OnIoError onError);

    // Marks the first record stored under `name` deleted: its NAME becomes "@", all other
    // bytes stay. False, with nothing written, when no record has that name. Errors are
    // fatal.
    bool markDeleted(std::string_view name);

    // Closes the current file; no file is current afterwards. Errors are fatal.
    void close();

    // Records after the header, deleted slots included (0 when no file is open).
    std::int64_t characterCount() const;

private:
    dos::RecordFile file_{CHARNEWTYPE::SIZE};
    std::string path_;
    bool listCut_ = false;
};

// Rewrites the record stored under `storedName` in the character file at `path`, which is
// not the current file: opened by itself, searched, rewritten and closed. A file that does
// not begin with the header (too short for it, or another kind of file) is left as it is:
// notFound.
RewriteResult rewriteInFile(const std::string& path, const tracker::TCHARACTER& character,
                            std::string_view storedName, OnIoError onError);

}  // namespace charfiles
