/*
 * Checks the way from help source text to a help file and back: source is compiled to topics,
 * topics are encoded to bytes, and the bytes are parsed into a file that answers look-ups by
 * context number. Helpers run the compile and parse steps and record a test failure if one goes
 * wrong. The tests of damaged files change encoded bytes and, where the checksum is not itself
 * under test, store a matching one before parsing. The last tests take the tracker's own help text
 * through the same steps and run the help compiler as a separate program.
 */
#include "platform/tv/helpfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/tv/helpsource.h"
#include "support/file_text.h"
#include "support/scratch_dir.h"

using tv::HelpCrossRef;
using tv::HelpFile;
using tv::HelpTopic;
using testing_support::fileText;

namespace {

// Mixes forms the compiler must accept: a comment before the first topic, references to topics
// defined further down, blank lines around the text, CR LF line ends, a doubled brace, a tab and a
// topic without a title.
const char* const smallSource =
    "; the tracker's help, in brief\n"
    ".topic GENERAL = 0 Using help\n"
    "\n"
    "Press {F1:GENERAL} anywhere. See {Reset:RESET} and\n"
    "{the segment window:SEGMENT}.\n"
    "\n"
    "\n"
    ".topic RESET = 14 Options | Reset\r\n"
    "F10 goes back to segment 12 of turn 0; {{braces}} stay.\r\n"
    "\tIndented {Help: keys:GENERAL} ≡ ║\r\n"
    ".topic SEGMENT = 300\n"
    "Shows the segment. {Reset:RESET}\n";

// A compile error marks the test as failed but does not stop it. The topics are returned as they
// came out, so a caller checks their number before indexing.
std::vector<HelpTopic> compiled(const std::string& source) {
    const tv::HelpCompileResult r = tv::compileHelpSource(source);
    // The list may be empty even when ok() is false, and front() on an empty vector is undefined,
    // hence the test before it.
    EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : tv::formatDiagnostic("src", r.errors.front()));
    return r.topics;
}

std::vector<std::string> errorsOf(const std::string& source) {
    std::vector<std::string> out;
    // The range is a member of a temporary result. Binding it directly keeps the whole result
    // alive until the loop ends.
    for (const auto& d : tv::compileHelpSource(source).errors) out.push_back(tv::formatDiagnostic("h.txt", d));
    return out;
}

// Needs bytes that parse. On a refusal the reader's error is recorded first, then value() throws
// and ends the test, so no caller works on an empty result.
HelpFile parsed(const std::vector<std::uint8_t>& bytes) {
    tv::HelpFileResult r = HelpFile::parse(bytes);
    EXPECT_TRUE(r.file.has_value()) << r.error;
    return std::move(r.file).value();
}

// Puts the right checksum into a file changed on purpose, so the reader must find the
// fault itself.
void reseal(std::vector<std::uint8_t>& bytes) {
    // The sum is taken while the checksum field still holds its old bytes, so this relies on
    // helpFileChecksum giving the same result whatever stands there.
    const std::uint32_t crc = tv::helpFileChecksum(bytes);
    // Low byte first, like the other numbers in the file.
    for (int i = 0; i < 4; ++i) bytes[tv::helpformat::checksumOffset + i] = static_cast<std::uint8_t>(crc >> (8 * i));
}

}  // namespace

