#include "migrate/migrator.h"

#include "migrate/clash.h"
#include "migrate/state.h"
#include "migrate/transfer.h"
#include "platform/dos/names.h"
#include "platform/dos/paths.h"

namespace migrate {
namespace {

using charfiles::CHAROLDTYPE;

constexpr std::string_view VERSION2 = "Version 2.0 Character File.";
constexpr std::string_view NOPROFILES = " Characters will be transfered without Extended Profiles.";
constexpr std::string_view CONTINUE = "Continue? ";

int INERROR(Console& console) {
    console.out << USAGE << '\n';
    return EXITSTOPPED;
}

int refuse(Console& console, const std::string& why) {
    console.err << why << '\n';
    return EXITSTOPPED;
}

// Steps 1 and 2 and the checks that protect the input: nothing is written when the old
// file is already converted, is empty, is not made of whole 26-byte records, holds more
// records than a conversion takes on, has something other than a file as its profiles,
// or would be overwritten by an output. Returns the exit code when the run ends here.
std::optional<int> checkInput(MIGRATORSTATE& s, Console& console) {
    if (s.INFILE.open(s.FILENAMEIN, dos::RecordFile::Access::readOnly)) return INERROR(console);
    const auto size = s.INFILE.sizeBytes();
    if (size.error) return refuse(console, size.error.message);
    if (size.value == 0)
        return refuse(console, s.INFILE.path() + " is empty: a character file has at least its first record.");
    if (size.value >= static_cast<std::int64_t>(CHAROLDTYPE::SIZE)) {
        CHAROLDTYPE::Bytes first;
        if (auto error = s.INFILE.read(first)) return refuse(console, error.message);
        if (charfiles::isHeaderName(charfiles::recordName(first))) {
            console.out << VERSION2 << '\n';
            return EXITSTOPPED;
        }
    }
    if (size.value % static_cast<std::int64_t>(CHAROLDTYPE::SIZE) != 0)
        return refuse(console, s.INFILE.path() +
                                   " is not a character file of the old format: its size is not a whole "
                                   "number of 26-byte records.");
    if (size.value / static_cast<std::int64_t>(CHAROLDTYPE::SIZE) > MAXOLDRECORDS)
        return refuse(console, s.INFILE.path() + " is too large to convert: it holds more than " +
                                   std::to_string(MAXOLDRECORDS) + " records.");
    if (const auto ext = dos::findExisting(s.FILEEXTIN); ext && !dos::fileExists(*ext))
        return refuse(console, *ext + " is not a file of extended profiles.");
    if (auto clash = findClash(s)) return refuse(console, *clash);
    return std::nullopt;
}

// Step 4: the old profiles, or the user's leave to go on without them.
bool openOldProfiles(MIGRATORSTATE& s, Console& console) {
    s.ISEXTOPEN = !s.INEXT.open(s.FILEEXTIN, dos::RecordFile::Access::readOnly);
    if (s.ISEXTOPEN) return true;
    console.out << "Cannot open " << s.FILEEXTIN << NOPROFILES << '\n' << CONTINUE << std::flush;
    const int key = console.readKey();
    return key == 'Y' || key == 'y';
}

void closeAll(MIGRATORSTATE& s) {
    s.INFILE.close();
    s.INEXT.close();
    if (auto error = s.OUTFILE.close()) throw TransferFailure(error.message);
    if (auto error = s.OUTEXT.close()) throw TransferFailure(error.message);
}

std::string stopped(const MIGRATORSTATE& s, const std::string& why) {
    return "Conversion stopped: " + why + ". " + s.FILENAMEIN + " and its profiles are unchanged.";
}

// After a failure: the incomplete outputs this run created go (a file it could not
// create is not its own to delete); the old files were never touched.
int abandon(MIGRATORSTATE& s, Console& console, const std::string& why, bool extCreated) {
    s.OUTFILE.close();
    s.OUTEXT.close();
    dos::deleteFile(s.FILENAMEOUT);
    if (extCreated) dos::deleteFile(s.FILEEXTOUT);
    return refuse(console, stopped(s, why));
}

// Step 10: the new files take the old ones' places. rename() replaces its target in one
// step, so the old files are never deleted before their replacements are in place.
int replaceOldFiles(const MIGRATORSTATE& s, const std::string& oldChr, Console& console) {
    const std::string oldExt = dos::findExisting(s.FILEEXTIN).value_or(s.FILEEXTIN);
    if (auto error = dos::renameFile(s.FILENAMEOUT, oldChr))
        return refuse(console, "Cannot replace " + oldChr + ": " + error.message + ". The converted files are " +
                                   s.FILENAMEOUT + " and " + s.FILEEXTOUT + ".");
    if (auto error = dos::renameFile(s.FILEEXTOUT, oldExt))
        return refuse(console, "Cannot replace " + oldExt + ": " + error.message +
                                   ". The converted profiles are " + s.FILEEXTOUT + ".");
    return EXITCONVERTED;
}

int convert(MIGRATORSTATE& s, Console& console) {
    if (auto stop = checkInput(s, console)) return *stop;
    const std::string oldChr = s.INFILE.path();
    if (auto error = s.OUTFILE.create(s.FILENAMEOUT)) return refuse(console, stopped(s, error.message));
    // Declining leaves the new character file as created: empty.
    if (!openOldProfiles(s, console)) return EXITSTOPPED;
    if (auto error = s.OUTEXT.create(s.FILEEXTOUT)) return abandon(s, console, error.message, false);
    try {
        transferCharacters(s, console.out);
        closeAll(s);
    } catch (const TransferFailure& failure) {
        return abandon(s, console, failure.what(), true);
    }
    return s.INPLACE ? replaceOldFiles(s, oldChr, console) : EXITCONVERTED;
}

}  // namespace

int runMigrator(std::span<const std::string> args, Console& console) {
    auto paths = formPaths(args, dos::currentDirectory());
    if (!paths) return INERROR(console);
    MIGRATORSTATE state(std::move(*paths));
    return convert(state, console);
}

}  // namespace migrate
