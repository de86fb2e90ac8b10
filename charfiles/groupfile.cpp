#include "charfiles/groupfile.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/dos/names.h"
#include "platform/dos/recordfile.h"
#include "platform/objects/collection.h"
#include "platform/objects/stream.h"

namespace charfiles {

namespace {

using Bytes = std::vector<std::uint8_t>;
using tracker::TCHARACTER;
using tracker::TCHARLIST;

// The longest list the stream can hold, each entry with the longest name: no group ends
// further into its file than this, so nothing beyond it is ever read.
constexpr std::size_t MAXGROUPENTRYBYTES = MINGROUPENTRYBYTES + 255;
constexpr std::size_t MAXGROUPFILEBYTES =
    EMPTYGROUPBYTES + static_cast<std::size_t>(objects::TCollection::MAXCOLLECTIONSIZE) * MAXGROUPENTRYBYTES;

// A group file is handled as bytes: a file of one-byte records.
constexpr std::size_t BYTERECORD = 1;

GroupRead unreadable(std::string reason) { return {GroupRead::Status::unreadable, nullptr, std::move(reason)}; }

int wordAt(const Bytes& bytes, std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); }

// The list the bytes hold. Its header is checked first, so that a count the bytes cannot
// hold is refused before anything is built for it.
GroupRead parseGroup(const objects::TStreamRegistry& registry, Bytes bytes) {
    if (bytes.size() < EMPTYGROUPBYTES || wordAt(bytes, 0) != TCHARLIST::STREAMTYPE)
        return unreadable("It is not a group file.");
    const auto count = static_cast<std::int16_t>(wordAt(bytes, 2));
    if (count < 0) return unreadable("It is damaged: its count of characters is negative.");
    if (EMPTYGROUPBYTES + static_cast<std::size_t>(count) * MINGROUPENTRYBYTES > bytes.size())
        return unreadable("It is damaged: it is too short for the " + std::to_string(count) +
                          " characters it says it holds.");
    objects::TMemoryStream stream(registry, std::move(bytes));
    try {
        return {GroupRead::Status::read, stream.getAs<TCHARLIST>(), {}};
    } catch (const objects::StreamError& e) {
        return unreadable(std::string("It is damaged: ") + e.what() + ".");
    }
}

// The file image of list, or why it cannot be written.
GroupWrite imageOf(const objects::TStreamRegistry& registry, const TCHARLIST& list, Bytes& image) {
    // A path is never stored cut: a character that would come back linked to another
    // file keeps the whole group from being written.
    for (int i = 0; i < list.getCount(); ++i) {
        const TCHARACTER& c = *list.at(i);
        if (c.FILENAME.size() > TCHARACTER::MAXFILENAME) return {GroupWrite::Status::pathTooLong, c.NAME};
    }
    objects::TMemoryStream stream(registry);
    try {
        stream.put(&list);
    } catch (const objects::StreamError& e) {
        return {GroupWrite::Status::failed, e.what()};
    }
    image = stream.bytes();
    return {};
}

GroupWrite failed(const dos::IoError& error) { return {GroupWrite::Status::failed, error.message}; }

// Writes the image over the start of an open file. When that fails part-way (a full
// disk), the bytes the file held there are written back: they lie within its old length,
// so putting them back needs no room the disk lacks.
dos::IoError writeOver(dos::RecordFile& file, const Bytes& image) {
    const auto size = file.sizeBytes();
    if (size.error) return size.error;
    Bytes earlier(std::min<std::size_t>(static_cast<std::size_t>(size.value), image.size()));
    if (const dos::IoError e = file.readBlock(earlier)) return e;
    if (const dos::IoError e = file.seek(0)) return e;
    const dos::IoError written = file.writeBlock(image);
    if (written && !file.seek(0)) (void)file.writeBlock(earlier);
    return written;
}

}  // namespace

GroupRead readGroupFile(const objects::TStreamRegistry& registry, const std::string& path) {
    dos::RecordFile file(BYTERECORD);
    if (const dos::IoError e = file.open(path, dos::RecordFile::Access::readOnly)) {
        if (e.code == dos::ioFileNotFound || e.code == dos::ioPathNotFound) return {};
        return unreadable(e.message);
    }
    const auto size = file.sizeBytes();
    if (size.error) return unreadable(size.error.message);
    Bytes bytes(std::min<std::size_t>(static_cast<std::size_t>(size.value), MAXGROUPFILEBYTES));
    if (const dos::IoError e = file.readBlock(bytes)) return unreadable(e.message);
    (void)file.close();  // read only: nothing can be lost on closing
    return parseGroup(registry, std::move(bytes));
}

GroupWrite writeGroupFile(const objects::TStreamRegistry& registry, const std::string& path,
                          const TCHARLIST& list) {
    Bytes image;
    if (GroupWrite refused = imageOf(registry, list, image); refused.status != GroupWrite::Status::written)
        return refused;

    dos::RecordFile file(BYTERECORD);
    dos::IoError opened = file.open(path, dos::RecordFile::Access::readWrite);
    if (!opened) {
        const dos::IoError written = writeOver(file, image);
        const dos::IoError closed = file.close();
        if (written || closed) return failed(written ? written : closed);
        return {};
    }
    if (opened.code != dos::ioFileNotFound) return failed(opened);

    if (const dos::IoError created = file.create(path)) return failed(created);
    dos::IoError written = file.writeBlock(image);
    if (const dos::IoError closed = file.close(); !written) written = closed;
    if (written) {
        (void)dos::deleteFile(path);  // a new file that did not get its group is not left behind
        return failed(written);
    }
    return {};
}

}  // namespace charfiles
