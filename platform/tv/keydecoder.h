#pragma once
// Terminal input bytes to PC key codes and mouse events (the key forms are in
// keytable.h). Pure: the decoder reads from a byte source, so the
// terminal back end feeds it from fd 0 and a test feeds it raw escape strings.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/tv/event.h"

namespace tv {

// Where the decoder takes its bytes from.
class TByteSource {
public:
    virtual ~TByteSource() = default;
    // The next byte, waiting at most timeoutMs (negative: without limit); -1 when none
    // arrived in time or the input has ended.
    virtual int get(int timeoutMs) = 0;
    // Puts back one byte so the next get returns it.
    virtual void unget(std::uint8_t b) = 0;
};

// A fixed string of bytes; get returns -1 once it is used up, as a time-out would.
class TStringByteSource : public TByteSource {
public:
    explicit TStringByteSource(std::string_view bytes) : bytes_(bytes) {}
    int get(int) override {
        if (pos_ >= bytes_.size()) return -1;
        return static_cast<std::uint8_t>(bytes_[pos_++]);
    }
    void unget(std::uint8_t) override {
        if (pos_ > 0) --pos_;
    }
    bool atEnd() const { return pos_ >= bytes_.size(); }

private:
    std::string bytes_;
    std::size_t pos_ = 0;
};

class TKeyDecoder {
public:
    // A sequence's later bytes must follow within this time, or what came so far stands
    // alone (a lone ESC is the Esc key).
    static constexpr int kEscapeTimeoutMs = 100;
    // A press of the same button at the same cell within this time is a double click.
    static constexpr int kDoubleClickMs = 300;

    // Reads one unit of input (a character, a key sequence, a mouse report), waiting at
    // most timeoutMs for its first byte. Returns true with ev set to a key or mouse event;
    // false when nothing arrived or the unit stands for nothing (an unknown sequence, a
    // wheel turn, a character without a CP437 form), which is then consumed whole.
    // nowMs is the current time on a monotonic clock, for double clicks.
    bool next(TByteSource& in, TEvent& ev, int timeoutMs, std::int64_t nowMs);

private:
    bool escape(TByteSource& in, TEvent& ev, std::int64_t nowMs);
    bool csi(TByteSource& in, TEvent& ev, std::int64_t nowMs);
    bool ss3(TByteSource& in, TEvent& ev);
    bool sgrMouse(TByteSource& in, TEvent& ev, std::int64_t nowMs);
    bool x10Mouse(TByteSource& in, TEvent& ev, std::int64_t nowMs);
    bool mouse(int code, TPoint where, bool released, TEvent& ev, std::int64_t nowMs);

    std::uint8_t held_ = 0;  // buttons pressed and not yet released
    std::uint8_t lastButton_ = 0;
    TPoint lastWhere_;
    std::int64_t lastPressMs_ = 0;
    bool pressPending_ = false;  // the last press may still become a double click
};

}  // namespace tv
