#pragma once
// The fixed row arrays the list windows draw from. Rows are numbered from 1 (row n is
// element n - 1); each array has a next-free-row index that starts at 1, so the rows in
// use are 1 .. next - 1. Rows past the end of an array are never written: once an array
// is full, further rows are dropped and the index stays at size + 1.
#include <array>
#include <cstddef>
#include <string>

#include "common/players.h"

namespace tracker {

inline constexpr std::size_t CHARLISTROWS = 200;   // rows of each character list
inline constexpr std::size_t CHARROWWIDTH = 65;    // characters of a character row
inline constexpr std::size_t HOLDPARTWIDTH = 30;   // characters of each part of a holding row

using TCHARROWS = std::array<std::string, CHARLISTROWS>;

struct THOLDROW {
    std::string NAMEPART;    // the name, padded to 16
    std::string NUMBERPART;  // DEX and SPD, 5 columns each
};
using THOLDROWS = std::array<THOLDROW, CHARLISTROWS>;

// The players list's rows (20 of at most 30 characters), the type the players fill.
inline constexpr std::size_t PLAYERLISTROWS = common::PLAYERROWS;
using common::TPLAYERROWS;

// Stores row at position `next` and moves `next` on, unless the array is full.
template <class Rows>
void appendRow(Rows& rows, int& next, typename Rows::value_type row) {
    if (next < 1 || next > static_cast<int>(rows.size())) return;
    rows[static_cast<std::size_t>(next - 1)] = std::move(row);
    ++next;
}

// Row n, or an empty row when n is outside 1 .. size.
template <class Rows>
typename Rows::value_type rowAt(const Rows& rows, int n) {
    if (n < 1 || n > static_cast<int>(rows.size())) return {};
    return rows[static_cast<std::size_t>(n - 1)];
}

// Empties every row and sets `next` back to 1.
template <class Rows>
void clearRows(Rows& rows, int& next) {
    rows.fill({});
    next = 1;
}

}  // namespace tracker
