#pragma once
// The program's one line per event on standard output, each with the time of day.
// Lines from the network's thread and the core's do not mix.
#include <mutex>
#include <ostream>
#include <string_view>

#include "platform/dos/clock.h"

namespace web {

class TEVENTLOG {
public:
    TEVENTLOG(std::ostream& out, const dos::Clock& clock) : out_(out), clock_(clock) {}
    void line(std::string_view text);

private:
    std::mutex mutex_;
    std::ostream& out_;
    const dos::Clock& clock_;
};

}  // namespace web
