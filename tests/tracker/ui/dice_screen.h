#pragma once
// Where the running tracker shows its dice: the Dice window's interior and the input line.
#include <string>
#include <vector>

#include "tracker_app.h"

namespace tracker_test {

// The Dice window's interior: screen rows 5..9, columns 1..18.
constexpr int diceTop = 5;
constexpr int diceRows = 5;
constexpr int diceWidth = 18;
// The input window's interior is screen row 2, columns 1..18; the entry follows
// "Input: " from column 9.
constexpr int inputRow = 2;
constexpr int entryLeft = 9;
constexpr int entryWidth = 10;

inline std::vector<std::string> diceWindow(const TrackerApp& t) {
    std::vector<std::string> rows;
    for (int y = diceTop; y < diceTop + diceRows; ++y) rows.push_back(t.row(y).substr(1, diceWidth));
    return rows;
}

// What the input line shows after "Input: ", blanks included.
inline std::string inputEntry(const TrackerApp& t) { return t.row(inputRow).substr(entryLeft, entryWidth); }

// Rows as the Dice window shows them, each padded to the interior's width.
inline std::vector<std::string> padded(std::vector<std::string> rows) {
    for (auto& r : rows) r.resize(diceWidth, ' ');
    return rows;
}

}  // namespace tracker_test
