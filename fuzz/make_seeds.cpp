// make_seeds SOURCE_DIR OUTPUT_DIR: writes the fuzz harnesses' seed inputs, one folder per
// harness, through the project's own encoders (records, settings words, the help
// compiler, the key table), so that every seed is a file the programs themselves write
// or a terminal sends. fuzz/corpus holds the result; run it again after a format change.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "charfiles/groupfile.h"
#include "charfiles/records.h"
#include "charfiles/settings.h"
#include "fuzz/support/harness.h"
#include "platform/tv/helpfile.h"
#include "platform/tv/helpsource.h"
#include "platform/tv/keys.h"
#include "platform/tv/keytable.h"
#include "tracker/character.h"
#include "tracker/rosters.h"
#include "tracker/state.h"

namespace {

using fuzzing::Bytes;
using namespace charfiles;

// Set once by main before any seed is written. seed() and groups() build their paths from it.
std::filesystem::path outDir;

// Writes one input to outDir/harness/name, creating the folder on demand. Two seeds with the same
// harness and name share one path, so names must differ within a harness.
void seed(const std::string& harness, const std::string& name, const Bytes& bytes) {
    std::filesystem::create_directories(outDir / harness);
    fuzzing::writeFile((outDir / harness / name).string(), bytes);
}

void seed(const std::string& harness, const std::string& name, const std::string& text) {
    seed(harness, name, Bytes(text.begin(), text.end()));
}

// Works for any record type whose encode() gives a range of bytes. Nothing is put between records,
// so the order of the calls is the order in the file.
template <typename Record>
void append(Bytes& out, const Record& r) {
    const auto bytes = r.encode();
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Fills seven stats, where the old layout below has five; only dex and the key vary between seeds.
CHARNEWTYPE character(const std::string& name, std::uint8_t dex, std::int16_t key) {
    CHARNEWTYPE r;
    r.NAME = name;
    r.STATS = {dex, 4, 7, 7, 3, 44, 50};
    r.CHARKEY = key;
    return r;
}

CHAROLDTYPE oldCharacter(const std::string& name, std::uint8_t dex, std::int16_t key) {
    CHAROLDTYPE r;
    r.NAME = name;
    r.STATS = {dex, 4, 7, 7, 3};
    r.CHARKEY = key;
    return r;
}

// The number n marks the whole record: profile(2) has every stat at 12 and "Energy Blast 2d6", so
// a mixed-up record shows at once. 10 + n has to fit in a byte.
CHAREXTENDEDTYPE profile(int n) {
    CHAREXTENDEDTYPE p;
    for (auto& s : p.STATS) s = static_cast<std::uint8_t>(10 + n);
    p.POWERS[0] = "Energy Blast " + std::to_string(n) + "d6";
    p.POWERS[24] = "Flight 10\"";
    p.DISADS[0] = "Hunted";
    return p;
}

// Lays out a flags byte, then first with its size, then rest without one, since rest runs to the
// end of the input. An empty first still gets its size entry, which keeps the layout the same.
Bytes parts(std::uint8_t flags, const Bytes& first, const Bytes& rest) {
    Bytes out{flags};
    fuzzing::appendSized(out, first);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

// One buffer grows through the function and each seed is a snapshot of it, so moving a seed() call
// changes what that seed contains.
void characterFiles() {
    Bytes file;
    append(file, headerRecord());
    seed("charfile", "header-only", file);
    append(file, character("Nightfall", 23, 1));
    append(file, character("Ironclad", 14, -1));
    CHARNEWTYPE deleted = character("Gone", 10, 2);
    // The name "Gone" is replaced at once by the deletion mark; the stats and key 2 stay, as in a
    // record that was in use before.
    deleted.NAME = std::string(DELETEDNAME);
    append(file, deleted);
    append(file, character("Nightfall", 9, -1));  // a second record of one name
    append(file, character("Thug with a long", 13, -1));
    seed("charfile", "characters", file);
    // Takes five bytes off the last record so that the file no longer ends on a record boundary.
    // This shortens the shared buffer, so it has to follow the "characters" seed.
    file.resize(file.size() - 5);
    seed("charfile", "ragged-tail", file);
    // The old layout starts straight with a character record, where the newer file starts with
    // headerRecord().
    Bytes old;
    append(old, oldCharacter("FIRST", 1, 0));
    append(old, oldCharacter("Zed", 11, 255));
    seed("charfile", "obsolete", old);
}

// Takes a by value so that it can be extended and returned, which lets calls nest. A braced
// argument such as {1, 0} is two bytes of content, not a size and a fill value.
Bytes joined(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The three records have indexes 0 to 2, and each input starts with a two-byte key, low byte
// first: {1, 0} picks profile(1), {0xFF, 0xFF} is -1 for no profile, and {3, 0} is the first index
// past the end.
void profiles() {
    Bytes ext;
    append(ext, CHAREXTENDEDTYPE{});  // the placeholder of a new file
    append(ext, profile(1));
    append(ext, profile(2));
    seed("profile", "key1", joined({1, 0}, ext));
    seed("profile", "no-profile", joined({0xFF, 0xFF}, ext));
    seed("profile", "past-end", joined({3, 0}, ext));
    const std::string name = "Nightfall";
    Bytes named;
    // The name carries its size because profile records follow it directly.
    fuzzing::appendSized(named, Bytes(name.begin(), name.end()));
    seed("showedit", "found", joined(joined({2, 0}, named), ext));
    seed("showedit", "no-profile", joined(joined({0xFF, 0xFF}, named), ext));
    seed("showedit", "corrupted", joined(joined({9, 0}, named), ext));
}

void settings() {
    tracker::TTRACKERSTATE state;
    state.PREFFLAGS = 9;
    state.LINKPORT = 1;
    Bytes config;
    // Each 16-bit word is stored low byte first, so 0x0109 becomes 09 01.
    for (auto word : configWords(state)) {
        config.push_back(static_cast<std::uint8_t>(word & 0xFF));
        config.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    const auto colors = colorRecord(std::string(63, '\x1F'));
    const Bytes colorBytes(colors.begin(), colors.end());
    seed("settings", "both", parts(3, config, colorBytes));
    seed("settings", "created", parts(0, {}, {}));
    // Three bytes end in the middle of the second word. The next seed keeps three whole words and
    // cuts the colours to 40 bytes instead; config must hold at least six bytes for it.
    seed("settings", "short-config", parts(3, Bytes(config.begin(), config.begin() + 3), colorBytes));
    seed("settings", "other-palette", parts(3, Bytes(config.begin(), config.begin() + 6), Bytes(colors.begin(), colors.begin() + 40)));
}

// RMVORN.CFG: sounds and auto send on, COM2; a short one; none.
void remoteSettings() {
    seed("rmvorn", "com2", Bytes{1, 5, 0, 1, 0});
    seed("rmvorn", "short", Bytes{1, 2, 0, 1});
    seed("rmvorn", "missing", Bytes{0});
}

// The keys cover the cases that matter when profiles are matched to characters: 0 is used twice,
// 255 and 9 lie outside the four profiles, and Ann appears twice with different keys.
void migration() {
    Bytes old;
    append(old, oldCharacter("FIRST", 1, 0));
    append(old, oldCharacter("Zed", 11, 3));
    append(old, oldCharacter("Ann", 12, 1));
    append(old, oldCharacter("Bob", 13, 255));
    append(old, oldCharacter("Ann", 20, 0));
    append(old, oldCharacter("Cat", 9, 9));  // a profile past the end
    Bytes ext;
    // Record n holds profile(n), so key 3 (Zed) belongs with stats of 13 and "Energy Blast 3d6".
    for (int n = 0; n < 4; ++n) append(ext, profile(n));
    seed("migrator", "new-name", parts(2, old, ext));
    seed("migrator", "in-place", parts(3, old, ext));
    seed("migrator", "no-profiles-yes", parts(5, old, {}));
    Bytes converted;
    append(converted, headerRecord());
    append(converted, character("Ann", 12, 0));
    seed("migrator", "already-converted", parts(2, converted, ext));
}

// Group files as the Save Group command writes them.
void groups() {
    objects::TStreamRegistry registry;
    tracker::registerTrackerTypes(registry);
    // The scratch file lies directly in outDir, which main has deleted; it exists again only
    // because earlier seeds created folders below it. Keep groups() after at least one of them.
    const std::string path = (outDir / "group.tmp").string();
    const auto write = [&](const std::string& name, const tracker::TCHARLIST& list) {
        if (charfiles::writeGroupFile(registry, path, list).status != charfiles::GroupWrite::Status::written)
            throw std::runtime_error("cannot write a group file");
        seed("group", name, *fuzzing::readFile(path));
        // Removing the file keeps it out of the corpus and gives the next list a fresh file, as
        // writing over a longer one would leave its tail behind.
        std::filesystem::remove(path);
    };
    tracker::TCHARLIST list(20, 10);
    write("empty", list);
    auto flagged = std::make_unique<tracker::TCHARACTER>("Nightfall", "23", "5", "8", "8", "4", "40", "50", 1, '*',
                                                         "/games/HEROES.CHR");
    flagged->FFLAG = true;
    flagged->FPHASES = 2;
    flagged->FSEG = 6;
    auto holding = std::make_unique<tracker::TCHARACTER>("Thug", "13", "3", "4", "4", "2", "20", "25", -1, '\0', "");
    holding->HFLAG = true;
    holding->HSEG = 4;
    holding->HTURN = 1;
    // insert gives back a pointer that is empty when the list took the character; reset() drops
    // whatever comes back. The characters go in out of name order on purpose of coverage: one
    // flagged, one holding, one neither.
    list.insert(std::move(flagged)).reset();
    list.insert(std::move(holding)).reset();
    list.insert(std::make_unique<tracker::TCHARACTER>("Swiftwind", "26", "6", "9", "9", "3", "30", "40", -1, '\0',
                                                      "/games/HEROES.CHR"))
        .reset();
    write("three", list);
}

// Binary mode keeps line ends and bytes as they are. A file that cannot be opened gives an empty
// string, not an error.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The tracker's help source, a few topics per seed, and small sources of each construct.
void help(const std::filesystem::path& sourceDir) {
    const std::string source = readText(sourceDir / "tracker" / "help" / "vorn2hlp.txt");
    const auto compiled = tv::compileHelpSource(source);
    if (!compiled.ok()) throw std::runtime_error("the tracker's help source does not compile");
    seed("helpfile", "tracker-help", tv::encodeHelpFile(compiled.topics));

    const std::string small =
        "; a comment\n.topic GENERAL = 0 General help\n\n{{braces}} and a {link:DICE}\n\tTabbed\n\n"
        ".topic DICE = 3006\nType 3N, 2/K or 5E and see {General:GENERAL}.\n";
    seed("helpsource", "small", small);
    seed("helpfile", "small", tv::encodeHelpFile(tv::compileHelpSource(small).topics));
    // Has no helpfile counterpart, since it is meant to produce diagnostics: 70000 is above the
    // 16-bit limit of 65535, the second topic has no name, and a brace is never closed.
    seed("helpsource", "faults", ".topic A = 70000\n.topic = 1\ntext {no close\n.topic B = 1 \xE2\x82\xAC\n");

    std::size_t start = 0;
    for (int n = 0; start < source.size() && n < 8; ++n) {
        std::size_t end = start;
        // Moves end over up to four topic starts. Searching from end + 1 skips the match just
        // found, and the npos test stops the loop before npos + 1 would wrap to 0 and search from
        // the top again.
        for (int topics = 0; topics < 4 && end != std::string::npos; ++topics) end = source.find("\n.topic", end + 1);
        seed("helpsource", "tracker-" + std::to_string(n), source.substr(start, end == std::string::npos ? end : end - start));
        // Steps over the line feed so that the next piece begins with ".topic"; at the end of the
        // text, start reaches source.size() and the outer loop stops.
        start = end == std::string::npos ? source.size() : end + 1;
    }
}

void keys() {
    std::string typed = "3N ";
    for (tv::KeyCode k : {tv::kbF1, tv::kbCtrlF3, tv::kbAltS, tv::kbUp, tv::kbShiftTab, tv::kbCtrlLeft,
                          tv::kbDel, tv::kbShiftF10, tv::kbPgDn, tv::kbAltF4, tv::kbHome, tv::kbCtrlPgUp,
                          tv::kbAlt1, tv::kbEsc, tv::kbEnter})
        typed += tv::terminalBytesOf(k);
    typed += tv::terminalBytesOf(tv::kbRight, tv::kbShift);
    seed("keydecoder", "keys", typed);
    seed("keydecoder", "mouse-sgr", std::string("\x1b[<0;10;5M\x1b[<0;10;5m\x1b[<0;10;5M\x1b[<32;11;5M\x1b[<64;1;1M"));
    // In this older mouse form each value is sent as a character 32 higher: a space is button code
    // 0, '!' is column or row 1, and "0" (0x30) is 16.
    seed("keydecoder", "mouse-x10", std::string("\x1b[M !!\x1b[M#!!\x1b[M@\x30\x30"));
    seed("keydecoder", "utf8-and-linux-console", std::string("\xC3\xA9\xE2\x96\x88\x1b[[A\x1bOM\x1bO5R\x1b\x1b"));
}

void diceExpressions() {
    for (const char* e : {"3N", "2/N", "2/K", "1+K", "3S1K", "4-S-1K", "5E", "2/X", "0N", "3S1+K", "99999N",
                          "100E", "12345678K"}) {
        Bytes input;
        const std::string text(e);
        fuzzing::appendSized(input, Bytes(text.begin(), text.end()));
        // These bytes serve as dice and as keys, in the order the roller asks. As dice they are
        // taken modulo 6 plus 1, so 5, 0, 2 roll 6, 1, 3; as a key, 0 or 5 picks '+' from the
        // table of five.
        for (std::uint8_t b : {5, 0, 2, 3, 4, 1, 0, 0, 3, 1, 2}) input.push_back(b);
        std::string name = text;
        std::replace(name.begin(), name.end(), '/', 'h');  // '/' (the half die) cannot be in a file name
        seed("dice", name, input);
    }
}

// Link byte streams laid out from the wire tables: code 1 and a dice result ('N' with
// the STUN and BODY lines, 'X' with radius, STUN and BODY), 6 and a 15-byte name, 4 and
// an index, 8, and stray bytes (a line feed, a connect byte, a chat close pair).
void linkStreams() {
    // Ends a text with carriage return and line feed, so the dice message below is 1, 'N', "12",
    // 13, 10, "4", 13, 10.
    const auto line = [](const std::string& text) {
        Bytes b(text.begin(), text.end());
        b.push_back(13);
        b.push_back(10);
        return b;
    };
    Bytes dice = {1, 'N'};
    dice = joined(joined(dice, line("12")), line("4"));
    Bytes explosion = {1, 'X'};
    explosion = joined(joined(joined(explosion, line("2")), line("15")), line("5"));
    const std::string name = "Al             ";
    const Bytes joinedAl = joined({6}, Bytes(name.begin(), name.end()));
    // Both link harnesses get these four streams; the ones after the loop use codes meant for one
    // side only.
    for (const std::string harness : {"tracker_link", "remote_link"}) {
        seed(harness, "dice", dice);
        seed(harness, "explosion", explosion);
        seed(harness, "stray", Bytes{10, 0xAA, 0x60, 0x00, 'o', 7, 9});
        seed(harness, "disconnect", Bytes{8});
    }
    seed("tracker_link", "players", joined(joined(joinedAl, Bytes{4, 5, 4, 0}), joinedAl));
    seed("remote_link", "segments", Bytes{4, 4, 5, 6, 5, 5});
    seed("remote_link", "chats", Bytes{2, 'a', 0x1E, 0x60, 0x00, 3, 0, 3, 7});
}

// The players' pages: joins, a return, rolls, chat keys and a leave, one message a line
// after the byte that names the page, as the page's script writes them.
void pageMessages() {
    seed("page", "join_and_play",
         std::string("0{\"type\":\"join\",\"name\":\"Al\"}\n1{\"type\":\"join\",\"name\":\"Bo\",\"code\":\"123456\"}\n"
                     "0{\"type\":\"roll\",\"expr\":\"3N\"}\n0{\"type\":\"send\"}\n"
                     "1{\"type\":\"autosend\",\"on\":true}\n1{\"type\":\"roll\",\"expr\":\"4E\"}\n"
                     "1{\"type\":\"step\",\"key\":\"+\"}\n0{\"type\":\"key\",\"char\":\"\u00eb\"}\n"
                     "1{\"type\":\"key\",\"key\":\"Enter\"}\n0{\"type\":\"closechat\"}\n0{\"type\":\"leave\"}\n"));
    // Page 3 resumes with the token "t1" twice, once after the "!2" line and again after "!3" and
    // "#", so the order of the lines is part of the case.
    seed("page", "reload_and_grace",
         std::string("2{\"type\":\"join\",\"name\":\"Zo\u00eb\"}\n!2\n3{\"type\":\"resume\",\"token\":\"t1\"}\n"
                     "!3\n#\n3{\"type\":\"resume\",\"token\":\"t1\"}\n"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_seeds SOURCE_DIR OUTPUT_DIR\n";
        return 1;
    }
    outDir = argv[2];
    // Deletes the whole output folder first, so seeds that are no longer generated do not linger.
    // Anything else kept there goes too, and swapped arguments would delete the source folder.
    std::filesystem::remove_all(outDir);
    characterFiles();
    profiles();
    settings();
    migration();
    remoteSettings();
    groups();
    help(argv[1]);
    keys();
    diceExpressions();
    linkStreams();
    pageMessages();
    return 0;
}
