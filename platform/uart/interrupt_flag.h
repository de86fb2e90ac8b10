#pragma once
// The processor's interrupt flag as a lock. disable() (CLI) takes it and enable() (STI)
// releases it; like the flag, neither counts: a second CLI changes nothing and one STI
// enables again. Interrupts are delivered only by a thread holding the flag, so code
// between disable() and enable() runs as it would with interrupts off.
#include <atomic>
#include <mutex>
#include <thread>

namespace uart {

class TInterruptFlag {
public:
    void disable();
    void enable();
    // Whether the calling thread has interrupts disabled.
    bool heldByCaller() const;

private:
    std::mutex lock_;
    std::atomic<std::thread::id> owner_{};
};

}  // namespace uart
