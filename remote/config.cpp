#include "remote/config.h"

#include <array>

#include "platform/dos/names.h"
#include "platform/dos/paths.h"

namespace remote {

namespace {

using Word = std::array<std::uint8_t, 2>;

Word littleEndian(std::uint16_t value) {
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
}

// The next word of the file, or 0 when the file ends before it.
std::uint16_t readWord(dos::RecordFile& file) {
    Word w{};
    if (file.read(w)) return 0;
    return static_cast<std::uint16_t>(w[0] | (w[1] << 8));
}

}  // namespace

SYS CONFIGFILETYPE::open(const std::string& dir) {
    const std::string path = dos::joinPath(dir, CONFIGFILENAME);
    SYS settings;
    // A file that is there but may not be written is still read, and never replaced:
    // creating it anew would lose the settings it holds.
    if (!file_.open(path, dos::RecordFile::Access::readWrite) ||
        (dos::findExisting(path) && !file_.open(path, dos::RecordFile::Access::readOnly))) {
        settings.FLAGS = readWord(file_);
        settings.CPORT = readWord(file_);
        return settings;
    }
    if (!file_.create(path)) write(settings);
    return settings;
}

bool CONFIGFILETYPE::write(const SYS& settings) {
    if (!file_.isOpen()) return false;
    if (file_.seek(0)) return false;
    if (file_.write(littleEndian(settings.FLAGS))) return false;
    return !file_.write(littleEndian(settings.CPORT));
}

void CONFIGFILETYPE::close() {
    if (!file_.isOpen()) return;
    [[maybe_unused]] const auto ignored = file_.close();  // nothing was written since the last check
}

}  // namespace remote
