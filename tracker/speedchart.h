#pragma once
// The speed chart: which SPD values act in each of the 12 segments of a turn.
// SPD 0 and SPD above 12 act in no segment.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace tracker {

inline constexpr int SEGMENTSPERTURN = 12;
inline constexpr int MAXSPD = 12;

// One bit per SPD value: bit n is set when SPD n acts in the segment.
using TSPEEDSET = std::uint16_t;

namespace detail {
constexpr TSPEEDSET speeds(std::initializer_list<int> spds) {
    TSPEEDSET set = 0;
    for (int spd : spds) set = static_cast<TSPEEDSET>(set | (1u << spd));
    return set;
}
}  // namespace detail

// SPEEDCHART[s - 1] is the set of speeds that act in segment s.
inline constexpr std::array<TSPEEDSET, SEGMENTSPERTURN> SPEEDCHART = {
    detail::speeds({12}),
    detail::speeds({6, 7, 8, 9, 10, 11, 12}),
    detail::speeds({4, 5, 8, 9, 10, 11, 12}),
    detail::speeds({3, 6, 7, 9, 10, 11, 12}),
    detail::speeds({5, 8, 10, 11, 12}),
    detail::speeds({2, 4, 6, 7, 8, 9, 10, 11, 12}),
    detail::speeds({1, 7, 9, 11, 12}),
    detail::speeds({3, 5, 6, 8, 9, 10, 11, 12}),
    detail::speeds({4, 7, 8, 10, 11, 12}),
    detail::speeds({5, 6, 9, 10, 11, 12}),
    detail::speeds({7, 8, 9, 10, 11, 12}),
    detail::speeds({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
};

// Whether a character of this SPD acts in this segment (false for a segment outside 1..12).
constexpr bool actsInSegment(int spd, int segment) {
    if (spd < 1 || spd > MAXSPD || segment < 1 || segment > SEGMENTSPERTURN) return false;
    return (SPEEDCHART[static_cast<std::size_t>(segment - 1)] >> spd) & 1u;
}

}  // namespace tracker
