/*
 * Pairs a mutex with its holder's thread id, which lets repeated calls return early.
 */
#include "platform/uart/interrupt_flag.h"

namespace uart {

void TInterruptFlag::disable() {
    if (heldByCaller()) return;
    lock_.lock();
    owner_.store(std::this_thread::get_id());
}

void TInterruptFlag::enable() {
    if (!heldByCaller()) return;
    // Cleared before unlocking, or it could erase the next holder's id.
    owner_.store(std::thread::id{});
    lock_.unlock();
}

bool TInterruptFlag::heldByCaller() const { return owner_.load() == std::this_thread::get_id(); }

}  // namespace uart
