#pragma once
// The keys of a running explosion, from the page that rolled it. The roller waits for
// them on the core's thread while the server's thread hands them in; a page that goes
// quiet ends the explosion after STEPWAIT, as Esc would, so the core never waits for ever.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

#include "dice/explosion.h"

namespace web {

inline constexpr std::chrono::seconds STEPWAIT{60};

class TEXPLOSIONKEYS final : public dice::KeyReader {
public:
    using PageId = std::uint64_t;
    explicit TEXPLOSIONKEYS(std::chrono::milliseconds wait = STEPWAIT) : wait_(wait) {}

    // Before and after a page's roll: only that page's keys count meanwhile.
    void begin(PageId page);
    void end();
    // From the server's thread: '+', '-' or Esc from a page.
    void step(PageId page, char key);
    // The page went: a running explosion of it ends.
    void pageGone(PageId page);
    // The program ends: a running explosion ends at once, and any later one at its first key.
    void stop();

    std::uint16_t readKey() override;

private:
    std::chrono::milliseconds wait_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::optional<PageId> owner_;
    bool stopped_ = false;
    std::deque<char> keys_;
    static constexpr std::size_t QUEUEMAX = 64;  // a page's burst beyond this is dropped
};

}  // namespace web
