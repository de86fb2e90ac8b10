#pragma once
// The commands that move characters between the current character file, the file
// roster and the combat roster, and the character changes of the New, Edit and Flag
// dialogs. The dialogs (in the view layer) ask the user; this does the work, keeps the
// tracker state's current-file fields in step with the open file, broadcasts the
// roster-changed redraws and switches the command sets.
//
// Characters move between the rosters as objects, never as copies: the roster a
// character is in owns it, and one taken out of both is destroyed.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "charfiles/charfile.h"
#include "tracker/commands.h"
#include "tracker/ports.h"
#include "tracker/state.h"

namespace charfiles {

// CHARDATA: the texts of the New and Edit Character dialogs, in their field order.
struct CHARDATA {
    static constexpr std::size_t NAMEMAX = 15;
    static constexpr std::size_t NUMBERMAX = 2;
    std::string NAME, DEX, SPD, STUN, END, OCV, DCV, ECV;
    friend bool operator==(const CHARDATA&, const CHARDATA&) = default;
};

enum class OpenOutcome {
    alreadyCurrent,  // the chosen file is the current one: nothing happened
    opened,          // read into the file roster
    created,         // a new file (and its ".EXT") made current
    notCreated,      // no such file, and the user did not want one
    obsolete,        // "Obsolete File Format.": no file is current
    cannotOpen,      // the file is there but cannot be opened: nothing changed (openError())
    cannotCreate,    // the new file could not be made: no file is current (openError())
};

enum class EditOutcome {
    unchanged,        // empty name: nothing changed
    edited,           // the combat roster (and the file, when it is the current one) changed
    notInFile,        // the combat roster changed; the file holds no record under the old name
    alreadyInCombat,  // a character with the new name, DEX and SPD is in combat: nothing changed
};

// The symbol a flag carries when the Flag dialog's Symbol is left empty.
inline constexpr char DEFAULTFLAGSYMBOL = '#';

class TROSTERCOMMANDS {
public:
    // All three are owned by the application and outlive this object.
    TROSTERCOMMANDS(tracker::TTRACKERSTATE& state, tracker::TBroadcaster& desktop, tracker::TCOMMANDSETS& commands)
        : state_(state), desktop_(desktop), commands_(commands) {}

    // The current character file (its rewrites serve the extended profiles too).
    CharFile& charFile() { return file_; }

    // Opens or creates the character file at path. confirmCreate asks "Do you want to
    // create a new character file?" when it cannot be opened; true for Yes.
    // Only a file that does not exist is offered for creation; one that exists but cannot
    // be opened is never replaced.
    OpenOutcome OPENFILE(const std::string& path, const std::function<bool()>& confirmCreate);
    // The reason of the last cannotOpen or cannotCreate outcome.
    const std::string& openError() const { return openError_; }

    // Load: the file roster character at index goes into combat. False, changing
    // nothing, for an index of no character and for one whose name, DEX and SPD a combat
    // character already has (it stays in the file roster).
    bool LOADCHARACTER(int index);
    // When the Load dialog closes.
    void LOADDONE();
    // Delete: the file roster character at index is marked deleted in the current file
    // and taken out of the roster. False when it has no record there (it stays).
    bool DELETECHARACTER(int index);
    // Remove: the combat character at index leaves combat; it goes back into the file
    // roster when it belongs to the current file. False for an index of no character.
    bool REMOVECHARACTER(int index);
    // When the Remove dialog closes.
    void REMOVEDONE();
    // Both rosters emptied, the current file closed.
    void CLEARALL();
    // Closes the current file, if any (shut-down).
    void CLOSEFILE();

    // The status box's lines, separated by carriage returns. A Current File line longer
    // than lineWidth characters shows only the end of the path, after "...", so that the
    // line is lineWidth long.
    std::string STATUSTEXT(std::size_t lineWidth = std::string::npos) const;

    // One character entered in the New dialog: into combat, and appended to the current
    // file unless the file roster has its name. False for an empty name (the entry ends).
    bool NEWCHARACTER(const CHARDATA& entry);
    // The Edit dialog's starting texts for combat character c: numbers cut to 2 characters.
    CHARDATA EDITRECORD(int c) const;
    // Replaces combat character c by one built from result, without flag or hold; its
    // record in the current file, found under oldName, is rewritten.
    EditOutcome EDITCHARACTER(int c, const CHARDATA& result, std::string_view oldName);
    // Flags combat character c for the phases typed; empty phases change nothing.
    void FLAGCHARACTER(int c, std::string_view symbol, std::string_view phases);
    void UNFLAGCHARACTER(int c);

private:
    tracker::TCHARACTER* combatCharacter(int c) const;
    bool fileRosterHas(std::string_view name) const;
    bool belongsToCurrentFile(const tracker::TCHARACTER& character) const;
    // Copies the open file's path and state into the tracker state.
    void syncFileState();
    void rostersChanged();

    tracker::TTRACKERSTATE& state_;
    tracker::TBroadcaster& desktop_;
    tracker::TCOMMANDSETS& commands_;
    CharFile file_;
    std::string openError_;
};

}  // namespace charfiles
