#pragma once
// A small program on the view layer, built the same way on any back end: a menu bar with
// a File menu, a status line and one window on the desktop. The end-to-end tests run it
// on the terminal in tmux and on the headless display and compare the screens.
#include <memory>

#include "platform/tv/program.h"

namespace e2e_demo {

// The program on display; display must outlive it.
std::unique_ptr<tv::TProgram> makeDemoApp(tv::TDisplay& display);

}  // namespace e2e_demo
