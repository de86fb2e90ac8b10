#pragma once
// The work queue of the core's thread: the web server posts the pages' requests here,
// the serial line's receive hook wakes it, and the thread runs them between its passes
// over the link. Tasks run only on the thread that calls runFor().
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace web {

class TCORETHREAD {
public:
    using Task = std::function<void()>;
    // Requests waiting beyond this are dropped (the pages' rate limit keeps far below it).
    static constexpr std::size_t QUEUEMAX = 4096;

    // From any thread.
    void post(Task task);
    void wake();
    void stop();
    bool stopping() const;

    // On the core's thread: runs what is queued, then waits up to `wait` for more work or
    // a wake-up, running what came, and then the pass task. Returns early on a wake-up or
    // a stop.
    void runFor(std::chrono::milliseconds wait);
    // What runs at the end of every runFor (the seats' grace time); set before the thread runs.
    void everyPass(Task task) { pass_ = std::move(task); }

private:
    void drain(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Task> tasks_;
    bool woken_ = false;
    bool stopping_ = false;
    Task pass_;
};

}  // namespace web
