#include "platform/tv/helpfile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "platform/dos/openfile.h"

namespace tv {

namespace {

using namespace helpformat;

void putU16(std::vector<std::uint8_t>& out, std::size_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void putU32At(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void putBytes(std::vector<std::uint8_t>& out, const std::string& s) { out.insert(out.end(), s.begin(), s.end()); }

// Reads the file's fields front to back; every read is checked against the end, and a
// read past it sets `failed` and yields zeros, so parsing stops with a clean error.
class ByteReader {
public:
    ByteReader(std::span<const std::uint8_t> bytes, std::size_t pos) : bytes_(bytes), pos_(pos) {}

    bool failed() const { return failed_; }
    std::size_t position() const { return pos_; }
    // An unsigned little-endian number of `width` bytes (1, 2 or 4).
    std::uint32_t u(std::size_t width) {
        if (!take(width)) return 0;
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < width; ++i) v |= std::uint32_t(bytes_[pos_ - width + i]) << (8 * i);
        return v;
    }
    std::string text(std::size_t length) {
        if (!take(length)) return {};
        return std::string(reinterpret_cast<const char*>(bytes_.data() + pos_ - length), length);
    }

private:
    bool take(std::size_t n) {
        if (failed_ || n > bytes_.size() - pos_) {
            failed_ = true;
            return false;
        }
        pos_ += n;
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_;
    bool failed_ = false;
};

const HelpTopic* findTopic(const std::vector<HelpTopic>& topics, HelpContext context) {
    const auto it = std::lower_bound(topics.begin(), topics.end(), context,
                                     [](const HelpTopic& t, HelpContext c) { return t.context < c; });
    return it != topics.end() && it->context == context ? &*it : nullptr;
}

HelpFileResult refused(const std::string& why) { return {std::nullopt, "damaged help file: " + why}; }

// What the topics of a file may take in memory, for each byte of the file. A line costs
// at least 2 bytes in the file and a std::string in memory, so a sound file stays well
// below; topics that overlap in the file (index entries into one region) do not.
constexpr std::size_t decodedPerFileByte = sizeof(std::string);
constexpr std::string_view tooMuchText = "its topics take far more room than the file";

// Takes cost from the room left; false when there is not that much.
bool spend(std::size_t& room, std::size_t cost) {
    if (cost > room) return false;
    room -= cost;
    return true;
}

// Reads the topic at `offset`, spending what it takes in memory from room, and sets `end`
// just past it; an empty error means it is sound (links still unchecked).
std::string readTopic(std::span<const std::uint8_t> bytes, std::size_t offset, HelpTopic& t, std::size_t& room,
                      std::size_t& end) {
    ByteReader in(bytes, offset);
    t.context = static_cast<HelpContext>(in.u(2));
    t.title = in.text(in.u(1));
    if (!spend(room, sizeof(HelpTopic) + t.title.size())) return std::string(tooMuchText);
    const std::size_t lineCount = in.u(2);
    for (std::size_t i = 0; i < lineCount && !in.failed(); ++i) {
        t.lines.push_back(in.text(in.u(2)));
        if (!spend(room, sizeof(std::string) + t.lines.back().size())) return std::string(tooMuchText);
    }
    const std::size_t linkCount = in.u(2);
    if (!spend(room, linkCount * sizeof(HelpCrossRef))) return std::string(tooMuchText);
    for (std::size_t i = 0; i < linkCount && !in.failed(); ++i) {
        HelpCrossRef r;
        r.line = static_cast<std::uint16_t>(in.u(2));
        r.column = static_cast<std::uint16_t>(in.u(2));
        r.length = static_cast<std::uint16_t>(in.u(2));
        r.target = static_cast<HelpContext>(in.u(2));
        t.links.push_back(r);
    }
    if (in.failed()) return "topic runs past the end of the file";
    end = in.position();
    for (const HelpCrossRef& r : t.links)
        if (r.line >= t.lines.size() || r.length == 0 ||
            std::size_t(r.column) + r.length > t.lines[r.line].size())
            return "cross-reference outside its topic's text";
    return {};
}

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    crc = ~crc;
    for (std::uint8_t b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::uint32_t helpFileChecksum(std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, headerSize> header{};
    std::copy_n(bytes.begin(), checksumOffset, header.begin());  // the checksum field stays zero
    return crc32(bytes.subspan(headerSize), crc32(header));
}

std::vector<std::uint8_t> encodeHelpFile(const std::vector<HelpTopic>& topics) {
    std::vector<const HelpTopic*> order;
    for (const HelpTopic& t : topics) order.push_back(&t);
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->context < b->context; });

    std::vector<std::uint8_t> out(magic, magic + sizeof magic);
    putU16(out, version);
    putU16(out, order.size());
    out.resize(headerSize + order.size() * indexEntrySize);  // size, CRC and index follow
    for (std::size_t i = 0; i < order.size(); ++i) {
        const HelpTopic& t = *order[i];
        const std::size_t entry = headerSize + i * indexEntrySize;
        out[entry] = static_cast<std::uint8_t>(t.context & 0xFF);
        out[entry + 1] = static_cast<std::uint8_t>(t.context >> 8);
        putU32At(out, entry + 2, static_cast<std::uint32_t>(out.size()));

        putU16(out, t.context);
        out.push_back(static_cast<std::uint8_t>(t.title.size()));
        putBytes(out, t.title);
        putU16(out, t.lines.size());
        for (const std::string& line : t.lines) {
            putU16(out, line.size());
            putBytes(out, line);
        }
        putU16(out, t.links.size());
        for (const HelpCrossRef& r : t.links)
            for (std::size_t v : {std::size_t(r.line), std::size_t(r.column), std::size_t(r.length), std::size_t(r.target)})
                putU16(out, v);
    }
    putU32At(out, sizeOffset, static_cast<std::uint32_t>(out.size()));
    putU32At(out, checksumOffset, helpFileChecksum(out));
    return out;
}

HelpFile::HelpFile() {
    noHelp_.title = "No help";
    noHelp_.lines = {"No help is available for this item."};
}

HelpFileResult HelpFile::open(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    const auto read = dos::readRegularFile(path, [&](std::string_view piece) {
        bytes.insert(bytes.end(), piece.begin(), piece.end());
        return bytes.size() <= maxFileSize;
    });
    if (read.error) return {std::nullopt, "cannot read " + path};
    if (!read.value) return refused("larger than any help file");
    return parse(bytes);
}

HelpFileResult HelpFile::parse(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < headerSize || std::memcmp(bytes.data(), magic, sizeof magic) != 0)
        return {std::nullopt, "not a help file"};
    ByteReader header(bytes, sizeof magic);
    if (header.u(2) != version) return {std::nullopt, "help file of another version"};
    const std::size_t count = header.u(2);
    if (header.u(4) != bytes.size()) return refused("its length is wrong (truncated?)");
    if (header.u(4) != helpFileChecksum(bytes)) return refused("checksum mismatch");
    if (bytes.size() - headerSize < count * indexEntrySize) return refused("index runs past the end");

    HelpFile file;
    std::size_t room = bytes.size() * decodedPerFileByte;
    ByteReader index(bytes, headerSize);
    // Topics written by the compiler never share bytes, so together they fit in the file
    // after the index. Holding them to that keeps what a file can make the reader hold
    // to the file's size: index entries that all lead into one long topic text would
    // otherwise have it copied once per entry.
    std::size_t topicBytesLeft = bytes.size() - headerSize - count * indexEntrySize;
    for (std::size_t i = 0; i < count; ++i) {
        const auto context = static_cast<HelpContext>(index.u(2));
        const std::size_t offset = index.u(4);
        if (i > 0 && context <= file.topics_.back().context) return refused("index out of order");
        HelpTopic t;
        if (offset >= bytes.size()) return refused("topic outside the file");
        std::size_t end = offset;
        if (std::string why = readTopic(bytes, offset, t, room, end); !why.empty()) return refused(why);
        if (end - offset > topicBytesLeft) return refused("topics share bytes, so they take far more room than the file");
        topicBytesLeft -= end - offset;
        if (t.context != context) return refused("topic does not match its index entry");
        file.topics_.push_back(std::move(t));
    }
    for (const HelpTopic& t : file.topics_)
        for (const HelpCrossRef& r : t.links)
            if (!file.has(r.target)) return refused("cross-reference to a missing topic");
    return {std::move(file), {}};
}

bool HelpFile::has(HelpContext context) const { return findTopic(topics_, context) != nullptr; }

const HelpTopic& HelpFile::topic(HelpContext context) const {
    if (const HelpTopic* t = findTopic(topics_, context)) return *t;
    if (const HelpTopic* general = findTopic(topics_, 0)) return *general;
    return noHelp_;
}

}  // namespace tv
