/*
 * Carries out the roster commands by moving character objects between the two rosters of the
 * shared tracker state and passing the changes on to the open character file. A roster that
 * refuses a duplicate hands the object back, so each command settles what becomes of it. Whenever
 * file_ is opened, created or closed, syncFileState copies its path to the tracker state; new
 * characters take their FILENAME from there, and that name later decides whether they belong to
 * the file. Some command sets are switched only in LOADDONE and REMOVEDONE, so these have to run
 * after a series of loads or removals.
 */
#include "charfiles/rostercommands.h"

#include <array>
#include <memory>

#include "platform/dos/names.h"
#include "platform/dos/paths.h"
#include "platform/dos/recordfile.h"
#include "platform/objects/numbertext.h"

namespace charfiles {

using tracker::TCHARACTER;

namespace {

// A set of its own, so that loading can be switched off for an empty file roster while the other
// file commands stay on.
constexpr std::array<tracker::Command, 1> LOADCOMMAND = {tracker::CMLOADCHARS};

// A character with only a name, for looking names up in a roster ordered by name.
TCHARACTER nameKey(std::string_view name) { return TCHARACTER(name, "", "", "", "", "", "", "", -1, 0, ""); }

// The path as shown in room characters: its end after "..." when it is longer.
std::string pathTail(const std::string& path, std::size_t room) {
    constexpr std::string_view ellipsis = "...";
    // A 30-character path in a room of 20 becomes "..." and its last 17 characters. Where there is
    // room for no more than the dots, the path comes back whole.
    if (path.size() <= room || room <= ellipsis.size()) return path;
    return std::string(ellipsis) + path.substr(path.size() - (room - ellipsis.size()));
}

// A number as the Edit dialog shows it: decimal, cut to the field's 2 characters.
std::string shownNumber(int value) { return objects::cutTo(std::to_string(value), CHARDATA::NUMBERMAX); }

// The constructor takes STUN and END after the combat values, unlike the field order of CHARDATA.
// The arguments are all texts, so the compiler would not notice two of them swapped.
std::unique_ptr<TCHARACTER> characterFrom(const CHARDATA& d, std::int16_t charKey, const std::string& fileName) {
    return std::make_unique<TCHARACTER>(d.NAME, d.DEX, d.SPD, d.OCV, d.DCV, d.ECV, d.STUN, d.END, charKey, '\0',
                                        fileName);
}

}  // namespace

OpenOutcome TROSTERCOMMANDS::OPENFILE(const std::string& path, const std::function<bool()>& confirmCreate) {
    const std::string expanded = dos::expandPath(path);
    // The test below is plain string equality with file_.path(), so the path is first brought into
    // the form found on disk; otherwise another spelling of the current file could reopen it and
    // refill its roster.
    const std::string onDisk = dos::findExisting(expanded).value_or(expanded);
    if (file_.isOpen() && onDisk == file_.path()) return OpenOutcome::alreadyCurrent;

    // Probe first: the current file stays open when the user declines to create one.
    dos::RecordFile probe(CHARNEWTYPE::SIZE);
    if (const dos::IoError error = probe.open(expanded)) {
        // An IoError counts as true when something failed. Only "file not found" leads on to the
        // question; any other error returns before file_, the rosters or the command sets are
        // touched.
        if (error.code != dos::ioFileNotFound) {
            openError_ = error.message;
            return OpenOutcome::cannotOpen;
        }
        if (!confirmCreate()) return OpenOutcome::notCreated;
        const dos::IoError created = file_.create(expanded);
        // Done before the result is looked at: whether or not the creation worked, the previous
        // file's characters must go and the tracker state must show what file_ now holds.
        state_.FILEROSTER.freeAll();
        syncFileState();
        if (created) {
            openError_ = created.message;
            commands_.disableCommands(tracker::FILECOMMANDS);
            return OpenOutcome::cannotCreate;
        }
        commands_.enableCommands(tracker::FILECOMMANDS);
        commands_.disableCommands(LOADCOMMAND);
        return OpenOutcome::created;
    }
    // The probe has served its purpose; closing it first keeps the same file from being open twice
    // while file_ reads it.
    probe.close();

    const ReadResult read = file_.read(expanded, state_.FILEROSTER);
    // Runs before the result is checked, so that an obsolete or failed read reaches the tracker
    // state as well.
    syncFileState();
    if (read != ReadResult::opened) {
        commands_.disableCommands(tracker::FILECOMMANDS);
        return read == ReadResult::obsolete ? OpenOutcome::obsolete : OpenOutcome::notCreated;
    }
    commands_.enableCommands(tracker::FILECOMMANDS);
    if (state_.FILEROSTER.getCount() == 0) commands_.disableCommands(LOADCOMMAND);
    return OpenOutcome::opened;
}

bool TROSTERCOMMANDS::LOADCHARACTER(int index) {
    if (index < 0 || index >= state_.FILEROSTER.getCount()) return false;
    int at = 0;
    // Searching before atRemove means that a refused character never leaves its place in the file
    // roster.
    if (state_.COMBATROSTER.search(*state_.FILEROSTER.at(index), at)) return false;
    // atRemove gives up ownership through a raw pointer, so it is wrapped at once and then moved
    // into the combat roster.
    std::unique_ptr<TCHARACTER> moving(state_.FILEROSTER.atRemove(index));
    (void)state_.COMBATROSTER.insert(std::move(moving));  // its key is free: it goes in
    rostersChanged();
    return true;
}

void TROSTERCOMMANDS::LOADDONE() {
    if (state_.COMBATROSTER.getCount() > 0) commands_.enableCommands(tracker::COMBATCOMMANDS);
}

bool TROSTERCOMMANDS::DELETECHARACTER(int index) {
    if (!file_.isOpen() || index < 0 || index >= state_.FILEROSTER.getCount()) return false;
    const std::string name = state_.FILEROSTER.at(index)->NAME;
    // The file is marked before the roster entry goes, because atFree destroys the character and a
    // failed marking could not be undone.
    if (!file_.markDeleted(name)) return false;
    state_.FILEROSTER.atFree(index);
    return true;
}

bool TROSTERCOMMANDS::REMOVECHARACTER(int index) {
    if (index < 0 || index >= state_.COMBATROSTER.getCount()) return false;
    // From here the local pointer owns the character. One from another file is destroyed when the
    // function returns; one that the file roster refuses comes back from insert and is dropped
    // there.
    std::unique_ptr<TCHARACTER> leaving(state_.COMBATROSTER.atRemove(index));
    // Returned to the file roster unless that holds the name already; otherwise it goes.
    if (belongsToCurrentFile(*leaving)) (void)state_.FILEROSTER.insert(std::move(leaving));
    rostersChanged();
    return true;
}

void TROSTERCOMMANDS::REMOVEDONE() {
    if (state_.COMBATROSTER.getCount() == 0) commands_.disableCommands(tracker::COMBATCOMMANDS);
    // Characters that went back may have refilled an empty file roster, so loading can become
    // possible again.
    if (state_.FILEROSTER.getCount() > 0) commands_.enableCommands(LOADCOMMAND);
}

void TROSTERCOMMANDS::CLEARALL() {
    state_.COMBATROSTER.freeAll();
    state_.FILEROSTER.freeAll();
    // Sent after both rosters are empty, so that whoever redraws on these messages finds no
    // characters left.
    rostersChanged();
    commands_.disableCommands(tracker::COMBATCOMMANDS);
    commands_.disableCommands(tracker::FILECOMMANDS);
    CLOSEFILE();
}

// Leaves the rosters and the command sets as they are; CLEARALL sees to those itself before
// calling this.
void TROSTERCOMMANDS::CLOSEFILE() {
    if (file_.isOpen()) file_.close();
    syncFileState();
}

std::string TROSTERCOMMANDS::STATUSTEXT(std::size_t lineWidth,
                                        const std::function<std::string(const std::string&)>& shownName) const {
    constexpr std::string_view fileLineStart = " Current File: ";
    const bool open = file_.isOpen();
    // The heading takes 15 characters, so a width of 40 leaves 25 for the path. The comparison
    // keeps the unsigned subtraction from wrapping round for a narrower line.
    const std::size_t pathRoom =
        lineWidth > fileLineStart.size() ? lineWidth - fileLineStart.size() : 0;  // npos stays unbounded
    return std::string("System Status\r") + std::string(fileLineStart) +
           (open ? pathTail(shownName ? shownName(file_.path()) : file_.path(), pathRoom) : std::string("None")) +
           "\r Characters in File: " + (open ? std::to_string(file_.characterCount()) : std::string("n/a")) +
           "\r Characters in Memory: " + std::to_string(state_.COMBATROSTER.getCount()) +
           "\r Remote Link = " + (state_.COMMENABLED ? "True" : "False");
}

bool TROSTERCOMMANDS::NEWCHARACTER(const CHARDATA& entry) {
    if (entry.NAME.empty()) return false;
    // The current file's name is recorded even if the append below fails or is skipped;
    // REMOVECHARACTER goes by it when it decides whether the character returns to the file roster.
    auto character = characterFrom(entry, NOPROFILE, state_.CHARFILENAME);
    // The pointer is empty after the move below, but the object lives on in the combat roster or
    // in `refused`, so this reference stays valid for the append.
    const TCHARACTER& written = *character;
    // A character whose key is in combat already comes back and goes after the append.
    auto refused = state_.COMBATROSTER.insert(std::move(character));
    // Write errors leave the file as it is; the character stays in combat.
    if (file_.isOpen() && !fileRosterHas(written.NAME)) (void)file_.append(written);
    refused.reset();
    rostersChanged();
    // Right even when the character was refused, since a refusal means that combat already holds
    // one with the same key.
    commands_.enableCommands(tracker::COMBATCOMMANDS);
    return true;
}

CHARDATA TROSTERCOMMANDS::EDITRECORD(int c) const {
    const TCHARACTER* ch = combatCharacter(c);
    if (!ch) return {};
    return CHARDATA{objects::cutTo(ch->NAME, CHARDATA::NAMEMAX), shownNumber(ch->DEX), shownNumber(ch->SPD),
                    shownNumber(ch->STUN), shownNumber(ch->ENDUR), shownNumber(ch->OCV),
                    shownNumber(ch->DCV), shownNumber(ch->ECV)};
}

EditOutcome TROSTERCOMMANDS::EDITCHARACTER(int c, const CHARDATA& result, std::string_view oldName) {
    // Both checks come before anything is removed, so an empty name or a bad index leaves the
    // rosters as they were.
    if (result.NAME.empty() || !combatCharacter(c)) return EditOutcome::unchanged;
    // The old character has to come out first: if name, DEX and SPD were left unchanged, the
    // edited one would be refused as a duplicate of it.
    std::unique_ptr<TCHARACTER> old(state_.COMBATROSTER.atRemove(c));
    // The profile key and file name are not in the dialog, so they are carried over; without them
    // the character would lose its profile and its tie to its file.
    auto edited = characterFrom(result, old->CHARKEY, old->FILENAME);
    const TCHARACTER& stored = *edited;
    // On a refusal the old character can go back without a clash, because its own removal has just
    // freed its key.
    if (auto refused = state_.COMBATROSTER.insert(std::move(edited))) {
        // Another combat character has the new key: keep the old one rather than lose it.
        (void)state_.COMBATROSTER.insert(std::move(old));
        return EditOutcome::alreadyInCombat;
    }
    EditOutcome outcome = EditOutcome::edited;
    // The rewrite runs only for a character of the current file. Of its results only notFound is
    // reported; an I/O error is ignored and the change in combat stands.
    if (belongsToCurrentFile(stored) &&
        file_.rewrite(stored, oldName, OnIoError::ignore) == RewriteResult::notFound)
        outcome = EditOutcome::notInFile;
    rostersChanged();
    return outcome;
}

void TROSTERCOMMANDS::FLAGCHARACTER(int c, std::string_view symbol, std::string_view phases) {
    TCHARACTER* ch = combatCharacter(c);
    if (!ch || phases.empty()) return;
    // Only the first character typed counts: "AB" flags with 'A'.
    ch->FCHAR = symbol.empty() ? DEFAULTFLAGSYMBOL : symbol.front();
    ch->FFLAG = true;
    ch->FSEG = state_.SEGMEN;
    ch->FTURN = state_.TURN;
    ch->FPHASES = objects::numberText(phases);
    rostersChanged();
}

void TROSTERCOMMANDS::UNFLAGCHARACTER(int c) {
    TCHARACTER* ch = combatCharacter(c);
    if (!ch) return;
    // FTURN and FPHASES keep their old values; the next FLAGCHARACTER overwrites them.
    ch->FCHAR = ' ';
    ch->FFLAG = false;
    ch->FSEG = 0;
    rostersChanged();
}

// The shared range check for edit and flag commands: an index outside the combat roster gives
// null, which the callers treat as nothing to do.
TCHARACTER* TROSTERCOMMANDS::combatCharacter(int c) const {
    return c >= 0 && c < state_.COMBATROSTER.getCount() ? state_.COMBATROSTER.at(c) : nullptr;
}

bool TROSTERCOMMANDS::fileRosterHas(std::string_view name) const {
    int at = 0;
    return state_.FILEROSTER.search(nameKey(name), at);
}

bool TROSTERCOMMANDS::belongsToCurrentFile(const TCHARACTER& character) const {
    // An exact comparison, which works because NEWCHARACTER takes FILENAME from the same path that
    // syncFileState copied.
    return file_.isOpen() && character.FILENAME == file_.path();
}

void TROSTERCOMMANDS::syncFileState() {
    state_.CHARFILEOPEN = file_.isOpen();
    state_.CHARFILENAME = file_.path();
}

void TROSTERCOMMANDS::rostersChanged() {
    desktop_.broadcast(tracker::CMACTINGMOD);
    desktop_.broadcast(tracker::CMALLMOD);
    // A character that leaves the fight while holding must leave the Holding list too.
    desktop_.broadcast(tracker::CMHOLDINGMOD);
}

}  // namespace charfiles
