// The terminal key decoder on raw bytes as a terminal sends them. Promises: every call
// with input left consumes at least one byte (so the input loop can never spin), and
// what it hands back is a key with a code or a mouse event at a cell on the screen's
// side of the origin with known buttons.
#include <cstdint>
#include <string_view>

#include "fuzz/support/harness.h"
#include "platform/tv/keydecoder.h"

namespace {

// Counts the bytes taken so that progress can be checked.
class CountingSource final : public tv::TByteSource {
public:
    explicit CountingSource(std::string_view bytes) : bytes_(bytes) {}
    int get(int) override {
        if (pos_ >= bytes_.size()) return -1;
        return static_cast<std::uint8_t>(bytes_[pos_++]);
    }
    void unget(std::uint8_t b) override {
        FUZZ_CHECK(pos_ > 0 && static_cast<std::uint8_t>(bytes_[pos_ - 1]) == b);
        --pos_;
    }
    std::size_t position() const { return pos_; }
    bool atEnd() const { return pos_ >= bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

constexpr std::uint8_t allButtons = tv::mbLeftButton | tv::mbRightButton | tv::mbMiddleButton;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CountingSource in({reinterpret_cast<const char*>(data), size});
    tv::TKeyDecoder decoder;
    std::int64_t now = 0;
    while (!in.atEnd()) {
        const std::size_t before = in.position();
        tv::TEvent ev;
        const bool got = decoder.next(in, ev, 0, now);
        FUZZ_CHECK(in.position() > before);
        now += 7;
        if (!got) continue;
        if (ev.what == tv::evKeyDown) {
            FUZZ_CHECK(ev.keyDown.keyCode != tv::kbNoKey);
        } else {
            FUZZ_CHECK(ev.what & tv::evMouse);
            FUZZ_CHECK(ev.mouse.where.x >= 0 && ev.mouse.where.y >= 0);
            FUZZ_CHECK((ev.mouse.buttons & ~allButtons) == 0);
        }
    }
    return 0;
}
