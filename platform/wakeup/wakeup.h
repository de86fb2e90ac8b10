#pragma once
// A descriptor that wakes a thread sleeping in poll(): any thread (or a signal handler)
// calls signal(); the sleeper polls fd() for reading and calls drain() when it fires.
namespace wakeup {

class TWakeup {
public:
    TWakeup();  // throws std::system_error when no descriptor can be made
    ~TWakeup();
    TWakeup(const TWakeup&) = delete;
    TWakeup& operator=(const TWakeup&) = delete;

    // Makes fd() readable until the next drain(). Safe from any thread and from a
    // signal handler; signals before a drain collapse into one wake-up.
    void signal() const;
    // Empties the descriptor; returns whether a signal was pending.
    bool drain() const;
    int fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace wakeup
