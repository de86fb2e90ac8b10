#include "charfiles/ui/statusbox.h"

#include "platform/tv/msgbox.h"

namespace charfiles {

void STATUS(tv::TProgram& app, const TROSTERCOMMANDS& roster) {
    tv::messageBoxRect(app, tv::TRect(15, 5, 65, 15), roster.STATUSTEXT(), tv::mfInformation | tv::mfOKButton);
}

}  // namespace charfiles
