/*
 * Builds a combat character from typed texts, a character file record or a group stream, and turns
 * it back into a record, stream bytes or display rows. The stream pair carries the flag and hold
 * state, while the record pair drops it and narrows STUN and ENDUR to a byte. The list methods
 * append to the caller's rows at its next index. PHASEUPDATE changes the flag and hold those lists
 * read, so rows built earlier do not show its effect.
 */
#include "tracker/character.h"

#include "platform/objects/numbertext.h"
#include "tracker/speedchart.h"

namespace tracker {

using objects::cutTo;
using objects::rightAligned;

namespace {

// The name followed by blanks up to 16 characters.
std::string paddedName(const std::string& name) {
    std::string text = name;
    // The test also guards the unsigned subtraction, which would wrap to a huge count for a longer
    // name. Such a name stays uncut and shifts the columns after it.
    if (text.size() < 16) text.append(16 - text.size(), ' ');
    return text;
}

}  // namespace

TCHARACTER::TCHARACTER(std::string_view name, std::string_view dex, std::string_view spd, std::string_view ocv,
                       std::string_view dcv, std::string_view ecv, std::string_view stun, std::string_view endur,
                       std::int16_t charKey, char fchar, std::string_view fileName)
    : NAME(name),
      DEX(objects::byteNumberText(dex)),
      SPD(objects::byteNumberText(spd)),
      OCV(objects::byteNumberText(ocv)),
      DCV(objects::byteNumberText(dcv)),
      ECV(objects::byteNumberText(ecv)),
      STUN(objects::numberText(stun)),
      ENDUR(objects::numberText(endur)),
      CHARKEY(charKey),
      FCHAR(fchar),
      FILENAME(fileName) {}

std::unique_ptr<TCHARACTER> TCHARACTER::fromRecordFields(const CharRecordFields& record, std::string_view fileName) {
    std::unique_ptr<TCHARACTER> c(new TCHARACTER());
    c->NAME = record.NAME;
    c->DEX = record.STATS[0];
    c->SPD = record.STATS[1];
    c->OCV = record.STATS[2];
    c->DCV = record.STATS[3];
    c->ECV = record.STATS[4];
    // The record holds unsigned bytes, so a STUN of 300 comes back as 44 and one of -5 as 251.
    c->STUN = record.STATS[5];
    c->ENDUR = record.STATS[6];
    c->CHARKEY = record.CHARKEY;
    c->FILENAME = fileName;
    return c;
}

CharRecordFields TCHARACTER::RECORDFIELDS() const {
    CharRecordFields record;
    record.NAME = NAME.substr(0, CharRecordFields::NAMELENGTH);
    record.STATS = {DEX, SPD, OCV, DCV, ECV, static_cast<std::uint8_t>(STUN & 0xFF),
                    static_cast<std::uint8_t>(ENDUR & 0xFF)};
    record.CHARKEY = CHARKEY;
    return record;
}

std::string TCHARACTER::characterRow() const {
    std::string row = paddedName(NAME);
    for (int value : {DEX, SPD, OCV, DCV, ECV}) row += rightAligned(value, 5);
    // Both forms are five characters wide, so STUN and ENDUR keep their columns whether or not a
    // flag is shown.
    row += FFLAG ? std::string("    ") + FCHAR : std::string(5, ' ');
    row += "  " + rightAligned(STUN, 3) + "  " + rightAligned(ENDUR, 3);
    return cutTo(std::move(row), CHARROWWIDTH);
}

void TCHARACTER::LISTACTING(TCHARROWS& rows, int& next, int segmen) const {
    // FFLAG is tested too because an expired flag leaves its "*" in FCHAR.
    if (actsInSegment(SPD, segmen) && !(FFLAG && FCHAR == '*')) appendRow(rows, next, characterRow());
}

void TCHARACTER::LISTALL(TCHARROWS& rows, int& next) const { appendRow(rows, next, characterRow()); }

void TCHARACTER::LISTHOLDING(THOLDROWS& rows, int& next) const {
    if (!HFLAG) return;
    appendRow(rows, next,
              THOLDROW{cutTo(paddedName(NAME), HOLDPARTWIDTH), rightAligned(DEX, 5) + rightAligned(SPD, 5)});
}

void TCHARACTER::STORE(objects::TStream& s) const {
    // Checked before the first write, so a refused character leaves no partial data in the stream.
    if (FILENAME.size() > MAXFILENAME)
        throw objects::StreamError(objects::StreamError::Kind::write,
                                   "the path " + FILENAME + " is longer than " + std::to_string(MAXFILENAME) +
                                       " characters");
    s.writeString(NAME);
    for (std::uint8_t value : {DEX, SPD, OCV, DCV, ECV}) s.writeByte(value);
    s.writeInt16(STUN);
    s.writeInt16(ENDUR);
    s.writeByte(FFLAG ? 1 : 0);
    s.writeByte(HFLAG ? 1 : 0);
    for (std::int16_t value : {HTURN, HSEG, FSEG, FPHASES, FTURN, CHARKEY}) s.writeInt16(value);
    s.writeByte(static_cast<std::uint8_t>(FCHAR));
    s.writeField(FILENAME, MAXFILENAME);
}

std::unique_ptr<TCHARACTER> TCHARACTER::LOAD(objects::TStream& s) {
    std::unique_ptr<TCHARACTER> c(new TCHARACTER());
    // The reads must mirror STORE in order and width, or every later field shifts.
    c->NAME = s.readString();
    for (std::uint8_t* field : {&c->DEX, &c->SPD, &c->OCV, &c->DCV, &c->ECV}) *field = s.readByte();
    c->STUN = s.readInt16();
    c->ENDUR = s.readInt16();
    c->FFLAG = s.readByte() != 0;
    c->HFLAG = s.readByte() != 0;
    for (std::int16_t* field : {&c->HTURN, &c->HSEG, &c->FSEG, &c->FPHASES, &c->FTURN, &c->CHARKEY})
        *field = s.readInt16();
    c->FCHAR = static_cast<char>(s.readByte());
    c->FILENAME = s.readField(MAXFILENAME);
    return c;
}

void TCHARACTER::PHASEUPDATE(int segmen, int turn) {
    if (!actsInSegment(SPD, segmen)) return;
    // Both numbers are compared, so the same segment one turn later counts as a new phase.
    if (FFLAG && (segmen != FSEG || turn != FTURN)) {
        FPHASES = static_cast<std::int16_t>(FPHASES - 1);
        // Zero still keeps the flag: with FPHASES 1, the first counted phase leaves 0 and the
        // second gives -1 and clears it.
        if (FPHASES < 0) {
            FSEG = 0;
            FFLAG = false;
        }
    }
    if (HFLAG && (segmen != HSEG || turn != HTURN)) HFLAG = false;
}

}  // namespace tracker
