/*
 * Writes each event as one line stamped with the time, holding the mutex across the write and
 * flush.
 */
#include "web/eventlog.h"

#include <cstdio>

namespace web {

void TEVENTLOG::line(std::string_view text) {
    const dos::TimeOfDay t = clock_.now();
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d ", t.hour, t.minute, t.second);
    const std::lock_guard lock(mutex_);
    out_ << stamp << text << '\n' << std::flush;
}

}  // namespace web
