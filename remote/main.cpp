// REMVORN: the players' remote terminal.
#include <unistd.h>

#include <iostream>
#include <memory>
#include <stdexcept>

#include "dice/random.h"
#include "platform/dos/clock.h"
#include "platform/dos/paths.h"
#include "platform/speaker/sink_select.h"
#include "platform/speaker/speaker.h"
#include "platform/tv/terminal_display.h"
#include "remote/ui/testapp.h"

namespace {

// The chat editor's share of the free memory: what lies beyond HEAPSIZE paragraphs.
std::size_t editorPoolBytes() {
    constexpr std::size_t paragraph = 16;
    const long pages = ::sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    const std::size_t free = static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize) / paragraph;
    return free > remote::HEAPSIZE ? (free - remote::HEAPSIZE) * paragraph : 0;
}

// Until the serial driver is linked in, no port has a line.
class TNOLINE final : public remote::TREMOTELINK {
public:
    bool open(int) override { return false; }
    bool handshake(const dos::Clock&) override { return false; }
    void disconnect() override {}
    void close() override {}
    std::optional<std::uint8_t> poll() override { return {}; }
    std::optional<std::uint8_t> payloadByte() override { return {}; }
    bool receiveDice(dice::TDICERESULT&) override { return false; }
    void sendDice(const dice::TDICERESULT&) override {}
    void sendPlayerJoined(std::string_view) override {}
    void sendPlayerLeft(std::uint8_t) override {}
    void sendKey(std::uint16_t) override {}
};

}  // namespace

int main() {
    // The audio device is probed before the screen is taken, so nothing it reports
    // lands on the screen.
    speaker::Speaker speaker(speaker::openSinkFromEnvironment());
    std::unique_ptr<tv::TDisplay> display;
    try {
        display = tv::makeTerminalDisplay();
    } catch (const std::runtime_error& e) {
        std::cerr << "REMVORN: " << e.what() << '\n';
        return 1;
    }
    dice::TimeSeededDice dice;
    dos::LocalClock clock;
    TNOLINE link;
    remote::TTESTAPP app(*display, {speaker, dice, clock, link, dos::currentDirectory(), dos::programDirectory(),
                                    editorPoolBytes()});
    app.run();
    app.DONE();
    return 0;
}
