#pragma once
// The roster commands' command-set switch over a program's own command sets.
#include <span>

#include "platform/tv/view.h"
#include "tracker/ports.h"

namespace charfiles {

class TPROGRAMCOMMANDSETS : public tracker::TCOMMANDSETS {
public:
    // view is any view of the program (usually the program itself) and outlives this.
    explicit TPROGRAMCOMMANDSETS(tv::TView& view) : view_(view) {}
    void enableCommands(std::span<const tracker::Command> commands) override;
    void disableCommands(std::span<const tracker::Command> commands) override;

private:
    tv::TView& view_;
};

}  // namespace charfiles
