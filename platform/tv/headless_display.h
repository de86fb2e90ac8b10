#pragma once
// THeadlessDisplay: a back end for tests. It has a fixed size, keeps a copy of the
// last flushed screen (rows as CP437 bytes, attributes, cursor) and takes its input
// from a queue the test fills.
//
// Waiting works as on the terminal: with an empty queue waitEvent sleeps until an event
// is pushed, wake() is called or the time-out passes. The test's clock is not the
// program's, so a wait sleeps at most longestWaitMs (0 by default: a test that queued all
// its input beforehand never sleeps); a test whose input comes from another thread
// raises it. A loop that keeps waiting for input that never comes would hang the test,
// so after a bounded number of timed-out waits in a row waitEvent throws
// THeadlessStarved, which ends that run of the loop. Wake-ups do not count, and a
// wake-up, a pushed event or the report itself starts the count afresh: a loop that ran
// dry waits again once something arrives, or when the test runs it again.
//
// Threads: the input functions (push, pushKey, pushText, pushMouse, pushClick) and wake()
// may be called from any thread, the way keys and the serial line reach a terminal
// program; everything else belongs to the thread that runs the program.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tv/display.h"

namespace tv {

class THeadlessStarved : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class THeadlessDisplay : public TDisplay {
public:
    static constexpr int defaultStarvationLimit = 50;

    explicit THeadlessDisplay(int width = 80, int height = 25);

    TPoint size() const override { return {width_, height_}; }
    void flush(TScreenBuffer& screen) override;
    // The next queued event, waiting for one as described above; false after a wake-up
    // or a time-out.
    bool waitEvent(TEvent& ev, int timeoutMs) override;
    // The next queued key, skipping other events and waiting at most longestWaitMs for
    // one; throws THeadlessStarved when none comes.
    KeyCode readKey() override;
    void suspend() override { suspended_ = true; }
    void resume() override { suspended_ = false; ++resumeCount_; }
    void wake() override;
    // Shows no images unless a test says so; an image shown is kept, not drawn.
    bool showsImages() const override { return showsImages_; }
    void showImage(std::string_view sixel) override;
    void setShowsImages(bool shows) { showsImages_ = shows; }
    // The last image shown (empty when none) and how many were.
    const std::string& image() const { return image_; }
    int imageCount() const { return imageCount_; }
    // Shows colours unless a test says otherwise.
    bool showsColours() const override { return showsColours_; }
    void setShowsColours(bool shows) { showsColours_ = shows; }

    // Input for the program.
    void push(const TEvent& ev);
    void pushKey(KeyCode key, std::uint16_t shift = 0);
    // Each character as the key that types it ('a' -> 0x1E61).
    void pushText(std::string_view text);
    void pushMouse(std::uint16_t what, TPoint where, std::uint8_t buttons = mbLeftButton);
    // A left click: button down and up at the same place.
    void pushClick(TPoint where);
    std::size_t pending() const;
    void setStarvationLimit(int limit) { starvationLimit_ = limit; }
    // The longest one wait sleeps, in milliseconds, whatever time-out the program asks.
    void setLongestWait(int ms) { longestWaitMs_ = ms; }
    // The terminal changed size; the program follows at its next wait.
    void resize(int width, int height);

    // The last flushed screen.
    std::string row(int y) const;
    std::uint8_t attr(int x, int y) const;
    std::uint8_t charAt(int x, int y) const;
    TPoint cursor() const { return cursor_; }
    bool cursorVisible() const { return cursorVisible_; }
    int flushCount() const { return flushCount_; }
    bool suspended() const { return suspended_; }
    int resumeCount() const { return resumeCount_; }

private:
    const TCell& cell(int x, int y) const;
    // How long a wait for timeoutMs (negative: without limit) really sleeps.
    std::chrono::milliseconds waitLimit(int timeoutMs) const;

    int width_;
    int height_;
    std::vector<TCell> cells_;
    TPoint cursor_;
    bool cursorVisible_ = false;
    int flushCount_ = 0;
    bool suspended_ = false;
    int resumeCount_ = 0;
    bool showsImages_ = false;
    bool showsColours_ = true;
    std::string image_;
    int imageCount_ = 0;

    // Guards the queue and the wake-up flag, which other threads may change.
    mutable std::mutex mutex_;
    std::condition_variable arrived_;  // an event was pushed or wake() was called
    std::deque<TEvent> queue_;
    bool woken_ = false;
    int timedOutWaits_ = 0;
    int starvationLimit_ = defaultStarvationLimit;
    int longestWaitMs_ = 0;
};

}  // namespace tv
