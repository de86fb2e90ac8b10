/*
 * Passes key presses from a page to the thread blocked in readKey. begin names the page whose keys
 * count, and step queues them until end clears both. A timeout or a stop reads as Esc.
 */
#include "web/explosionkeys.h"

namespace web {

namespace {
constexpr std::uint16_t ESCKEY = 0x011B;
constexpr std::uint16_t PLUSKEY = 0x0D2B;   // the + key (with Shift, on the = key)
constexpr std::uint16_t MINUSKEY = 0x0C2D;
}  // namespace

void TEXPLOSIONKEYS::begin(PageId page) {
    const std::lock_guard lock(mutex_);
    owner_ = page;
    keys_.clear();
}

void TEXPLOSIONKEYS::end() {
    const std::lock_guard lock(mutex_);
    owner_.reset();
    keys_.clear();
}

void TEXPLOSIONKEYS::step(PageId page, char key) {
    {
        const std::lock_guard lock(mutex_);
        // Outside begin and end owner_ is empty and equals no page, so late keys are dropped.
        if (owner_ != page || keys_.size() >= QUEUEMAX) return;
        keys_.push_back(key);
    }
    arrived_.notify_one();
}

void TEXPLOSIONKEYS::pageGone(PageId page) { step(page, 27); }

void TEXPLOSIONKEYS::stop() {
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    arrived_.notify_all();
}

std::uint16_t TEXPLOSIONKEYS::readKey() {
    std::unique_lock lock(mutex_);
    // A stop wins over keys still queued.
    if (!arrived_.wait_for(lock, wait_, [this] { return stopped_ || !keys_.empty(); }) || stopped_) return ESCKEY;
    const char key = keys_.front();
    keys_.pop_front();
    if (key == '+') return PLUSKEY;
    if (key == '-') return MINUSKEY;
    // Whatever is neither + nor -, such as the 27 from pageGone, ends up here.
    return ESCKEY;
}

}  // namespace web
