#include "platform/wakeup/wakeup.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace wakeup {

TWakeup::TWakeup() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
}

TWakeup::~TWakeup() { close(fd_); }

void TWakeup::signal() const {
    const std::uint64_t one = 1;
    // A full counter (EAGAIN) already means "pending"; nothing else can fail here.
    [[maybe_unused]] const ssize_t n = write(fd_, &one, sizeof one);
}

bool TWakeup::drain() const {
    std::uint64_t count = 0;
    return read(fd_, &count, sizeof count) == static_cast<ssize_t>(sizeof count) && count > 0;
}

}  // namespace wakeup
