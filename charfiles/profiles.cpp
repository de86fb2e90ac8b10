/*
 * Carries an extended profile between its ".EXT" record, the dialog's texts and the character that
 * refers to it. READPROFILE finds the file from FILENAME and the record from CHARKEY, and
 * toProfileData makes the texts; fromProfileData turns them back, and STOREPROFILE writes the
 * record and then the character's link to it.
 */
#include "charfiles/profiles.h"

#include "charfiles/extfile.h"
#include "platform/objects/numbertext.h"

namespace charfiles {

std::string statText(std::uint8_t value) { return objects::rightAligned(value, PROFILEDATA::NUMBERMAX); }

TPROFILELOOKUP READPROFILE(const tracker::TCHARACTER& character) {
    TPROFILELOOKUP lookup;
    if (character.CHARKEY == NOPROFILE) return lookup;
    lookup.path = extPathFor(character.FILENAME);
    ExtFile ext;
    // open hands back an error, so a true result means failure. The empty name is tested first, as
    // no path can be formed from it.
    if (character.FILENAME.empty() || ext.open(lookup.path)) {
        lookup.status = ProfileStatus::cannotOpen;
        return lookup;
    }
    const auto profile = ext.read(character.CHARKEY);
    ext.close();
    lookup.status = profile ? ProfileStatus::found : ProfileStatus::corrupted;
    if (profile) lookup.profile = *profile;
    return lookup;
}

PROFILEDATA toProfileData(const CHAREXTENDEDTYPE& profile) {
    PROFILEDATA data;
    for (std::size_t i = 0; i < data.STATS.size(); ++i) data.STATS[i] = statText(profile.STATS[i]);
    for (std::size_t i = 0; i < data.DISADS.size(); ++i) data.DISADS[i] = profile.DISADS[i];
    for (std::size_t i = 0; i < data.POWERS.size(); ++i) data.POWERS[i] = profile.POWERS[i];
    return data;
}

CHAREXTENDEDTYPE fromProfileData(const PROFILEDATA& data) {
    CHAREXTENDEDTYPE profile;
    for (std::size_t i = 0; i < data.STATS.size(); ++i) profile.STATS[i] = objects::byteNumberText(data.STATS[i]);
    for (std::size_t i = 0; i < data.DISADS.size(); ++i)
        profile.DISADS[i] = objects::cutTo(data.DISADS[i], CHAREXTENDEDTYPE::DISADLENGTH);
    for (std::size_t i = 0; i < data.POWERS.size(); ++i)
        profile.POWERS[i] = objects::cutTo(data.POWERS[i], CHAREXTENDEDTYPE::POWERLENGTH);
    return profile;
}

StoreOutcome STOREPROFILE(tracker::TCHARACTER& character, const CHAREXTENDEDTYPE& profile, CharFile& current) {
    ExtFile ext;
    if (character.FILENAME.empty() || ext.open(extPathFor(character.FILENAME))) return StoreOutcome::cannotOpen;
    // The profile is written first because appending decides the key: with CHARKEY at NOPROFILE
    // and 4 records in the file, it becomes 4, and the rewrite below stores that.
    character.CHARKEY = ext.write(profile, character.CHARKEY);
    // When the character's file is already open as the current one, the rewrite goes through it
    // instead of opening it a second time.
    if (current.isOpen() && character.FILENAME == current.path())
        current.rewrite(character, character.NAME, OnIoError::fatal);
    else
        rewriteInFile(character.FILENAME, character, character.NAME, OnIoError::fatal);
    ext.close();
    return StoreOutcome::stored;
}

}  // namespace charfiles
