#pragma once
// Giving the terminal back when the program cannot do it in order: on a fatal signal
// (SIGTERM, SIGHUP, SIGSEGV, ...) and at exit() while the screen is still taken. Also
// turns SIGWINCH into a flag and a wake-up of the event loop.
//
// This is process-wide state by necessity: a signal handler can reach nothing else. Only
// one terminal display exists at a time, and it arms this while it holds the terminal.
#include <termios.h>

#include <string_view>

namespace tv::terminal_restore {

// Installs the handlers (once per process) and remembers how to restore: the terminal
// mode to set on ttyFd and the bytes that undo the screen set-up (leave the alternate
// screen, show the cursor, mouse reports off, Meta and Alt key modes back; at most 255
// bytes are kept).
void arm(int ttyFd, const termios& saved, std::string_view resetBytes, int wakeFd);
// Restoring is no longer needed (the display gave the terminal back in order).
void disarm();

// True once for each terminal resize since the last call.
bool takeResize();

}  // namespace tv::terminal_restore