TEST(HelpSource, CompilesTopicsLinesAndCrossReferences) {
    const std::vector<HelpTopic> topics = compiled(smallSource);
    // Fatal, because the lines below index three topics.
    ASSERT_EQ(topics.size(), 3u);

    EXPECT_EQ(topics[0].context, 0);
    EXPECT_EQ(topics[0].title, "Using help");
    // The blank lines after the .topic line and before the next one are gone, and each reference
    // has shrunk to its shown text.
    EXPECT_EQ(topics[0].lines, (std::vector<std::string>{"Press F1 anywhere. See Reset and", "the segment window."}));
    EXPECT_EQ(topics[0].links, (std::vector<HelpCrossRef>{{0, 6, 2, 0}, {0, 23, 5, 14}, {1, 0, 18, 300}}));

    EXPECT_EQ(topics[1].title, "Options | Reset");
    // Only the opening brace needs doubling: "{{" becomes "{", while "}}" outside a reference
    // stays as it is. The CR before the line end is dropped.
    EXPECT_EQ(topics[1].lines[0], "F10 goes back to segment 12 of turn 0; {braces}} stay.");
    // Tabs reach the next multiple of 8; the link text may hold a colon; UTF-8 becomes
    // the PC character set.
    EXPECT_EQ(topics[1].lines[1], "        Indented Help: keys \xF0 \xBA");
    // The tab gives 8 columns and "Indented " 9 more, hence column 17. The last colon separates
    // text from target, so "Help: keys" is shown and GENERAL is the topic.
    EXPECT_EQ(topics[1].links, (std::vector<HelpCrossRef>{{1, 17, 10, 0}}));

    EXPECT_EQ(topics[2].title, "SEGMENT");  // no title: the name
    EXPECT_EQ(topics[2].links, (std::vector<HelpCrossRef>{{0, 19, 5, 14}}));
}

TEST(HelpSource, FaultsAreReportedWithTheirLines) {
    const std::string source =
        "stray text\n"                           // 1
        ".topic A = 1\n"                        // 2
        "see {B:NOWHERE} and {C:A}\n"           // 3
        ".topic A = 2\n"                        // 4: name again
        ".topic B = 1\n"                        // 5: number again
        "{unclosed:A\n"                         // 6
        "{no target}\n"                         // 7
        "{:A}\n"                                // 8
        "{x:two words}\n"                       // 9
        ".topic = 3\n"                          // 10
        ".topic C = 70000\n"                    // 11
        ".topic D = 4x\n"                       // 12
        "bell \a and €\n"                       // 13
        "bad \xC3 byte\n"                       // 14
        + std::string(77, 'w') + "\n";          // 15
    EXPECT_EQ(errorsOf(source), (std::vector<std::string>{
        "h.txt:1: text before the first .topic line",
        "h.txt:3: cross-reference to unknown topic NOWHERE",
        "h.txt:4: topic name A is already used",
        "h.txt:5: context number 1 is already used by topic A",
        "h.txt:6: cross-reference without its closing '}'",
        "h.txt:7: cross-reference without \":TOPIC\" before '}'",
        "h.txt:8: cross-reference with no text to show",
        "h.txt:9: cross-reference to \"two words\", which is not a topic name",
        "h.txt:10: expected \".topic NAME = NUMBER [title]\"",
        "h.txt:11: context number 70000 is above 65535",
        "h.txt:12: expected \".topic NAME = NUMBER [title]\"",
        "h.txt:13: character U+0007 has no form in the PC character set",
        "h.txt:14: text that is not UTF-8",
        "h.txt:15: line is 77 columns wide; at most 76 fit",
    }));
    EXPECT_EQ(errorsOf(""), (std::vector<std::string>{
        "h.txt:1: no topics: a help source needs at least one \".topic NAME = NUMBER\" line"}));
    // The other side of the width limit: 76 columns pass, 77 are refused above.
    EXPECT_TRUE(errorsOf(".topic A = 1\n" + std::string(76, 'w') + "\n").empty());
}

