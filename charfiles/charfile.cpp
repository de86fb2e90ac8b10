/*
 * Keeps characters in a file of fixed-size records, where record 0 is a header and each later
 * record holds one character or a deleted slot. Records are found by scanning names from record 1
 * and are changed in place, one whole record at a time. CharFile holds one open file: read or
 * create must succeed before append, rewrite or markDeleted can work on it. rewriteInFile does the
 * same rewrite through a handle of its own, on a file given by path. I/O errors are returned as
 * values or, where the caller asks for fatal handling, thrown.
 */
#include "charfiles/charfile.h"

#include <algorithm>

#include "charfiles/extfile.h"
#include "charfiles/listedrecords.h"
#include "platform/dos/names.h"
#include "platform/dos/paths.h"
#include "platform/dos/recordblocks.h"
#include "platform/dos/runtime_error.h"

namespace charfiles {
namespace {

// Scans start after the header: its name is 15 spaces, and a character stored under
// that name must never make a write land on the header and turn the file obsolete.
constexpr std::int64_t FIRSTCHARACTER = 1;

// The number of the first record from FIRSTCHARACTER on whose name is `name` (its bytes
// left in `record`), or -1 when there is none.
dos::IoResult<std::int64_t> findName(dos::RecordFile& file, std::string_view name,
                                     CHARNEWTYPE::Bytes& record) {
    // A file holding just the header has a count of 1, so the loop does not run and the answer is
    // -1 without an error. Failures also give -1, so callers must look at error first.
    const auto count = file.recordCount();
    if (count.error) return {-1, count.error};
    if (auto error = file.seek(FIRSTCHARACTER)) return {-1, error};
    for (std::int64_t n = FIRSTCHARACTER; n < count.value; ++n) {
        if (auto error = file.read(record)) return {-1, error};
        // The first match wins when a name occurs twice.
        if (recordName(record) == name) return {n, {}};
    }
    return {-1, {}};
}

// A failed seek returns before the write, so the bytes cannot land at whatever position the file
// was left at.
dos::IoError writeAt(dos::RecordFile& file, std::int64_t record, std::span<const std::uint8_t> bytes) {
    if (auto error = file.seek(record)) return error;
    return file.write(bytes);
}

// storedName is the name in the file and may differ from the one in character: after a change from
// ANNA to ANNE, the scan looks for ANNA and the record written says ANNE. A missing name is
// notFound even when onError is fatal.
RewriteResult rewriteRecord(dos::RecordFile& file, const tracker::TCHARACTER& character,
                            std::string_view storedName, OnIoError onError) {
    CHARNEWTYPE::Bytes record;
    auto found = findName(file, storedName, record);
    dos::IoError error = found.error;
    if (!error && found.value < 0) return RewriteResult::notFound;
    if (!error) error = writeAt(file, found.value, toRecord(character).encode());
    if (!error) return RewriteResult::rewritten;
    if (onError == OnIoError::fatal) throw dos::RuntimeError(error);
    return RewriteResult::failed;
}

}  // namespace

// The old file is closed before the new one is tried. On cannotOpen the roster keeps its
// characters; on obsolete it has already been emptied.
ReadResult CharFile::read(const std::string& path, tracker::TCHARLIST& roster) {
    close();
    if (file_.open(dos::expandPath(path))) return ReadResult::cannotOpen;
    path_ = file_.path();
    roster.freeAll();

    listCut_ = false;

    CHARNEWTYPE::Bytes record;
    // An empty file fails at the read and so counts as obsolete too.
    if (file_.read(record) || !isHeaderName(recordName(record))) {
        close();
        return ReadResult::obsolete;
    }
    // What cannot be read (a damaged tail) is left out of the roster; the file stays as it is.
    const auto records = file_.recordCount();
    // The header is not a character: a file of 11 records has 10 to list.
    ListedRecords listed(roster.maxCount(), records.value - FIRSTCHARACTER);
    (void)dos::forEachRecord(file_, FIRSTCHARACTER, [&](std::span<const std::uint8_t> bytes) {
        return listed.take(bytes.first<CHARNEWTYPE::SIZE>()) != ListedRecords::Taken::full;
    });
    listCut_ = listed.cut();
    // Room is made for the whole count before the first insertion.
    roster.growFor(listed.count());
    listed.inNameOrder([&](std::span<const std::uint8_t, CHARNEWTYPE::SIZE> kept) {
        (void)roster.insertLast(fromRecord(CHARNEWTYPE::decode(kept), path_));
    });
    return ReadResult::opened;
}

// Success needs both the character file and its companion from extPathFor. path_ is set last, so
// after a failure it stays empty.
dos::IoError CharFile::create(const std::string& path) {
    close();
    const std::string full = dos::expandPath(path);
    dos::IoError error = file_.create(full);
    // Returns without the clean-up below, so a path that could not be created is not deleted.
    if (error) return error;
    error = file_.write(headerRecord().encode());
    if (!error) error = file_.close();
    if (!error) error = file_.open(full);
    if (!error) error = createExtFile(extPathFor(file_.path()));
    // Reached with a file this call created: it is closed, then deleted, and the first error is
    // the one reported.
    if (error) {
        (void)file_.close();
        dos::deleteFile(full);
        return error;
    }
    path_ = file_.path();
    return {};
}

// Reuses the first deleted record, so the file grows just when there is none: with records 0 to 5
// in use, the count is 6 and the new character becomes record 6.
dos::IoError CharFile::append(const tracker::TCHARACTER& character) {
    CHARNEWTYPE::Bytes record;
    const auto slot = findName(file_, DELETEDNAME, record);
    // Without this check a failed scan, which also gives -1, would pass for "no deleted slot".
    if (slot.error) return slot.error;
    std::int64_t at = slot.value;
    if (at < 0) {
        const auto count = file_.recordCount();
        if (count.error) return count.error;
        at = count.value;
    }
    return writeAt(file_, at, toRecord(character).encode());
}

RewriteResult CharFile::rewrite(const tracker::TCHARACTER& character, std::string_view storedName,
                                OnIoError onError) {
    return rewriteRecord(file_, character, storedName, onError);
}

// False means the name was not found; I/O errors go to failOnError instead.
bool CharFile::markDeleted(std::string_view name) {
    CHARNEWTYPE::Bytes record;
    const auto found = findName(file_, name, record);
    dos::failOnError(found.error);
    if (found.value < 0) return false;
    // findName left the matching record's bytes here, so they are altered and written back to the
    // same place. The namespace is spelled out because the member of the same name hides the free
    // function.
    charfiles::markDeleted(record);
    dos::failOnError(writeAt(file_, found.value, record));
    return true;
}

void CharFile::close() {
    path_.clear();
    dos::failOnError(file_.close());
}

// Deleted slots are counted as well. The lower limit of 0 covers an empty file, where taking off
// the header would give -1.
std::int64_t CharFile::characterCount() const {
    if (!file_.isOpen()) return 0;
    const auto count = file_.recordCount();
    return count.error ? 0 : std::max<std::int64_t>(count.value - 1, 0);
}

RewriteResult rewriteInFile(const std::string& path, const tracker::TCHARACTER& character,
                            std::string_view storedName, OnIoError onError) {
    dos::RecordFile file(CHARNEWTYPE::SIZE);
    if (auto error = file.open(path)) {
        if (onError == OnIoError::fatal) throw dos::RuntimeError(error);
        return RewriteResult::failed;
    }
    // The path comes with the character (a group file brings it along): a file that does
    // not begin with the header is no character file, and nothing is written into it.
    const auto count = file.recordCount();
    CHARNEWTYPE::Bytes header;
    dos::IoError error = count.error;
    // An empty file is not read, so it ends as notFound below rather than as a read error.
    if (!error && count.value > 0) error = file.read(header);
    RewriteResult result = RewriteResult::failed;
    if (error) {
        if (onError == OnIoError::fatal) throw dos::RuntimeError(error);
    } else if (count.value == 0 || !isHeaderName(recordName(header))) {
        result = RewriteResult::notFound;
    } else {
        // The scan seeks to record 1 itself, so it does not depend on where the header read left
        // the file.
        result = rewriteRecord(file, character, storedName, onError);
    }
    const auto closed = file.close();
    if (closed && onError == OnIoError::fatal) throw dos::RuntimeError(closed);
    // A failed close turns even a finished rewrite into failed.
    return closed ? RewriteResult::failed : result;
}

}  // namespace charfiles
