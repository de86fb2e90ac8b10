#include "charfiles/ui/commandsets.h"

namespace charfiles {

namespace {

tv::TCommandSet setOf(std::span<const tracker::Command> commands) {
    tv::TCommandSet set;
    for (tracker::Command c : commands) set += c;
    return set;
}

}  // namespace

void TPROGRAMCOMMANDSETS::enableCommands(std::span<const tracker::Command> commands) {
    view_.enableCommands(setOf(commands));
}

void TPROGRAMCOMMANDSETS::disableCommands(std::span<const tracker::Command> commands) {
    view_.disableCommands(setOf(commands));
}

}  // namespace charfiles
