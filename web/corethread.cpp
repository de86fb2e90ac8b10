/*
 * Hands tasks from other threads to the one that calls runFor. The queue and both flags are
 * guarded by mutex_, and waiters are notified after it is released. Once stopping_ is set, drain
 * leaves the remaining tasks unrun.
 */
#include "web/corethread.h"

namespace web {

void TCORETHREAD::post(Task task) {
    {
        const std::lock_guard lock(mutex_);
        if (tasks_.size() >= QUEUEMAX) return;
        tasks_.push_back(std::move(task));
    }
    changed_.notify_one();
}

void TCORETHREAD::wake() {
    {
        const std::lock_guard lock(mutex_);
        woken_ = true;
    }
    changed_.notify_one();
}

void TCORETHREAD::stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
}

bool TCORETHREAD::stopping() const {
    const std::lock_guard lock(mutex_);
    return stopping_;
}

void TCORETHREAD::drain(std::unique_lock<std::mutex>& lock) {
    while (!tasks_.empty() && !stopping_) {
        Task task = std::move(tasks_.front());
        tasks_.pop_front();
        // Released so that the task itself can call post, wake or stop, which lock the same mutex.
        lock.unlock();
        task();
        lock.lock();
    }
}

void TCORETHREAD::runFor(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    drain(lock);
    // A wake that came before this wait left woken_ set, so the wait still ends at once.
    changed_.wait_for(lock, wait, [this] { return woken_ || stopping_ || !tasks_.empty(); });
    woken_ = false;
    drain(lock);
    lock.unlock();
    if (pass_) pass_();
}

}  // namespace web
