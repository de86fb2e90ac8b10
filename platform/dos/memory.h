#pragma once
// How much memory is free, as the DOS programs asked of the system at start-up.
#include <cstddef>

namespace dos {

// The physical memory the system has available now, in bytes; 0 when it cannot tell.
std::size_t freeMemoryBytes();

}  // namespace dos