TEST(HelpFile, CompiledFileReadsBack) {
    testing_support::ScratchDir dir;
    const std::vector<HelpTopic> topics = compiled(smallSource);
    const std::vector<std::uint8_t> bytes = tv::encodeHelpFile(topics);
    dir.write("VORN2HLP.HLP", bytes);

    tv::HelpFileResult r = HelpFile::open(dir.file("VORN2HLP.HLP"));
    ASSERT_TRUE(r.file.has_value()) << r.error;
    // Compares whole topics, links included, so nothing may be lost or altered on the way through
    // the disk.
    EXPECT_EQ(r.file->topics(), topics);
    EXPECT_EQ(r.file->topic(14).title, "Options | Reset");
    EXPECT_EQ(r.file->topic(300), topics[2]);
    EXPECT_EQ(r.file->topic(7), topics[0]);  // unknown: the general topic

    // With no topic 0 to fall back on, a look-up of an unknown context still returns a topic with
    // a title and some text, so a caller has something to show.
    const HelpFile withoutGeneral = parsed(tv::encodeHelpFile({HelpTopic{14, "Reset", {"F10 resets."}, {}}}));
    EXPECT_FALSE(withoutGeneral.has(0));
    EXPECT_EQ(withoutGeneral.topic(7).title, "No help");
    EXPECT_FALSE(withoutGeneral.topic(7).lines.empty());

    // A file that cannot be read gives an empty result, not an exception.
    EXPECT_FALSE(HelpFile::open(dir.file("MISSING.HLP")).file.has_value());
    EXPECT_FALSE(HelpFile::open(dir.path()).file.has_value());  // a directory
}

TEST(HelpFile, DamagedFilesAreRefused) {
    const std::vector<std::uint8_t> good = tv::encodeHelpFile(compiled(smallSource));
    // The undamaged bytes must parse, or the refusals below would prove nothing.
    ASSERT_TRUE(HelpFile::parse(good).file.has_value());

    // Every truncation, and a flipped bit anywhere, is refused rather than misread.
    for (std::size_t n = 0; n < good.size(); ++n) {
        // Starts with the empty file (n = 0) and stops one byte short of the full length.
        const std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(HelpFile::parse(cut).file.has_value()) << "cut to " << n;
    }
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::vector<std::uint8_t> bad = good;
        // Flips one bit in each byte in turn, so the stored checksum is hit as well as the data it
        // protects.
        bad[i] ^= 0x10;
        EXPECT_FALSE(HelpFile::parse(bad).file.has_value()) << "byte " << i;
    }
    std::vector<std::uint8_t> longer = good;
    // Extra bytes at the end are refused too, even a single zero.
    longer.push_back(0);
    EXPECT_FALSE(HelpFile::parse(longer).file.has_value());
}

TEST(HelpFile, WellSealedButInconsistentFilesAreRefused) {
    // Faults a checksum cannot catch, because the writer itself made them.
    HelpTopic a{5, "A", {"short"}, {{0, 2, 9, 5}}};    // link beyond the line
    HelpTopic b{6, "B", {"text"}, {{3, 0, 1, 6}}};     // link below the last line
    HelpTopic c{7, "C", {"text"}, {{0, 0, 4, 99}}};    // link to no topic
    HelpTopic d{8, "D", {"text"}, {{0, 1, 0, 8}}};     // empty link
    // Each topic is encoded alone and, except for c, links to its own context, so the marked fault
    // is the only one in the file. The encoder writes such links without complaint; finding them
    // is the reader's work.
    for (const HelpTopic& t : {a, b, c, d}) {
        const tv::HelpFileResult r = HelpFile::parse(tv::encodeHelpFile({t}));
        EXPECT_FALSE(r.file.has_value()) << t.title;
        EXPECT_NE(r.error.find("damaged"), std::string::npos) << r.error;
    }

    // Two empty topics give the smallest file with an order between index entries.
    const std::vector<std::uint8_t> two = tv::encodeHelpFile({HelpTopic{5, "A", {}, {}}, HelpTopic{6, "B", {}, {}}});
    // An index entry starts with the two-byte context, and the four-byte offset of the topic
    // follows at entry + 2.
    const std::size_t secondEntry = tv::helpformat::headerSize + tv::helpformat::indexEntrySize;
    // Each row changes one byte. Writing 5 over the second context repeats the first, so the index
    // must rise strictly; writing 7 keeps the order but disagrees with the 6 stored in the topic
    // itself.
    const struct { std::size_t at; std::uint8_t value; const char* why; } faults[] = {
        {secondEntry, 5, "index out of order"},                  // context 5 twice
        {secondEntry, 7, "topic does not match its index entry"},
        {secondEntry + 2, 0xF0, "topic outside the file"},       // offset beyond the end
        {6, 9, "index runs past the end"},                       // topic count
    };
    for (const auto& f : faults) {
        std::vector<std::uint8_t> bad = two;
        bad[f.at] = f.value;
        // Without a matching checksum the file would be refused for that, and the check named in
        // the row would never be reached.
        reseal(bad);
        const tv::HelpFileResult r = HelpFile::parse(bad);
        EXPECT_FALSE(r.file.has_value());
        // The reason is compared as well, since a refusal for another cause would hide a missing
        // check.
        EXPECT_NE(r.error.find(f.why), std::string::npos) << r.error;
    }
}

