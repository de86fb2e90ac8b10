#pragma once
// The Edit Ext dialog: 80 by 23 at the top left of the desktop, titled with the
// character's name; the 20 number lines with their labels, 15 disadvantage lines and
// the lines of powers 1..20. Its data record is PROFILEDATA in its order.
#include <memory>
#include <string>

#include "charfiles/profiles.h"
#include "platform/tv/datarecord.h"
#include "platform/tv/dialog.h"

namespace charfiles {

std::unique_ptr<tv::TDialog> makeProfileDialog(std::string name);
tv::TDataRecord toRecord(const PROFILEDATA& data);
PROFILEDATA fromRecord(const tv::TDataRecord& record);

}  // namespace charfiles
