#pragma once
// A single key read from a file descriptor, the way a DOS program reads one keystroke.

namespace dos {

// One byte from fd, or -1 at the end of input or on an error. When fd is a terminal the
// byte is taken as soon as it is typed, without waiting for Enter and without echo, and
// Ctrl+C and Ctrl+Z arrive as bytes instead of stopping the program (which would leave the
// terminal without echo); the terminal's settings are restored afterwards.
int readSingleKey(int fd);

}  // namespace dos
