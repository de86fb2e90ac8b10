#pragma once
// The interrupt vector table: 256 entries, each an interrupt service routine with the
// data it runs on (what a far pointer with its data segment gave the DOS code).
#include <array>
#include <cstdint>
#include <mutex>

namespace uart {

struct TInterruptVector {
    void (*routine)(void* context) = nullptr;
    void* context = nullptr;

    bool operator==(const TInterruptVector&) const = default;
};

class TVectorTable {
public:
    TInterruptVector get(std::uint8_t number) const;
    void set(std::uint8_t number, TInterruptVector vector);

private:
    mutable std::mutex lock_;
    std::array<TInterruptVector, 256> table_{};
};

}  // namespace uart
