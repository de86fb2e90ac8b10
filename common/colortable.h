#pragma once
// The items of the Colors dialog, the same in both windowed programs: each names one
// entry of the application palette. The groups and items appear in the dialog in this
// order, and the palette indexes in this order are also words 3..44 of "VORN.CFG".
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace common {

struct COLORITEM {
    std::string_view name;
    std::uint8_t index;  // 1-based entry of the application palette
};

struct COLORGROUP {
    std::string_view name;
    std::span<const COLORITEM> items;
};

namespace colortable_detail {

inline constexpr std::array<COLORITEM, 1> desktop{{{"Color", 32}}};

inline constexpr std::array<COLORITEM, 6> menus{{
    {"Normal", 2}, {"Disabled", 3}, {"Shortcut", 4},
    {"Selected", 5}, {"Selected disabled", 6}, {"Shortcut selected", 7},
}};

inline constexpr std::array<COLORITEM, 29> dialogs{{
    {"Frame/background", 33}, {"Frame icons", 34},      {"Scroll bar page", 35},
    {"Scroll bar icons", 36}, {"Static text", 37},      {"Label normal", 38},
    {"Label selected", 39},   {"Label shortcut", 40},   {"Button normal", 41},
    {"Button default", 42},   {"Button selected", 43},  {"Button disabled", 44},
    {"Button shortcut", 45},  {"Button shadow", 46},    {"Cluster normal", 47},
    {"Cluster selected", 48}, {"Cluster shortcut", 49}, {"Input normal", 50},
    {"Input selected", 51},   {"Input arrow", 52},      {"History button", 53},
    {"History sides", 54},    {"History bar page", 55}, {"History bar icons", 56},
    {"List normal", 57},      {"List focused", 58},     {"List selected", 59},
    {"List divider", 60},     {"Information pane", 61},
}};

inline constexpr std::array<COLORITEM, 6> viewer{{
    {"Frame passive", 8}, {"Frame active", 9},     {"Frame icons", 10},
    {"Scroll bar page", 11}, {"Scroll bar icons", 12}, {"Text", 13},
}};

}  // namespace colortable_detail

inline constexpr std::array<COLORGROUP, 4> COLORGROUPS{{
    {"Desktop", colortable_detail::desktop},
    {"Menus", colortable_detail::menus},
    {"Dialogs/Calc", colortable_detail::dialogs},
    {"Viewer", colortable_detail::viewer},
}};

inline constexpr std::size_t COLORITEMCOUNT = colortable_detail::desktop.size() + colortable_detail::menus.size() +
                                              colortable_detail::dialogs.size() + colortable_detail::viewer.size();

// The palette indexes of all items, group after group.
constexpr std::array<std::uint16_t, COLORITEMCOUNT> colorItemIndexes() {
    std::array<std::uint16_t, COLORITEMCOUNT> out{};
    std::size_t n = 0;
    for (const auto& group : COLORGROUPS)
        for (const auto& item : group.items) out[n++] = item.index;
    return out;
}

}  // namespace common
