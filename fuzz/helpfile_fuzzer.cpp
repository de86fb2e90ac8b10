// The compiled help file reader, twice per input: on the bytes as they are, and with the
// header's size and checksum made to fit, so that the fuzzer reaches past the checksum
// into the index and the topics. Promises: a file it accepts has its topics in ascending
// context order, cross-references inside their topic's text and leading to a topic, and
// writes back to bytes that read as the same topics; the help window shows it, moves
// between its cross-references, follows them, scrolls and goes back, and closes on Esc.
#include <cstdint>
#include <memory>
#include <span>

#include "fuzz/support/harness.h"
#include "platform/tv/headless_display.h"
#include "platform/tv/helpfile.h"
#include "platform/tv/helpviewer.h"
#include "platform/tv/program.h"

namespace {

void checkAccepted(const tv::HelpFile& file) {
    const auto& topics = file.topics();
    for (std::size_t i = 0; i < topics.size(); ++i) {
        const tv::HelpTopic& t = topics[i];
        if (i > 0) FUZZ_CHECK(topics[i - 1].context < t.context);
        FUZZ_CHECK(&file.topic(t.context) == &t);
        for (const tv::HelpCrossRef& r : t.links) {
            FUZZ_CHECK(r.line < t.lines.size() && r.length > 0);
            FUZZ_CHECK(std::size_t(r.column) + r.length <= t.lines[r.line].size());
            FUZZ_CHECK(file.has(r.target));
        }
    }
    const auto again = tv::HelpFile::parse(tv::encodeHelpFile(topics));
    FUZZ_CHECK(again.file && again.file->topics() == topics);
}

// Browses the file in a help window on a headless screen, from the topic in the middle.
void browse(tv::HelpFile file) {
    static tv::THeadlessDisplay display(80, 25);
    static tv::TProgram program(display);
    const auto& topics = file.topics();
    const tv::HelpContext start = topics.empty() ? 0 : topics[topics.size() / 2].context;
    for (tv::KeyCode k : {tv::kbTab, tv::kbEnter, tv::kbTab, tv::kbShiftTab, tv::kbEnter, tv::kbEnd, tv::kbPgDn,
                          tv::kbRight, tv::kbBack, tv::kbHome, tv::kbAltF1, tv::kbDown})
        display.pushKey(k);
    display.pushClick({5, 3});
    display.pushKey(tv::kbEsc);
    try {
        program.executeDialog(std::make_unique<tv::THelpWindow>(tv::TRect(0, 0, 40, 8), std::move(file), start),
                              nullptr);
    } catch (const tv::THeadlessStarved&) {
        FUZZ_CHECK(!"the help window did not close on Esc");
    }
    FUZZ_CHECK(display.pending() == 0);
}

void readBytes(std::span<const std::uint8_t> bytes) {
    auto result = tv::HelpFile::parse(bytes);
    FUZZ_CHECK(result.file.has_value() == result.error.empty());
    if (!result.file) return;
    checkAccepted(*result.file);
    browse(std::move(*result.file));
}

void putU32(fuzzing::Bytes& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    readBytes({data, size});
    if (size < tv::helpformat::headerSize) return 0;
    fuzzing::Bytes fitted(data, data + size);
    putU32(fitted, tv::helpformat::sizeOffset, static_cast<std::uint32_t>(size));
    putU32(fitted, tv::helpformat::checksumOffset, tv::helpFileChecksum(fitted));
    readBytes(fitted);
    return 0;
}
