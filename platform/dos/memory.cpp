/*
 * Multiplies the available pages by the page size; the -1 sysconf gives for an unknown value
 * becomes 0.
 */
#include "platform/dos/memory.h"

#include <unistd.h>

namespace dos {

std::size_t freeMemoryBytes() {
    const long pages = ::sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize);
}

}  // namespace dos
