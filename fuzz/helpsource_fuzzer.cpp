// The help compiler on any source text. Promises: every fault comes back as a
// diagnostic on a line of the source, in line order; a source it compiles without fault
// gives topics that fit the help file format, whose file reads back as the same topics.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "fuzz/support/harness.h"
#include "platform/tv/helpsource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    const tv::HelpCompileResult result = tv::compileHelpSource(source);
    const std::size_t lines = std::max<std::size_t>(1, std::count(source.begin(), source.end(), '\n') + 1);
    for (std::size_t i = 0; i < result.errors.size(); ++i) {
        FUZZ_CHECK(result.errors[i].line >= 1 && result.errors[i].line <= lines);
        FUZZ_CHECK(!result.errors[i].message.empty());
        if (i > 0) FUZZ_CHECK(result.errors[i - 1].line <= result.errors[i].line);
    }
    if (!result.ok()) return 0;

    FUZZ_CHECK(!result.topics.empty());
    for (const tv::HelpTopic& t : result.topics) {
        FUZZ_CHECK(t.title.size() <= tv::helpMaxLineWidth);
        for (const std::string& line : t.lines) FUZZ_CHECK(line.size() <= tv::helpMaxLineWidth);
    }
    auto sorted = result.topics;
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.context < b.context; });
    const auto file = tv::HelpFile::parse(tv::encodeHelpFile(result.topics));
    FUZZ_CHECK(file.file && file.file->topics() == sorted);
    return 0;
}
