/*
 * Chains the file dialogs, the group dialog and the group reader and writer into three commands.
 * Two helpers pair a file choice with its read or write and report what went wrong, so the
 * commands merely stop when a step yields nothing. Save and Edit change a group in memory; a file
 * is written only after the last path has been chosen.
 */
#include "charfiles/ui/groupcommands.h"

#include <optional>
#include <string>

#include "charfiles/ui/filecommands.h"
#include "charfiles/ui/groupdialog.h"
#include "platform/tv/msgbox.h"

namespace charfiles {

namespace {

// The group file at a path chosen under title, or nothing after Cancel or a report.
std::unique_ptr<tracker::TCHARLIST> readChosenGroup(tv::TProgram& app, tv::THistoryLists& histories,
                                                    TGROUPCOMMANDS& groups, std::string_view title) {
    const auto path = CHOOSEFILE(app, histories, GROUPWILDCARD, title);
    // Null stands for Cancel as well as for a failure already reported, so callers need no message
    // of their own.
    if (!path) return nullptr;
    GroupRead read = groups.READGROUP(*path);
    switch (read.status) {
    case GroupRead::Status::read: return std::move(read.list);
    case GroupRead::Status::missing:
        tv::messageBoxRect(app, tv::TRect(23, 6, 63, 15), NOGROUPMESSAGE, tv::mfInformation | tv::mfOKButton);
        return nullptr;
    case GroupRead::Status::unreadable:
        tv::messageBox(app, "Cannot read the group file.\n" + read.error, tv::mfError | tv::mfOKButton);
        return nullptr;
    }
    // Reached only with a status outside the three enumerators; it gives the same null as a failed
    // read.
    return nullptr;
}

// Writes group to a file chosen under title, reporting what keeps it from being written.
void writeChosenGroup(tv::TProgram& app, tv::THistoryLists& histories, TGROUPCOMMANDS& groups,
                      std::string_view title, const tracker::TCHARLIST& group) {
    const auto path = CHOOSEFILE(app, histories, GROUPWILDCARD, title);
    if (!path) return;
    const GroupWrite written = groups.WRITEGROUP(*path, group);
    switch (written.status) {
    case GroupWrite::Status::written: return;
    // Here detail names the character whose path is too long, whereas for a failed write it holds
    // the error text.
    case GroupWrite::Status::pathTooLong:
        tv::messageBox(app,
                       "The path of " + written.detail +
                           "'s character file is longer than 79 characters. Nothing was written.",
                       tv::mfError | tv::mfOKButton);
        return;
    case GroupWrite::Status::failed:
        tv::messageBox(app, "Cannot write the group file.\n" + written.detail, tv::mfError | tv::mfOKButton);
        return;
    }
}

}  // namespace

void SAVEGROUP(tv::TProgram& app, tv::THistoryLists& histories, TGROUPCOMMANDS& groups) {
    const auto group = groups.NEWGROUP();
    if (!RUNGROUPDIALOG(app, "Save Group", groups.combatRoster(), *group)) return;
    writeChosenGroup(app, histories, groups, "Save Group As", group->list());
}

void LOADGROUP(tv::TProgram& app, tv::THistoryLists& histories, TGROUPCOMMANDS& groups) {
    if (auto group = readChosenGroup(app, histories, groups, "Load Group")) groups.LOADGROUP(*group);
}

void EDITGROUP(tv::TProgram& app, tv::THistoryLists& histories, TGROUPCOMMANDS& groups) {
    auto loaded = readChosenGroup(app, histories, groups, "Open Group to Edit");
    if (!loaded) return;
    // The edit object takes over the list and leaves loaded empty, so from here on the group is
    // reached through group.list().
    TGROUPEDIT group(std::move(loaded));
    if (!RUNGROUPDIALOG(app, "Edit Group", groups.combatRoster(), group)) return;
    // The path opened earlier is not carried over: the name is chosen afresh, and picking another
    // one leaves the opened file as it was.
    writeChosenGroup(app, histories, groups, "Save Edited Group As", group.list());
}

}  // namespace charfiles
