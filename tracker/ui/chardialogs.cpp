/*
 * Builds the character dialogs from tables of fields and moves their texts in and out as data
 * records. A record has no field names, so the tables, toRecord and fromRecord must agree on one
 * order. Each editing command runs its dialog, stops on cancel, and otherwise hands the texts to
 * the roster object, which makes the change and decides whether entry goes on or a message is due.
 */
#include "tracker/ui/chardialogs.h"

#include <array>

#include "platform/tv/dialogparts.h"
#include "platform/tv/inputline.h"
#include "platform/tv/msgbox.h"
#include "tracker/ui/selectdialog.h"

namespace tracker {

using charfiles::CHARDATA;

namespace {

// One input line of a dialog and its caption, both as rectangles in the dialog.
struct Field {
    // Corners are left, top, right, bottom, with right and bottom exclusive: {9, 2, 26, 3} is one
    // row of 17 columns.
    tv::TRect line;
    tv::TRect caption;
    const char* text;
    std::size_t maxLen;
};

// The New / Edit fields in CHARDATA order, which is also their Tab order.
const std::array<Field, 8> CHARACTERFIELDS = {{
    {{9, 2, 26, 3}, {2, 2, 8, 3}, "Name:", CHARDATA::NAMEMAX},
    {{9, 4, 13, 5}, {2, 4, 7, 5}, "DEX:", CHARDATA::NUMBERMAX},
    {{9, 6, 13, 7}, {2, 6, 7, 7}, "SPD:", CHARDATA::NUMBERMAX},
    {{9, 8, 13, 9}, {2, 8, 7, 9}, "STUN:", CHARDATA::NUMBERMAX},
    {{9, 10, 13, 11}, {2, 10, 7, 11}, "ENDR:", CHARDATA::NUMBERMAX},
    {{23, 4, 27, 5}, {16, 4, 21, 5}, "OCV:", CHARDATA::NUMBERMAX},
    {{23, 6, 27, 7}, {16, 6, 21, 7}, "DCV:", CHARDATA::NUMBERMAX},
    {{23, 8, 27, 9}, {16, 8, 21, 9}, "ECV:", CHARDATA::NUMBERMAX},
}};

constexpr std::size_t FLAGTEXTMAX = 2;
const std::array<Field, 2> FLAGFIELDS = {{
    {{12, 2, 16, 3}, {2, 2, 10, 3}, "Symbol:", FLAGTEXTMAX},
    {{12, 4, 15, 5}, {2, 4, 10, 5}, "Phases:", FLAGTEXTMAX},
}};

// Inserts the fields, each line before its caption; returns the first line.
template <std::size_t N>
tv::TInputLine* insertFields(tv::TDialog& dialog, const std::array<Field, N>& fields) {
    tv::TInputLine* first = nullptr;
    for (const Field& f : fields) {
        auto* line = tv::insertLabelled(
            dialog, std::make_unique<tv::TInputLine>(f.line, static_cast<int>(f.maxLen)), f.caption, f.text);
        if (!first) first = line;
    }
    // Null only for an empty table; both dialog builders call select() on the result unchecked, so
    // a table needs at least one field.
    return first;
}

// Runs dialog on the desktop with record loaded into it, reading it back unless the
// run was cancelled. The dialog stays the caller's, to be run again.
tv::Command runWith(tv::TProgram& app, tv::TDialog& dialog, tv::TDataRecord& record, tv::TView& focus) {
    // The same dialog may be run repeatedly, so loading the record replaces the texts left by the
    // previous run, and the focus is put back from wherever that run ended.
    dialog.setDataRecord(record);
    focus.select();
    const tv::Command ended = app.deskTop->execView(dialog);
    // On cancel the caller's record keeps the values it came with.
    if (ended != tv::cmCancel) record = dialog.getDataRecord();
    return ended;
}

}  // namespace

std::unique_ptr<tv::TDialog> makeCharacterDialog(std::string title) {
    auto dialog = tv::makeCentredDialog(tv::TRect(23, 5, 63, 19), std::move(title));
    tv::insertOkCancel(*dialog, tv::TRect(15, 11, 25, 13), tv::TRect(28, 11, 38, 13));
    insertFields(*dialog, CHARACTERFIELDS)->select();
    return dialog;
}

// The order must be that of CHARACTERFIELDS; swapping two members here would show each text in the
// other's line.
tv::TDataRecord toRecord(const CHARDATA& d) { return {d.NAME, d.DEX, d.SPD, d.STUN, d.END, d.OCV, d.DCV, d.ECV}; }

CHARDATA fromRecord(const tv::TDataRecord& record) {
    std::size_t pos = 0;
    CHARDATA d;
    // Each read moves pos on to the next text, so the order of these pointers alone decides where
    // a text lands: the first goes to NAME, the second to DEX. It must mirror toRecord.
    for (std::string* field : {&d.NAME, &d.DEX, &d.SPD, &d.STUN, &d.END, &d.OCV, &d.DCV, &d.ECV})
        *field = tv::readField<std::string>(record, pos);
    return d;
}

std::unique_ptr<tv::TDialog> makeFlagDialog() {
    auto dialog = tv::makeCentredDialog(tv::TRect(23, 5, 63, 14), "Flag Character");
    tv::insertOkCancel(*dialog, tv::TRect(28, 2, 38, 4), tv::TRect(28, 6, 38, 8));
    insertFields(*dialog, FLAGFIELDS)->select();
    return dialog;
}

void NEWCHARACTER(tv::TProgram& app, charfiles::TROSTERCOMMANDS& roster) {
    auto dialog = app.validView(makeCharacterDialog("New Character"));
    if (!dialog) return;
    // Taken before the first run, while the new dialog still has its name line selected; after a
    // run, current may be another view, such as a button.
    tv::TView& name = *dialog->current;
    for (;;) {
        tv::TDataRecord record = toRecord(CHARDATA{});  // every pass starts empty
        if (runWith(app, *dialog, record, name) == tv::cmCancel) break;
        // A false result, as for an empty name, ends the entry just as cancel does; otherwise the
        // same dialog runs again.
        if (!roster.NEWCHARACTER(fromRecord(record))) break;
    }
}

void EDITCHARACTER(tv::TProgram& app, charfiles::TROSTERCOMMANDS& roster, int c) {
    // The original values are kept because the dialog may change the name: when A is renamed to B,
    // the roster object still needs A to find the record in the file.
    const CHARDATA shown = roster.EDITRECORD(c);
    tv::TDataRecord record = toRecord(shown);
    if (app.executeDialog(makeCharacterDialog("Edit Character"), &record) == tv::cmCancel) return;
    switch (roster.EDITCHARACTER(c, fromRecord(record), shown.NAME)) {
    case charfiles::EditOutcome::notInFile:
        tv::messageBox(app, "The character file holds no record of " + shown.NAME + "; the file was not changed.",
                       tv::mfInformation | tv::mfOKButton);
        break;
    case charfiles::EditOutcome::alreadyInCombat:
        tv::messageBox(app, "A character of that name, DEX and SPD is already in combat; nothing was changed.",
                       tv::mfError | tv::mfOKButton);
        break;
    // Neither outcome calls for a message, so the command just ends.
    case charfiles::EditOutcome::unchanged:
    case charfiles::EditOutcome::edited:
        break;
    }
}

void FLAGCHARACTER(tv::TProgram& app, charfiles::TROSTERCOMMANDS& roster, int c) {
    // One empty text for each of the two lines: the dialog starts blank and does not show flags
    // set earlier.
    tv::TDataRecord record{std::string(), std::string()};
    if (app.executeDialog(makeFlagDialog(), &record) == tv::cmCancel) return;
    std::size_t pos = 0;
    // Symbol must be read before phases, since pos steps through the record in the order of
    // FLAGFIELDS.
    const std::string& symbol = tv::readField<std::string>(record, pos);
    const std::string& phases = tv::readField<std::string>(record, pos);
    roster.FLAGCHARACTER(c, symbol, phases);
}

void UNFLAGCHARACTER(charfiles::TROSTERCOMMANDS& roster, int c) { roster.UNFLAGCHARACTER(c); }

int SELECTCHARACTER(tv::TProgram& app, const TTRACKERSTATE& state) {
    std::vector<std::string> names;
    // Names are collected in roster order, so a position in the list is also the roster index, and
    // characters sharing a name keep separate entries.
    state.COMBATROSTER.forEach([&](const TCHARACTER& c) { names.push_back(c.NAME); });
    return SELECTFROM(app, "Select Character", std::move(names));
}

}  // namespace tracker
