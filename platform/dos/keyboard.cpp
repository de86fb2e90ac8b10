/*
 * Reads one byte from a descriptor, taking a terminal out of line mode just for that read.
 */
#include "platform/dos/keyboard.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace dos {

namespace {

int readByte(int fd) {
    unsigned char byte = 0;
    for (;;) {
        const ssize_t n = ::read(fd, &byte, 1);
        if (n == 1) return byte;
        // A signal that interrupts the read is not the end of input.
        if (n < 0 && errno == EINTR) continue;
        return -1;
    }
}

}  // namespace

int readSingleKey(int fd) {
    termios saved{};
    if (!::isatty(fd) || ::tcgetattr(fd, &saved) != 0) return readByte(fd);
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
    // With VMIN 1 and VTIME 0 the read waits without limit for one byte.
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    ::tcsetattr(fd, TCSANOW, &raw);
    const int key = readByte(fd);
    ::tcsetattr(fd, TCSANOW, &saved);
    return key;
}

}  // namespace dos
