/*
 * Stands in for a terminal by keeping screen cells in memory and input in a queue. Output goes one
 * way: flush copies changed rows into cells_, and row, attr and charAt read them back through
 * cell. The push helpers all end in push, which appends under mutex_ and signals arrived_;
 * waitEvent and readKey sleep on that condition and take events in the order they were queued.
 */
#include "platform/tv/headless_display.h"

#include <algorithm>

#include "platform/tv/keytable.h"

namespace tv {

namespace {

// What cell returns off the screen, so row(-1) gives a full width of spaces.
const TCell outside{' ', 0};

}  // namespace

THeadlessDisplay::THeadlessDisplay(int width, int height)
    : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * height) {}

// The old picture is dropped; a row stays blank until a flush finds it dirty.
void THeadlessDisplay::resize(int width, int height) {
    width_ = width;
    height_ = height;
    cells_.assign(static_cast<std::size_t>(width) * height, TCell{});
}

// The two sizes may differ, so only their overlap is copied, while clearDirty resets the marks for
// the whole buffer.
void THeadlessDisplay::flush(TScreenBuffer& screen) {
    for (int y = 0; y < height_ && y < screen.height(); ++y) {
        if (!screen.rowDirty(y)) continue;
        for (int x = 0; x < width_ && x < screen.width(); ++x)
            cells_[static_cast<std::size_t>(y) * width_ + x] = screen.at(x, y);
    }
    screen.clearDirty();
    cursor_ = screen.cursor;
    cursorVisible_ = screen.cursorVisible;
    ++flushCount_;
}

// With longestWaitMs_ at 20, time-outs of 5, 55 and -1 give 5, 20 and 20 ms.
std::chrono::milliseconds THeadlessDisplay::waitLimit(int timeoutMs) const {
    const int ms = timeoutMs < 0 ? longestWaitMs_ : std::min(timeoutMs, longestWaitMs_);
    return std::chrono::milliseconds(std::max(ms, 0));
}

bool THeadlessDisplay::waitEvent(TEvent& ev, int timeoutMs) {
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, waitLimit(timeoutMs), [&] { return !queue_.empty() || woken_; });
    // Events go before a wake-up: if both are there, woken_ stays set and a later call reports it.
    if (!queue_.empty()) {
        ev = queue_.front();
        queue_.pop_front();
        timedOutWaits_ = 0;
        return true;
    }
    if (woken_) {
        woken_ = false;
        return false;
    }
    // With a limit of 50, the 51st timed-out wait in a row throws.
    if (++timedOutWaits_ > starvationLimit_) {
        // The report ends this run of the loop; the next run gets its own waits.
        timedOutWaits_ = 0;
        throw THeadlessStarved("headless display: the program keeps waiting for input");
    }
    return false;
}

KeyCode THeadlessDisplay::readKey() {
    std::unique_lock lock(mutex_);
    // One deadline covers the whole call, so skipped events don't prolong it.
    const auto deadline = std::chrono::steady_clock::now() + waitLimit(-1);
    for (;;) {
        while (!queue_.empty()) {
            const TEvent ev = queue_.front();
            queue_.pop_front();
            if (ev.what == evKeyDown) return ev.keyDown.keyCode;
        }
        // Ignores woken_, leaving a wake-up for the next waitEvent.
        if (!arrived_.wait_until(lock, deadline, [&] { return !queue_.empty(); }))
            throw THeadlessStarved("headless display: a key was read but none is queued");
    }
}

// A wake-up or a pushed event is something for the program to handle: its loop gets a
// fresh count of idle waits, so one that had run dry before waits again.
void THeadlessDisplay::wake() {
    {
        std::lock_guard lock(mutex_);
        woken_ = true;
        timedOutWaits_ = 0;
    }
    arrived_.notify_all();
}

void THeadlessDisplay::showImage(std::string_view sixel) {
    image_ = sixel;
    ++imageCount_;
}

void THeadlessDisplay::push(const TEvent& ev) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(ev);
        timedOutWaits_ = 0;
    }
    arrived_.notify_all();
}

void THeadlessDisplay::pushKey(KeyCode key, std::uint16_t shift) { push(TEvent::key(key, shift)); }

void THeadlessDisplay::pushText(std::string_view text) {
    for (char c : text) {
        // Where char is signed, a byte such as 0x84 would otherwise turn negative.
        const auto b = static_cast<std::uint8_t>(c);
        const KeyCode k = keyCodeOfByte(b);
        // Bytes beyond ASCII (CP437 letters) arrive with no scan code, as typed glyphs do.
        pushKey(k != kbNoKey ? k : KeyCode{b});
    }
}

void THeadlessDisplay::pushMouse(std::uint16_t what, TPoint where, std::uint8_t buttons) {
    push(TEvent::mouseEvent(what, where, buttons));
}

void THeadlessDisplay::pushClick(TPoint where) {
    pushMouse(evMouseDown, where);
    pushMouse(evMouseUp, where);
}

std::size_t THeadlessDisplay::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

const TCell& THeadlessDisplay::cell(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return outside;
    return cells_[static_cast<std::size_t>(y) * width_ + x];
}

std::string THeadlessDisplay::row(int y) const {
    std::string s;
    for (int x = 0; x < width_; ++x) s += static_cast<char>(cell(x, y).ch);
    return s;
}

std::uint8_t THeadlessDisplay::attr(int x, int y) const { return cell(x, y).attr; }

std::uint8_t THeadlessDisplay::charAt(int x, int y) const { return cell(x, y).ch; }

}  // namespace tv
