#pragma once
// TCHARACTER: one character the tracker knows about, with its seven combat numbers, its
// flag and held action, the link to its extended profile and the file it came from.
// Streamed as type 1000 (group files write whole characters).
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/object.h"
#include "platform/objects/stream.h"
#include "tracker/rowarrays.h"

namespace tracker {

// The fields of a character file record (28 bytes on disk; the file layer maps them to
// bytes). STATS are DEX, SPD, OCV, DCV, ECV and the low bytes of STUN and END.
struct CharRecordFields {
    static constexpr std::size_t NAMELENGTH = 15;
    std::string NAME;  // at most NAMELENGTH characters
    std::array<std::uint8_t, 7> STATS{};
    std::int8_t FTURN = 0;
    std::int8_t FSEG = 0;
    std::uint8_t FTYPE = 0;
    std::int16_t CHARKEY = -1;

    friend bool operator==(const CharRecordFields&, const CharRecordFields&) = default;
};

class TCHARACTER : public objects::TStreamable {
public:
    static constexpr objects::StreamType STREAMTYPE = 1000;
    static constexpr std::size_t MAXFILENAME = 79;  // characters the stream field holds
    static constexpr std::size_t STOREDSIZE = 104;  // bytes STORE writes after the name

    // INIT: the numbers come as typed texts (see objects::numberText); the one-byte
    // fields keep the low 8 bits. Flag and hold start cleared.
    TCHARACTER(std::string_view name, std::string_view dex, std::string_view spd, std::string_view ocv,
               std::string_view dcv, std::string_view ecv, std::string_view stun, std::string_view endur,
               std::int16_t charKey, char fchar, std::string_view fileName);

    // A character read from a character file record: FCHAR 0, the given file path.
    static std::unique_ptr<TCHARACTER> fromRecordFields(const CharRecordFields& record, std::string_view fileName);
    // The record fields of this character: NAME cut to 15, STUN and END cut to their
    // low bytes, FTURN, FSEG and FTYPE 0.
    CharRecordFields RECORDFIELDS() const;

    // Appends this character's row to the acting rows when its SPD acts in segmen and
    // it carries no "*" flag.
    virtual void LISTACTING(TCHARROWS& rows, int& next, int segmen) const;
    // Appends this character's row to the rows of all characters.
    virtual void LISTALL(TCHARROWS& rows, int& next) const;
    // Appends this character's holding row when it holds its action.
    virtual void LISTHOLDING(THOLDROWS& rows, int& next) const;

    // STORE writes the fields in the group-file order; FILENAME longer than MAXFILENAME
    // is a StreamError::write (a path is never stored cut).
    void STORE(objects::TStream& s) const;
    // LOAD reads them back (the type number already read).
    static std::unique_ptr<TCHARACTER> LOAD(objects::TStream& s);

    // One step's bookkeeping after SEGMEN and TURN took their new values: in one of the
    // character's segments the flag counts down a phase and a held action lapses,
    // except in the very segment and turn in which they were set.
    void PHASEUPDATE(int segmen, int turn);

    // The row shared by the acting and all-characters lists (at most 65 characters).
    std::string characterRow() const;

    objects::StreamType streamType() const override { return STREAMTYPE; }
    void write(objects::TStream& s) const override { STORE(s); }

    std::string NAME;
    std::uint8_t DEX = 0;
    std::uint8_t SPD = 0;
    std::uint8_t OCV = 0;
    std::uint8_t DCV = 0;
    std::uint8_t ECV = 0;
    std::int16_t STUN = 0;
    std::int16_t ENDUR = 0;
    std::int16_t CHARKEY = -1;  // record of the extended profile, -1 for none
    bool FFLAG = false;
    std::int16_t FSEG = 12;
    std::int16_t FPHASES = 0;
    std::int16_t FTURN = 0;
    bool HFLAG = false;
    std::int16_t HTURN = 0;
    std::int16_t HSEG = 12;
    char FCHAR = 0;
    std::string FILENAME;  // full path of the character's file; empty when none

private:
    TCHARACTER() = default;  // for LOAD
};

}  // namespace tracker
