#include "charfiles/ui/commandsets.h"

namespace charfiles {

// Turns spans of command numbers into the view layer's command sets and applies them through the
// borrowed view.
void TPROGRAMCOMMANDSETS::enableCommands(std::span<const tracker::Command> commands) {
    view_.enableCommands(tv::TCommandSet(commands));
}

void TPROGRAMCOMMANDSETS::disableCommands(std::span<const tracker::Command> commands) {
    view_.disableCommands(tv::TCommandSet(commands));
}

}  // namespace charfiles
