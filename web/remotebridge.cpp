#include "web/remotebridge.h"

#include <utility>
#include <vector>

#include "platform/tv/cp437.h"
#include "platform/tv/keytable.h"

namespace web {

namespace {

remote::TREMOTECORESERVICES coreServices(dice::DiceSource& dice, TEXPLOSIONKEYS& keys, const dos::Clock& clock,
                                         comlink::TLINK& link, std::string workDir, comlink::THandshakePause pause) {
    return {dice, keys, clock, link, std::move(workDir), std::move(pause)};
}

}  // namespace

TREMOTEBRIDGE::TREMOTEBRIDGE(dice::DiceSource& dice, TEXPLOSIONKEYS& keys, const dos::Clock& clock,
                             comlink::TLINK& link, std::string workDir, comlink::THandshakePause pause, TTABLE::Log log)
    : keys_(keys), log_(std::move(log)), core_(coreServices(dice, keys, clock, link, std::move(workDir), std::move(pause)), *this) {
    // In memory only, RMVORN.CFG stays as it is: the pages play the step tones (when
    // their players turn sound on), so the core always reports them; and Auto Send is
    // each player's own, so the core sends nothing by itself.
    core_.STATE.SYSFLAGS.FLAGS |= remote::SYSSOUNDS;
    core_.STATE.SYSFLAGS.FLAGS &= static_cast<std::uint16_t>(~remote::SYSAUTOSENDDICE);
}

void TREMOTEBRIDGE::addPlayer(const std::string& name) { core_.addPlayer(name, ""); }

void TREMOTEBRIDGE::removePlayer(const std::string& name) {
    const remote::TPLAYERLIST& players = core_.STATE.PLAYERS;
    for (int i = 0; i < players.getCount(); ++i) {
        if (players.at(i)->NAME == name) {
            core_.removePlayer(i);
            return;
        }
    }
}

void TREMOTEBRIDGE::roll(std::string_view expression, PageId page) {
    keys_.begin(page);
    core_.rollDice(expression);
    keys_.end();
}

void TREMOTEBRIDGE::sendDice(const dice::TDICERESULT& result) {
    core_.STATE.DICERESULT = result;
    core_.SENDDICE();
}

void TREMOTEBRIDGE::typeKey(const TKEYREQUEST& key) {
    std::uint16_t code = 0;
    if (key.named == TKEYREQUEST::Named::enter) {
        code = tv::keyCodeOfByte('\r');
    } else if (key.named == TKEYREQUEST::Named::backspace) {
        code = tv::keyCodeOfByte('\b');
    } else if (const auto b = tv::cp437::fromUnicode(key.character); b && *b >= 0x20 && *b != 0x7F) {
        // A letter that no PC key types (above ASCII) has no scan code: the link sends it
        // as such a key.
        code = *b < 0x80 ? tv::keyCodeOfByte(*b) : *b;
    }
    if (code == 0) return;  // a character outside the PC character set
    core_.typeChatKey(code);
    if (table_) table_->chatChanged(core_.chatText());
}

void TREMOTEBRIDGE::closeChat() { core_.closeChat(); }

void TREMOTEBRIDGE::segmentChanged() {
    const TSTEPTONE tone = std::exchange(tone_, TSTEPTONE::none);
    if (table_) table_->segmentChanged(core_.STATE.SEGMEN, core_.STATE.TURN, tone);
}

void TREMOTEBRIDGE::diceShown() {
    if (table_) table_->diceShown(core_.STATE.DICERESULT);
}

void TREMOTEBRIDGE::playersChanged() {
    std::vector<std::string> names;
    const remote::TPLAYERLIST& players = core_.STATE.PLAYERS;
    for (int i = 0; i < players.getCount(); ++i) names.push_back(players.at(i)->NAME);
    if (table_) table_->playersChanged(std::move(names));
}

void TREMOTEBRIDGE::linkChanged(bool up) {
    portFailed_ = false;
    if (table_) table_->linkChanged(up);
    // A chat left open by a disconnect would type into a closed line: the pages' chat
    // ends with the link.
    if (!up && core_.CHATENABLED()) core_.closeChat();
}

void TREMOTEBRIDGE::notify(remote::TNOTICE notice) {
    // A time-out is the normal end of each wait; the link's coming up is told by
    // linkChanged. A port that cannot be opened is told once until it opens.
    if (notice == remote::TNOTICE::TIMEDOUT || notice == remote::TNOTICE::CONNECTED) return;
    if (notice == remote::TNOTICE::COMMERROR) {
        if (portFailed_) return;
        portFailed_ = true;
    }
    log_(std::string(remote::NOTICETEXT(notice)));
}

// The page is the player's own: no question is asked.
bool TREMOTEBRIDGE::confirmPrivateChat(std::string_view playerName) {
    privateName_ = std::string(playerName);
    return true;
}

bool TREMOTEBRIDGE::chatOpened(const std::string& path) {
    std::optional<std::string> player;
    if (!path.empty()) player = std::move(privateName_);
    privateName_.reset();
    if (table_) table_->chatOpened(std::move(player));
    return true;
}

void TREMOTEBRIDGE::chatKeyTyped(std::uint16_t) {
    if (table_) table_->chatChanged(core_.chatText());
}

// The pages have no save question: the tracker's close ends the chat here at once.
void TREMOTEBRIDGE::chatCloseAsked() { core_.closeChat(); }

void TREMOTEBRIDGE::chatClosed() {
    if (table_) table_->chatClosed();
}

}  // namespace web
