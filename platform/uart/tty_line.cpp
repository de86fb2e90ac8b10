// A tty host line: a serial device or one end of a pseudo-terminal pair, raw, without
// flow control, its speed and framing following the UART's divisor and line control.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/uart/descriptor_line.h"
#include "platform/uart/host_lines.h"

namespace uart {
namespace {

// The termios speed nearest to `baud` (termios knows only its fixed rates).
speed_t nearestSpeed(unsigned long baud) {
    static constexpr std::array<std::pair<unsigned long, speed_t>, 16> speeds{{
        {50, B50}, {75, B75}, {110, B110}, {134, B134}, {150, B150}, {200, B200}, {300, B300},
        {600, B600}, {1200, B1200}, {1800, B1800}, {2400, B2400}, {4800, B4800},
        {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600}}};
    speed_t best = B115200;
    unsigned long bestDistance = baud > 115200 ? baud - 115200 : 115200 - baud;
    for (const auto& [rate, speed] : speeds) {
        const unsigned long distance = baud > rate ? baud - rate : rate - baud;
        if (distance < bestDistance) {
            best = speed;
            bestDistance = distance;
        }
    }
    return best;
}

class TTtyLine : public TDescriptorLine {
public:
    explicit TTtyLine(int fd) { attach(fd, false); }

    void configure(const TLineSettings& s) override {
        termios t{};
        if (fd() < 0 || tcgetattr(fd(), &t) != 0) return;
        cfmakeraw(&t);
        t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
#ifdef CMSPAR
        t.c_cflag &= ~CMSPAR;
#endif
        static constexpr std::array<tcflag_t, 4> sizes{CS5, CS6, CS7, CS8};
        t.c_cflag |= sizes[static_cast<std::size_t>(s.dataBits - 5) & 3] | CREAD | CLOCAL;
        if (s.stopBits == 2) t.c_cflag |= CSTOPB;
        if (s.parity != 'N') t.c_cflag |= PARENB;
        if (s.parity == 'O' || s.parity == 'M') t.c_cflag |= PARODD;
#ifdef CMSPAR
        if (s.parity == 'M' || s.parity == 'S') t.c_cflag |= CMSPAR;
#endif
        t.c_iflag &= ~(IXON | IXOFF | IXANY);
        t.c_cc[VMIN] = 1;
        t.c_cc[VTIME] = 0;
        cfsetispeed(&t, nearestSpeed(s.baud));
        cfsetospeed(&t, nearestSpeed(s.baud));
        tcsetattr(fd(), TCSANOW, &t);
    }

    void addPollFds(std::vector<pollfd>& fds) override {
        // A pty whose other end is gone reports a hang-up on every poll: listen again only
        // after the next second's retry.
        if (!hungUp_) TDescriptorLine::addPollFds(fds);
    }
    std::optional<Clock::time_point> nextDeadline() const override {
        if (!hungUp_) return std::nullopt;
        return retry_;
    }
    void service(const std::vector<pollfd>& fds, std::vector<std::uint8_t>& received,
                 std::size_t room) override {
        if (hungUp_) {
            if (Clock::now() >= retry_) hungUp_ = false;
            return;
        }
        TDescriptorLine::service(fds, received, room);
    }
    bool carrier() const override { return !hungUp_; }

protected:
    void lost() override {
        // The device stays open: the pty's other end may come back.
        hungUp_ = true;
        retry_ = Clock::now() + std::chrono::seconds(1);
    }

private:
    bool hungUp_ = false;
    Clock::time_point retry_{};
};

}  // namespace

std::unique_ptr<THostLine> openTtyLine(const std::string& path, std::string& why) {
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::string("cannot open it as a tty: ") + std::strerror(errno);
        return nullptr;
    }
    termios t{};
    if (!isatty(fd) || tcgetattr(fd, &t) != 0) {
        why = "not a tty";
        close(fd);
        return nullptr;
    }
    auto line = std::make_unique<TTtyLine>(fd);
    line->configure(TLineSettings{});
    return line;
}

}  // namespace uart
