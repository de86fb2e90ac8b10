#include "platform/dos/clock.h"

#include <sys/time.h>

#include <ctime>

namespace dos {

TimeOfDay LocalClock::now() const {
    struct timeval tv {};
    ::gettimeofday(&tv, nullptr);
    std::tm local{};
    ::localtime_r(&tv.tv_sec, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(tv.tv_usec / 10000)};
}

int millisecondsToNextMinute(const TimeOfDay& time) {
    // A leap second (60) counts as the last second of its minute.
    int second = time.second > 59 ? 59 : time.second;
    return 60000 - second * 1000 - time.hundredths * 10;
}

}  // namespace dos
