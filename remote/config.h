#pragma once
// "RMVORN.CFG": the remote terminal's settings, two little-endian 16-bit words (FLAGS,
// then CPORT) with no header, kept open from start-up to shut-down.
#include <cstdint>
#include <string>

#include "platform/dos/recordfile.h"

namespace remote {

inline constexpr const char* CONFIGFILENAME = "RMVORN.CFG";

// Bits of FLAGS, in the order of the Set Prefs check boxes.
enum : std::uint16_t { SYSSOUNDS = 1, SYSPASSWORDPROTECT = 2, SYSAUTOSENDDICE = 4 };

// The persistent settings; also the data of the Set Prefs dialog.
struct SYS {
    std::uint16_t FLAGS = 0;
    std::uint16_t CPORT = 0;  // 0 COM1, 1 COM2: the driver's port is CPORT + 1
    bool operator==(const SYS&) const = default;
};

class CONFIGFILETYPE {
public:
    // Opens RMVORN.CFG in dir and reads the settings from it; a file shorter than two
    // words leaves the missing values 0. A file that may only be read is read (and later
    // writes fail); when there is none it is created holding two zero words. A file that
    // can be neither opened nor created leaves the program running on the values 0.
    SYS open(const std::string& dir);
    // Rewinds and writes both words; false when that failed (the caller goes on with the
    // values in memory).
    bool write(const SYS& settings);
    void close();
    bool isOpen() const { return file_.isOpen(); }

private:
    dos::RecordFile file_{2};
};

}  // namespace remote
