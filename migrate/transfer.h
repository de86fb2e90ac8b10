#pragma once
// The body of a conversion: the old characters read, ordered by name with later
// duplicates dropped, and written with their profiles to the new files.
#include <ostream>
#include <stdexcept>
#include <string>

#include "charfiles/records.h"
#include "migrate/state.h"

namespace migrate {

inline constexpr std::string_view PROFILEERROR = "Error in transfering Ext Prof of";

// An input or output file failed; the conversion stops and the old files stay as they are.
class TransferFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the records after the first from INFILE, writes the header and one record per
// surviving character to OUTFILE and their profiles, renumbered 0, 1, 2, ... in name
// order, to OUTEXT. A profile that cannot be read is reported on `out` and its character
// kept without one. Throws TransferFailure when a file fails.
void transferCharacters(MIGRATORSTATE& state, std::ostream& out);

}  // namespace migrate