TEST(HelpFile, TopicsSharingOneRegionAreRefused) {
    // Topic c (3..50) is its context, a title of c - 3 bytes and 65535 lines. Read as a
    // line, each later topic's header is one line of c bytes, so every topic runs on
    // into the same region of empty lines: a small file that would decode to 48 topics
    // of 65535 lines each.
    constexpr std::size_t first = 3, last = 50;
    // The header and all 48 index entries come first, zeroed, because each topic's offset is known
    // only when its bytes are appended.
    std::vector<std::uint8_t> bytes(tv::helpformat::headerSize + (last - first + 1) * tv::helpformat::indexEntrySize);
    std::copy_n(tv::helpformat::magic, 4, bytes.begin());
    bytes[4] = 1;
    bytes[6] = static_cast<std::uint8_t>(last - first + 1);
    for (std::size_t c = first; c <= last; ++c) {
        const std::size_t entry = tv::helpformat::headerSize + (c - first) * tv::helpformat::indexEntrySize;
        bytes[entry] = static_cast<std::uint8_t>(c);
        // Taken before the insertions below, so it is where this topic starts.
        const auto offset = static_cast<std::uint32_t>(bytes.size());
        for (int i = 0; i < 4; ++i) bytes[entry + 2 + i] = static_cast<std::uint8_t>(offset >> (8 * i));
        // Topic 3 is 3, 0, 0, FF, FF. Topic 4 is 4, 0, 1, 'T', FF, FF, which read as a line has
        // length 4 and the text 1, 'T', FF, FF, ending exactly where topic 5 begins. The title of
        // c - 3 bytes makes this fit for each c, and is why the contexts start at 3.
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(c), 0, static_cast<std::uint8_t>(c - 3)});
        bytes.insert(bytes.end(), c - 3, 'T');
        bytes.insert(bytes.end(), {0xFF, 0xFF});
    }
    // The last topic needs 65535 empty lines of two bytes and a two-byte link count of 0, together
    // 2 * 65536 bytes. Topic 3 uses the 47 later headers as lines and then 65488 empty ones, so it
    // ends inside the same zeros.
    bytes.insert(bytes.end(), 2 * 65536, 0);  // empty lines, then no links
    const auto size = static_cast<std::uint32_t>(bytes.size());
    for (int i = 0; i < 4; ++i) bytes[tv::helpformat::sizeOffset + i] = static_cast<std::uint8_t>(size >> (8 * i));
    // Comes after the last change to the bytes, the size field included.
    reseal(bytes);
    const tv::HelpFileResult r = HelpFile::parse(bytes);
    EXPECT_FALSE(r.file.has_value());
    // Each topic is well formed by itself, so it is the total decoded size that must be noticed.
    EXPECT_NE(r.error.find("far more room than the file"), std::string::npos) << r.error;
}

