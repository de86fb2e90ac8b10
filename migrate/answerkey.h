#pragma once
// Reads the one-key answer to the converter's question from a file descriptor.

namespace migrate {

// One byte from fd, or NOKEY at the end of input or on an error. When fd is a terminal
// the key is taken at once, without waiting for Enter and without echo (Ctrl+C is a key
// like any other), and the terminal's settings are restored afterwards.
int readAnswerKey(int fd);

}  // namespace migrate
