/*
 * Turns the rosters into text rows for the list windows, and a chosen row back into a roster
 * index. The PRINT functions clear a row array and then let each roster item append its own row.
 * The lookups cut name, DEX and SPD out of the stored text and search the combat roster for an
 * equal key. They depend on the column layout of the rows and on rows rebuilt since the roster
 * last changed.
 */
#include "tracker/rows.h"

#include <string_view>

namespace tracker {

namespace {

// Characters first..last (1-based, inclusive) of text, as far as text goes.
std::string_view columns(std::string_view text, std::size_t first, std::size_t last) {
    if (text.size() < first) return {};
    // Columns 17 to 21 are five characters from offset 16; a shorter text gives what it has.
    return text.substr(first - 1, last - first + 1);
}

// A number text with every character after its last digit removed.
std::string_view upToLastDigit(std::string_view text) {
    // "12  " gives "12", and a text without digits gives an empty one.
    const std::size_t last = text.find_last_of("0123456789");
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// Looks up the key made of a name part and the DEX and SPD texts.
int findByKey(const TTRACKERSTATE& state, std::string_view namePart, std::string_view dexText,
              std::string_view spdText) {
    // The roster compares only name, DEX and SPD, so the zeros are mere fillers.
    const TCHARACTER key(withoutTrailingBlanks(columns(namePart, 1, 15)), upToLastDigit(dexText),
                         upToLastDigit(spdText), "0", "0", "0", "0", "0", 0, 0, state.CHARFILENAME);
    return state.COMBATROSTER.indexOf(key);
}

int indexOfCharacterRow(const TTRACKERSTATE& state, const TCHARROWS& rows, int row) {
    const std::string text = rowAt(rows, row);
    if (text.empty()) return -1;  // below 1, or beyond the rows in use
    return findByKey(state, text, columns(text, 17, 21), columns(text, 23, 27));
}

}  // namespace

void PRINTACTING(TTRACKERSTATE& state) {
    clearRows(state.ACTIVECHARS, state.ACTLINE);
    state.COMBATROSTER.forEach(
        [&](const TCHARACTER& c) { c.LISTACTING(state.ACTIVECHARS, state.ACTLINE, state.SEGMEN); });
}

void PRINTALLCHARS(TTRACKERSTATE& state) {
    clearRows(state.ALLCHARS, state.ALLLINE);
    state.COMBATROSTER.forEach([&](const TCHARACTER& c) { c.LISTALL(state.ALLCHARS, state.ALLLINE); });
}

void PRINTHOLDING(TTRACKERSTATE& state) {
    clearRows(state.HOLDCHARS, state.HOLDLINE);
    state.COMBATROSTER.forEach([&](const TCHARACTER& c) { c.LISTHOLDING(state.HOLDCHARS, state.HOLDLINE); });
}

void PRINTALL(TTRACKERSTATE& state) {
    clearRows(state.ACTIVEPLAYERS, state.LINE);
    state.PLAYERS.forEach([&](const TPLAYER& p) { p.LISTPLAYER(state.ACTIVEPLAYERS, state.LINE); });
}

int ACTINGINDEX(const TTRACKERSTATE& state, int row) { return indexOfCharacterRow(state, state.ACTIVECHARS, row); }

int ALLINDEX(const TTRACKERSTATE& state, int row) { return indexOfCharacterRow(state, state.ALLCHARS, row); }

int HOLDINGINDEX(const TTRACKERSTATE& state, int row) {
    const THOLDROW hold = rowAt(state.HOLDCHARS, row);
    if (hold.NAMEPART.empty()) return -1;
    // The numbers have their own part here, so DEX starts at column 1 and SPD follows without a
    // gap.
    return findByKey(state, hold.NAMEPART, columns(hold.NUMBERPART, 1, 5), columns(hold.NUMBERPART, 6, 10));
}

}  // namespace tracker