TEST(HelpFile, OpenRefusesWhatIsNoRegularFileWithoutWaiting) {
    testing_support::ScratchDir dir;
    // Opening a FIFO for reading normally blocks until a writer appears. None does here, so an
    // open that waited would hang the test.
    ASSERT_EQ(::mkfifo(dir.file("VORN2HLP.HLP").c_str(), 0600), 0);
    EXPECT_FALSE(HelpFile::open(dir.file("VORN2HLP.HLP")).file.has_value());
    EXPECT_FALSE(HelpFile::open(dir.path()).file.has_value());
}

TEST(HelpFile, TopicsSharingBytesAreRefused) {
    // Topic 2's entry leads into the text of topic 1, which holds the 7 bytes of a whole
    // topic. Were such a file accepted, entries leading into one long text could make the
    // reader copy that text once per entry.
    const std::uint8_t topic2[] = {2, 0, 0, 0, 0, 0, 0};  // context 2, no title, lines or links
    // The text is built from a pair of iterators because it contains zero bytes, at which a C
    // string would end.
    std::vector<std::uint8_t> bytes =
        tv::encodeHelpFile({HelpTopic{1, "", {std::string(std::begin(topic2), std::end(topic2))}, {}},
                            HelpTopic{2, "", {}, {}}});
    const std::size_t firstTopic = tv::helpformat::headerSize + 2 * tv::helpformat::indexEntrySize;
    // Topic 1 has no title, so its text starts 7 bytes after the topic does.
    const std::size_t insideFirst = firstTopic + 2 + 1 + 2 + 2;  // context, title length, line count, line length
    // Topic 2 is encoded last and takes exactly 7 bytes, so cutting that many off the end removes
    // it and nothing else.
    bytes.resize(bytes.size() - sizeof topic2);  // topic 2's own bytes go; its entry leads into topic 1
    const std::size_t secondOffset = tv::helpformat::headerSize + tv::helpformat::indexEntrySize + 2;
    for (int i = 0; i < 4; ++i) bytes[secondOffset + i] = static_cast<std::uint8_t>(insideFirst >> (8 * i));
    // The stored size must follow the cut, so that sharing bytes is the one fault left to find.
    for (int i = 0; i < 4; ++i)
        bytes[tv::helpformat::sizeOffset + i] = static_cast<std::uint8_t>(bytes.size() >> (8 * i));
    reseal(bytes);

    const tv::HelpFileResult r = HelpFile::parse(bytes);
    EXPECT_FALSE(r.file.has_value());
    EXPECT_NE(r.error.find("topics share bytes"), std::string::npos) << r.error;
}

namespace {

const std::string trackerHelpSource = std::string(VORN_SOURCE_DIR) + "/tracker/help/vorn2hlp.txt";
const std::string helpCompiler = std::string(VORN_BIN_DIR) + "/helpc";

}  // namespace

TEST(TrackerHelp, EveryMenuContextHasItsOwnTopic) {
    // The help contexts of the tracker's menu bar (submenus and entries), the general
    // topic 0 and the calculator's context 1.
    const std::vector<tv::HelpContext> menuContexts = {
        0, 1,
        2, 3, 4, 5, 6, 7,                          // ≡ menu
        8, 9, 10, 11, 12,                          // File
        21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,  // Characters
        32, 33, 34, 35,                            // Group
        36, 37, 38, 39, 40,                        // Link
        13, 14, 15, 16, 17, 18, 19,                // Options
        41, 43, 42,                                // Help
    };
    // Uses the real help text, so an error in that text fails here with its path and line.
    const tv::HelpCompileResult compiledHelp = tv::compileHelpSource(fileText(trackerHelpSource));
    for (const auto& d : compiledHelp.errors) ADD_FAILURE() << tv::formatDiagnostic(trackerHelpSource, d);
    // The checks below look at topics that have been encoded and parsed, as a program reading the
    // help file gets them.
    const HelpFile help = parsed(tv::encodeHelpFile(compiledHelp.topics));

    std::set<std::string> titles;
    for (tv::HelpContext c : menuContexts) {
        // Must be fatal: for an unknown context topic() returns the general topic, and the checks
        // below would then judge the wrong one.
        ASSERT_TRUE(help.has(c)) << "no topic for help context " << c;
        const HelpTopic& t = help.topic(c);
        EXPECT_EQ(t.context, c);
        // insert() reports false for a title already in the set, so two menu entries cannot share
        // one.
        EXPECT_TRUE(titles.insert(t.title).second) << "context " << c << " repeats the title " << t.title;
        EXPECT_GE(t.lines.size(), 3u) << "context " << c << " says next to nothing";
    }
    // Every topic leads on to others, and none is left out of reach.
    std::set<tv::HelpContext> reached = {0};
    for (const HelpTopic& t : help.topics()) {
        EXPECT_FALSE(t.links.empty()) << t.title << " has no cross-references";
        // A topic counts as reached when a link in any topic names it; no path from topic 0 is
        // followed. Topic 0 is in the set from the start, since it needs no link.
        for (const HelpCrossRef& r : t.links) reached.insert(r.target);
    }
    for (const HelpTopic& t : help.topics()) EXPECT_TRUE(reached.count(t.context)) << t.title << " is never referred to";
}

