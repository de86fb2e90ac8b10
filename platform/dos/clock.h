#pragma once
// Time of day, as DOS reported it: hours 0..23, minutes, seconds and hundredths. Code
// that reads the clock takes a Clock& so tests can fix the time.
namespace dos {

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int hundredths = 0;

    bool operator==(const TimeOfDay&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeOfDay now() const = 0;
};

// The local wall clock.
class LocalClock : public Clock {
public:
    TimeOfDay now() const override;
};

// A clock that shows whatever time it was last set to.
class FixedClock : public Clock {
public:
    explicit FixedClock(TimeOfDay time = {}) : time_(time) {}
    void set(TimeOfDay time) { time_ = time; }
    TimeOfDay now() const override { return time_; }

private:
    TimeOfDay time_;
};

// Milliseconds from `time` until the next change of minute (1..60000).
int millisecondsToNextMinute(const TimeOfDay& time);

}  // namespace dos
