#pragma once
// Extended profiles of the characters in combat: finding and reading a character's
// record in the ".EXT" beside its own character file, the texts the Edit dialog shows,
// and storing an edited profile with the character's new CHARKEY. The dialogs and the
// screens are the view layer's; this does the file work.
//
// Input/output errors other than the ones handed back throw dos::RuntimeError.
#include <array>
#include <string>
#include <string_view>

#include "charfiles/charfile.h"
#include "charfiles/records.h"
#include "tracker/character.h"

namespace charfiles {

// The labels of STATS 1..12 on both screens.
inline constexpr std::array<std::string_view, 12> CHARACTERISTICLABELS = {
    "STR ", "DEX ", "CON ", "BODY", "INT ", "EGO ", "PRE ", "COM ", "SPD ", "REC ", "END ", "STUN",
};
// The labels of STATS 1..20 in the Edit dialog; the rolls (17..20) get ROLLSUFFIX.
inline constexpr std::array<std::string_view, CHAREXTENDEDTYPE::STATCOUNT> DIALOGLABELS = {
    "STR :", "DEX :", "CON :", "BODY ", "INT :", "EGO :", "PRE :", "COM :", "SPD :", "REC :",
    "END :", "STUN:", "PD  :", "rPD :", "ED  :", "rED :", "PER R", "DEX R", "INT R", "EGO R",
};
inline constexpr std::string_view ROLLSUFFIX = "oll";
inline constexpr std::size_t FIRSTROLL = 17;  // STATS number of the PER roll

// A number of STATS as the screens and the dialog show it: right-aligned in 3 characters.
std::string statText(std::uint8_t value);

inline constexpr std::string_view NOPROFILEMESSAGE = "No Extended Profile";
inline constexpr std::string_view CANNOTOPENEXTMESSAGE = "Could Not Open Extended File";
inline constexpr std::string_view CORRUPTEDEXTMESSAGE = "Corrupted Extended File";

enum class ProfileStatus {
    found,       // profile holds the record
    noProfile,   // CHARKEY is -1: profile is empty
    cannotOpen,  // the ".EXT" at path cannot be opened
    corrupted,   // the ".EXT" has no record CHARKEY
};

struct TPROFILELOOKUP {
    ProfileStatus status = ProfileStatus::noProfile;
    CHAREXTENDEDTYPE profile;
    std::string path;  // the ".EXT" formed from the character's FILENAME
};

// Locates and reads the character's profile; the ".EXT" is closed again.
TPROFILELOOKUP READPROFILE(const tracker::TCHARACTER& character);

// The texts of the Edit dialog, in its data order: the 20 numbers (each right-aligned
// in 3 characters), the 15 disadvantages, powers 1..20.
struct PROFILEDATA {
    static constexpr std::size_t NUMBERMAX = 3;
    static constexpr std::size_t EDITEDPOWERS = 20;
    std::array<std::string, CHAREXTENDEDTYPE::STATCOUNT> STATS;
    std::array<std::string, CHAREXTENDEDTYPE::DISADCOUNT> DISADS;
    std::array<std::string, EDITEDPOWERS> POWERS;
};
PROFILEDATA toProfileData(const CHAREXTENDEDTYPE& profile);
// The profile the dialog's texts give: each number as a typed number kept to its low
// byte (an empty or invalid text is 0), powers 21..25 empty, since the dialog has no
// lines for them.
CHAREXTENDEDTYPE fromProfileData(const PROFILEDATA& data);

enum class StoreOutcome { stored, cannotOpen };

// Writes the profile over the character's record, or appends it when CHARKEY is -1,
// sets CHARKEY to the record written and rewrites the character's record in its
// character file: through `current` when that is the character's file, else in the
// file opened by itself. cannotOpen (the ".EXT" cannot be opened) changes nothing.
StoreOutcome STOREPROFILE(tracker::TCHARACTER& character, const CHAREXTENDEDTYPE& profile, CharFile& current);

}  // namespace charfiles