TEST(TrackerHelp, BuildPutsTheCompiledFileBesideThePrograms) {
    const std::string built = std::string(VORN_BIN_DIR) + "/VORN2HLP.HLP";
    // Running the tests without the default target is allowed, so a file not yet built skips the
    // test.
    if (!std::ifstream(built)) GTEST_SKIP() << built << " is made by the default build target";
    const tv::HelpCompileResult fresh = tv::compileHelpSource(fileText(trackerHelpSource));
    const std::vector<std::uint8_t> expected = tv::encodeHelpFile(fresh.topics);
    const std::string onDisk = fileText(built);
    // Compares every byte, so the same source must always encode the same way. It fails when the
    // help text has changed since the file was built.
    EXPECT_EQ(std::vector<std::uint8_t>(onDisk.begin(), onDisk.end()), expected) << "stale help file";
}

TEST(TrackerHelp, CompilerReportsFaultsAndWritesNothing) {
    if (!std::ifstream(helpCompiler)) GTEST_SKIP() << helpCompiler << " is made by the default build target";
    testing_support::ScratchDir dir;
    const std::string bad = ".topic A = 1\nsee {B:MISSING}\n.topic A = 2\n";
    dir.write("bad.txt", std::vector<unsigned char>(bad.begin(), bad.end()));
    // The error output goes to a file in the scratch directory, where the test can read it after
    // the program ends.
    const std::string command = helpCompiler + " " + dir.file("bad.txt") + " " + dir.file("OUT.HLP") + " 2>" +
                                dir.file("errors.txt");
    EXPECT_NE(std::system(command.c_str()), 0);
    const std::string errors = fileText(dir.file("errors.txt"));
    // Both faults must be listed, so the compiler may not stop at the first, and each message
    // begins with the path as it was given on the command line.
    EXPECT_NE(errors.find(dir.file("bad.txt") + ":2: cross-reference to unknown topic MISSING"), std::string::npos)
        << errors;
    EXPECT_NE(errors.find(dir.file("bad.txt") + ":3: topic name A is already used"), std::string::npos) << errors;
    // No output may appear after errors, not even for the topics that were sound.
    EXPECT_FALSE(std::ifstream(dir.file("OUT.HLP")));

    const std::string good = ".topic A = 1\nsee {A:A}\n";
    dir.write("good.txt", std::vector<unsigned char>(good.begin(), good.end()));
    // The same output name now has to work, which shows that the missing file above was due to the
    // faults and not to the path.
    ASSERT_EQ(std::system((helpCompiler + " " + dir.file("good.txt") + " " + dir.file("OUT.HLP")).c_str()), 0);
    EXPECT_TRUE(HelpFile::open(dir.file("OUT.HLP")).file.has_value());
}
