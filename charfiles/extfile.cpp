/*
 * Keeps profiles as fixed-size records that are addressed by record number, the key a character
 * carries. Reading seeks to that number; writing goes over it or, for NOPROFILE, to the end, and
 * hands back the number used, which the caller must keep. Failures throw, except those of
 * createExtFile and ExtFile::open, which are returned.
 */
#include "charfiles/extfile.h"

#include <limits>

#include "platform/dos/paths.h"
#include "platform/dos/runtime_error.h"

namespace charfiles {

std::string extPathFor(std::string_view charFilePath) {
    const auto parts = dos::splitPath(charFilePath);
    return parts.dir + parts.name + std::string(EXTENSIONEXT);
}

dos::IoError createExtFile(const std::string& path) {
    dos::RecordFile ext(CHAREXTENDEDTYPE::SIZE);
    // A file that opens is left untouched, so profiles already in it survive.
    if (!ext.open(path)) return ext.close();
    dos::IoError error = ext.create(path);
    if (!error) error = ext.write(CHAREXTENDEDTYPE{}.encode());
    const dos::IoError closed = ext.close();
    return error ? error : closed;
}

dos::IoError ExtFile::open(const std::string& path) { return file_.open(path); }

void ExtFile::close() { dos::failOnError(file_.close()); }

std::optional<CHAREXTENDEDTYPE> ExtFile::read(std::int16_t key) {
    const auto count = file_.recordCount();
    dos::failOnError(count.error);
    // With 3 records the valid keys are 0 to 2; key 3 gives nothing.
    if (key < 0 || key >= count.value) return std::nullopt;
    CHAREXTENDEDTYPE::Bytes bytes;
    dos::failOnError(file_.seek(key));
    dos::failOnError(file_.read(bytes));
    return CHAREXTENDEDTYPE::decode(bytes);
}

std::int16_t ExtFile::write(const CHAREXTENDEDTYPE& profile, std::int16_t key) {
    std::int64_t at = key;
    if (key == NOPROFILE) {
        const auto count = file_.recordCount();
        dos::failOnError(count.error);
        // Numbering starts at 0, so the count is the number of the record about to be added.
        at = count.value;
    }
    // A CHARKEY is 16 bits: a record it cannot number would be lost to its character.
    if (at < 0 || at > std::numeric_limits<std::int16_t>::max())
        throw dos::RuntimeError(dos::ioDiskWriteError,
                                "write " + file_.path() + ": no profile number left for record " +
                                    std::to_string(at));
    dos::failOnError(file_.seek(at));
    dos::failOnError(file_.write(profile.encode()));
    // Writing moved the position one past the record: after record 5 it is 6, giving 5.
    return static_cast<std::int16_t>(file_.position() - 1);
}

}  // namespace charfiles
