#pragma once
// Help in both windowed programs: the help file beside the program, shown in a help
// window over everything else.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/tv/event.h"
#include "platform/tv/program.h"

namespace common {

// The full name of the help file fileName in programDir (its name matched without
// regard to case), or empty when there is none.
std::string CALCHELPNAME(std::string_view programDir, std::string_view fileName);

// The help command event: shows the help file at path (empty: none) on topic helpCtx,
// in a help window 64 by 20 centred on the screen and run modally on app, so that help
// asked for from an open menu shows above the menu ("Could not open help file." when
// it cannot be read), and clears the event. helpOpen is the program's flag that help is
// showing: while it is set nothing opens and the event is left as it is, so the help
// key inside help opens no second window.
void SHOWHELP(tv::TProgram& app, bool& helpOpen, const std::string& path, std::uint16_t helpCtx,
              tv::TEvent& event);

}  // namespace common
