/*
 * Keeps one bit per command below maxDisableable; adding or removing a higher command does
 * nothing.
 */
#include "platform/tv/commandset.h"

namespace tv {

TCommandSet::TCommandSet(std::initializer_list<Command> commands)
    : TCommandSet(std::span<const Command>(commands.begin(), commands.size())) {}

TCommandSet::TCommandSet(std::span<const Command> commands) {
    for (Command c : commands) enableCmd(c);
}

TCommandSet TCommandSet::all() {
    TCommandSet s;
    s.bits_.set();
    return s;
}

bool TCommandSet::has(Command cmd) const {
    // The comparison must come first: bitset::test throws std::out_of_range for 256 and above.
    return cmd >= maxDisableable || bits_.test(cmd);
}

void TCommandSet::enableCmd(Command cmd) {
    if (cmd < maxDisableable) bits_.set(cmd);
}

void TCommandSet::disableCmd(Command cmd) {
    if (cmd < maxDisableable) bits_.reset(cmd);
}

}  // namespace tv
