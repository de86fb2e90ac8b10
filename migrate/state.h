#pragma once
// Everything one run of the converter works on: its four paths, the four files and
// whether the old profiles could be opened.
#include <utility>

#include "charfiles/records.h"
#include "migrate/arguments.h"
#include "platform/dos/recordfile.h"

namespace migrate {

struct MIGRATORSTATE : MIGRATIONPATHS {
    explicit MIGRATORSTATE(MIGRATIONPATHS paths) : MIGRATIONPATHS(std::move(paths)) {}

    dos::RecordFile INFILE{charfiles::CHAROLDTYPE::SIZE};
    dos::RecordFile OUTFILE{charfiles::CHARNEWTYPE::SIZE};
    dos::RecordFile INEXT{charfiles::CHAREXTENDEDTYPE::SIZE};
    dos::RecordFile OUTEXT{charfiles::CHAREXTENDEDTYPE::SIZE};
    bool ISEXTOPEN = false;  // the old profile file could be opened
};

}  // namespace migrate
