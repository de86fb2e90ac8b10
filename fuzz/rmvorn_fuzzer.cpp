// "RMVORN.CFG" of any content (or missing) opened as the remote terminal opens it at
// start-up, then the settings saved. Promises: opening never changes an existing file;
// FLAGS and CPORT come from its first two whole words, 0 where it ends before them; a
// missing file is created with two zero words; saving rewrites just those two words.
#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz/support/harness.h"
#include "remote/config.h"

namespace {

std::uint16_t wordAt(const fuzzing::Bytes& file, std::size_t n) {
    return file.size() >= 2 * (n + 1) ? static_cast<std::uint16_t>(file[2 * n] | file[2 * n + 1] << 8) : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::ScratchDir dir;
    dir.clear();
    fuzzing::InputParts input({data, size});
    const bool present = input.byte() & 1;
    const fuzzing::Bytes file = input.rest();
    const std::string path = dir.file(remote::CONFIGFILENAME);
    if (present) fuzzing::writeFile(path, file);

    remote::CONFIGFILETYPE config;
    const remote::SYS settings = config.open(dir.path());
    FUZZ_CHECK(config.isOpen());
    const fuzzing::Bytes before = present ? file : fuzzing::Bytes(4, 0);
    FUZZ_CHECK(fuzzing::readFile(path) == before);
    FUZZ_CHECK(settings.FLAGS == wordAt(before, 0) && settings.CPORT == wordAt(before, 1));

    const remote::SYS changed{static_cast<std::uint16_t>(settings.FLAGS ^ 0x0107), static_cast<std::uint16_t>(settings.CPORT ^ 1)};
    FUZZ_CHECK(config.write(changed));
    config.close();
    const fuzzing::Bytes after = *fuzzing::readFile(path);
    FUZZ_CHECK(after.size() == std::max<std::size_t>(before.size(), 4));
    FUZZ_CHECK(wordAt(after, 0) == changed.FLAGS && wordAt(after, 1) == changed.CPORT);
    FUZZ_CHECK(std::equal(after.begin() + 4, after.end(), before.begin() + std::min<long>(4, static_cast<long>(before.size()))));
    return 0;
}
