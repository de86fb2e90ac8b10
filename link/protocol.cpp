/*
 * Turns the link's messages into bytes on the driver port and back. In normal mode CODEPOLL takes
 * one code, and the caller must then read that code's payload with the matching method before it
 * polls again, or payload bytes would be taken as codes. In chat mode SENDKEY and RECEIVEKEY take
 * over, since a scan code may equal a message code.
 */
#include "link/protocol.h"

#include "link/keystroke.h"

namespace comlink {

namespace {
const std::string FOURBLANKS = "    ";
}

int TLINK::CODEPOLL() {
    const std::uint8_t c = com_.COMREADCH(port);
    // An empty ring reads as 0, which is below the range, so it yields 0 just as a stray byte
    // does; code 4 yields 3504.
    return c >= CODE_DICE && c <= CODE_LAST ? commandFor(c) : 0;
}

void TLINK::SENDDICE(const dice::TDICERESULT& result) {
    com_.COMWRITECH(port, CODE_DICE);
    com_.COMWRITECH(port, static_cast<std::uint8_t>(result.DICETYPE));
    // RECEIVEDICE tells these lines apart by their order alone, so both must change together.
    if (result.DICETYPE == 'X') com_.COMWRITELN(port, result.EXPRAD);
    if (result.DICETYPE == 'N' || result.DICETYPE == 'X') {
        com_.COMWRITELN(port, result.STUNSTR);
        com_.COMWRITELN(port, result.BODYSTR);
    }
}

void TLINK::SENDASKCHATGEN() { com_.COMWRITECH(port, CODE_ASKCHATGEN); }

void TLINK::SENDASKCHATSPEC(std::uint8_t playerIndex) {
    com_.COMWRITECH(port, CODE_ASKCHATSPEC);
    com_.COMWRITECH(port, playerIndex);
}

void TLINK::SENDINCSEG() { com_.COMWRITECH(port, CODE_INCSEG); }
void TLINK::SENDDECSEG() { com_.COMWRITECH(port, CODE_DECSEG); }
void TLINK::SENDRESETSEG() { com_.COMWRITECH(port, CODE_RESETSEG); }

void TLINK::SENDPLAYERLEFT(std::uint8_t playerIndex) {
    com_.COMWRITECH(port, CODE_PLAYERLEFT);
    com_.COMWRITECH(port, playerIndex);
}

void TLINK::SENDPLAYERJOINED(const std::string& name) {
    com_.COMWRITECH(port, CODE_PLAYERJOINED);
    // No length is sent: the receiver counts 15 bytes, so a 3-letter name needs 12 blanks.
    for (std::size_t i = 0; i < PLAYERNAMEFIELD; ++i)
        com_.COMWRITECH(port, i < name.size() ? static_cast<std::uint8_t>(name[i]) : ' ');
}

bool TLINK::RECEIVEDICE(dice::TDICERESULT& result, bool store) {
    const auto kind = com_.COMREADCHW(port, payloadLimit);
    if (!kind) return false;
    const int lines = *kind == 'X' ? 3 : *kind == 'N' ? 2 : 0;
    // The lines gather here first, so a time-out midway leaves result untouched.
    std::string text[3];
    for (int i = 0; i < lines; ++i)
        if (!com_.COMREADLN(port, text[i], DICELINESIZE, false, payloadLimit)) return false;
    // Tested only now: unwanted lines too had to leave the ring, or CODEPOLL would meet them.
    if (!store) return false;
    result.DICETYPE = static_cast<char>(*kind);
    if (*kind == 'X') {
        result.EXPRAD = text[0];
        result.STUNSTR = text[1];
        result.BODYSTR = text[2];
    } else if (*kind == 'N') {
        result.STUNSTR = text[0];
        result.BODYSTR = text[1];
        result.KB1STR = result.KB2STR = result.KB3STR = FOURBLANKS;
    }
    return true;
}

std::optional<std::uint8_t> TLINK::READPLAYERINDEX(std::size_t count) {
    const auto index = com_.COMREADCHW(port, payloadLimit);
    // An index past the end means the two lists are out of step: never used.
    if (!index || *index >= count) return std::nullopt;
    return index;
}

std::optional<std::string> TLINK::READPLAYERNAME() {
    std::string name;
    for (std::size_t i = 0; i < PLAYERNAMEFIELD; ++i) {
        const auto ch = com_.COMREADCHW(port, payloadLimit);
        if (!ch) return std::nullopt;
        name.push_back(static_cast<char>(*ch));
    }
    return name;
}

void TLINK::SENDKEY(std::uint16_t keyCode) {
    const TKEYSTROKEPAIR pair = KEYSTROKEPAIR(keyCode);
    com_.COMWRITECH(port, pair.scan);
    com_.COMWRITECH(port, pair.character);
}

std::optional<std::uint16_t> TLINK::RECEIVEKEY() {
    // COMREADCH gives 0 for an empty ring too: the driver is asked first, so that a scan
    // code 0 is taken as the pair's first byte and not as "nothing".
    if (!com_.COMWAITRECEIVED(port, std::chrono::milliseconds(0))) return std::nullopt;
    const std::uint8_t scan = com_.COMREADCH(port);
    const auto ch = com_.COMREADCHW(port, payloadLimit);
    if (!ch) return std::nullopt;
    // 0x60 and 0x00 join to 0x6000, the chat close key.
    const auto key = static_cast<std::uint16_t>(scan << 8 | *ch);
    if (key == 0) return std::nullopt;
    return key;
}

void TLINK::CLOSECHAT() {
    CHATENABLED = false;
    SENDKEY(CHATCLOSEKEY);
}

void TLINK::DISCONNECT() {
    // Code 8 must have left before the port closes, or the peer might never see it.
    com_.COMWRITECHW(port, CODE_DISCONNECT);
    com_.COMWAITFORCLEAR(port);
    COMMENABLED = false;
    com_.CLOSECOM(port);
}

void TLINK::CLOSEATEXIT() {
    // After DISCONNECT the flag is off, so the port is not closed twice.
    if (!COMMENABLED) return;
    COMMENABLED = false;
    com_.CLOSECOM(port);
}

// While the link is down the driver is not asked, so its report stays uncleared.
bool TLINK::LINEDROPPED() { return COMMENABLED && com_.COMCARRIERLOST(port); }

bool TLINK::RECEIVEWAITING() {
    return COMMENABLED && com_.COMWAITRECEIVED(port, std::chrono::milliseconds(0));
}

}  // namespace comlink
