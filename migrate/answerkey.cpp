#include "migrate/answerkey.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "migrate/console.h"

namespace migrate {
namespace {

int readByte(int fd) {
    unsigned char byte = 0;
    for (;;) {
        const ssize_t n = ::read(fd, &byte, 1);
        if (n == 1) return byte;
        if (n < 0 && errno == EINTR) continue;
        return NOKEY;
    }
}

}  // namespace

int readAnswerKey(int fd) {
    termios saved{};
    if (!::isatty(fd) || ::tcgetattr(fd, &saved) != 0) return readByte(fd);
    termios raw = saved;
    // Without ISIG, Ctrl+C and Ctrl+Z arrive as keys (and decline) instead of stopping the
    // program while echo is off, which would leave the user's terminal without echo.
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    ::tcsetattr(fd, TCSANOW, &raw);
    const int key = readByte(fd);
    ::tcsetattr(fd, TCSANOW, &saved);
    return key;
}

}  // namespace migrate
