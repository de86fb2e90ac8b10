#pragma once
// Compiled help files: topics of PC-character-set text lines, each under a help context
// number, with cross-references from a span of a line to another topic. The help
// compiler writes them; the help viewer reads them through HelpFile, which checks the
// whole file when it opens it, so a damaged file is refused instead of misread.
//
// Layout, all integers little-endian:
//   header   "VHLP", u16 version (1), u16 topic count, u32 file size, u32 CRC-32 of
//            the whole file taken with these four bytes as zero
//   index    topic count entries of { u16 context, u32 offset of the topic }, in
//            ascending context order, no context twice
//   topic    u16 context, u8 title length + title, u16 line count,
//            each line: u16 length + bytes, u16 link count,
//            each link: u16 line, u16 column, u16 length, u16 target context
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tv {

using HelpContext = std::uint16_t;

namespace helpformat {
inline constexpr char magic[4] = {'V', 'H', 'L', 'P'};
inline constexpr std::uint16_t version = 1;
inline constexpr std::size_t sizeOffset = 8;
inline constexpr std::size_t checksumOffset = 12;
inline constexpr std::size_t headerSize = 16;
inline constexpr std::size_t indexEntrySize = 6;
inline constexpr std::size_t maxFileSize = 4 * 1024 * 1024;  // larger files are refused
inline constexpr std::size_t maxTitleLength = 255;
inline constexpr std::size_t maxCount = 65535;  // topics, lines of a topic, links, line bytes
}  // namespace helpformat

// A cross-reference: bytes column .. column + length - 1 of a topic line lead to the
// topic of context target.
struct HelpCrossRef {
    std::uint16_t line = 0;
    std::uint16_t column = 0;
    std::uint16_t length = 0;
    HelpContext target = 0;
    friend bool operator==(const HelpCrossRef&, const HelpCrossRef&) = default;
};

struct HelpTopic {
    HelpContext context = 0;
    std::string title;
    std::vector<std::string> lines;    // the text, without line ends
    std::vector<HelpCrossRef> links;  // in reading order
    friend bool operator==(const HelpTopic&, const HelpTopic&) = default;
};

// The bytes of a help file holding topics. The topics must have distinct contexts and
// links inside their lines that lead to one of them, and must keep within the counts and
// the title length of helpformat (the help compiler checks all of that first).
std::vector<std::uint8_t> encodeHelpFile(const std::vector<HelpTopic>& topics);

// The standard CRC-32 (as in zip and PNG) of bytes; pass the CRC of the bytes before
// them as `crc` to go on over data in pieces.
std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

// The checksum a help file's header holds for the file `bytes` (at least a header long).
std::uint32_t helpFileChecksum(std::span<const std::uint8_t> bytes);

struct HelpFileResult;

class HelpFile {
public:
    // Reads and checks a help file.
    static HelpFileResult open(const std::string& path);
    // Checks and takes in the bytes of a help file.
    static HelpFileResult parse(std::span<const std::uint8_t> bytes);

    bool has(HelpContext context) const;
    // The topic of context; for a context without one, the topic of context 0, and
    // without that a short "no help" topic.
    const HelpTopic& topic(HelpContext context) const;
    // All topics, in ascending context order.
    const std::vector<HelpTopic>& topics() const { return topics_; }

private:
    HelpFile();

    std::vector<HelpTopic> topics_;
    HelpTopic noHelp_;
};

struct HelpFileResult {
    std::optional<HelpFile> file;  // set when the file was read and is sound
    std::string error;             // otherwise, why not
};

}  // namespace tv
