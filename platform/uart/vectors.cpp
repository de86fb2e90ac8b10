/*
 * Whole entries are copied under one mutex, so a reader never pairs one routine with another's
 * context.
 */
#include "platform/uart/vectors.h"

namespace uart {

TInterruptVector TVectorTable::get(std::uint8_t number) const {
    std::lock_guard guard(lock_);
    return table_[number];
}

void TVectorTable::set(std::uint8_t number, TInterruptVector vector) {
    std::lock_guard guard(lock_);
    table_[number] = vector;
}

}  // namespace uart
