// The link through both real programs, each in its own terminal, joined by TCP on the
// loopback interface (their COM1) through a relay of the benchmark's, which notes when
// bytes pass: a segment step at the tracker until its byte reaches the remote and until
// the remote has redrawn its segment window, and a dice result sent with the remote's F3
// until it reaches the tracker and until the tracker's Dice window shows it, against the
// wire time of their bytes at 9600 baud, and against that wire time plus what this machine
// itself takes to deliver a key on a pty and a byte on loopback TCP (measured alone in the
// same run), the least any program could take here. Then the CPU each program uses while
// idle for 20 s, alone and linked, against the reference ncurses program waiting for a
// key. Medians and ratios are printed, never judged.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <termios.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "programs.h"
#include "support/free_port.h"

namespace {

using namespace bench;

constexpr double BYTETIME = 10.0 / 9600;  // start bit, 8 data bits, stop bit
constexpr int STEPBYTES = 1;              // the step's code
// Code, 'N', then STUN and BODY of 1N (one digit each) each with CR LF; the result is
// whole at the BODY line's CR (the LF after it is taken later).
constexpr int DICEBYTES = 8, DICEBYTESSHOWN = 7;
constexpr int IDLESECONDS = 20;

// The CPU milliseconds each program used in every second of IDLESECONDS while nothing
// is typed, and its wake-ups in all that time (their output is read meanwhile).
struct Idle {
    std::vector<std::vector<double>> cpuMsPerSecond;
    std::vector<long> wakeUps;
};
Idle idleFor(const std::vector<PtyProgram*>& programs) {
    Idle idle{std::vector<std::vector<double>>(programs.size()), std::vector<long>(programs.size())};
    std::vector<CpuUse> start, last;
    for (PtyProgram* p : programs) start.push_back(cpuUse(p->pid()));
    last = start;
    for (int s = 0; s < IDLESECONDS; ++s) {
        const double until = nowSeconds() + 1;
        while (nowSeconds() < until) {
            std::vector<pollfd> fds;
            for (PtyProgram* p : programs) fds.push_back({p->fd(), POLLIN, 0});
            if (::poll(fds.data(), fds.size(), static_cast<int>((until - nowSeconds()) * 1000) + 1) > 0)
                for (std::size_t i = 0; i < programs.size(); ++i)
                    if (fds[i].revents & POLLIN) programs[i]->readAvailable();
        }
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const CpuUse now = cpuUse(programs[i]->pid());
            idle.cpuMsPerSecond[i].push_back((now.seconds - last[i].seconds) * 1000);
            idle.wakeUps[i] = now.wakeUps - start[i].wakeUps;
            last[i] = now;
        }
    }
    return idle;
}

// ref: the reference program's figures, the last of `alone`.
void printIdle(const char* what, const Idle& idle, std::size_t i, const Idle& ref) {
    const std::size_t r = ref.wakeUps.size() - 1;
    const auto total = [](const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); };
    const double cpu = total(idle.cpuMsPerSecond[i]), refCpu = total(ref.cpuMsPerSecond[r]);
    // The reference sleeps in read() for a key, so its figures are mostly 0: no ratio then.
    const std::string ratio = refCpu > 0 ? "ratio " + std::to_string(cpu / refCpu) : "no ratio to 0";
    std::printf("  %s: %.2f ms of CPU in %d s (median %.3f ms a second), %ld wake-ups; reference program: "
                "%.2f ms, %ld wake-ups; %s\n",
                what, cpu, IDLESECONDS, median(idle.cpuMsPerSecond[i]), idle.wakeUps[i], refCpu, ref.wakeUps[r],
                ratio.c_str());
}

void noDelay(int fd) {
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// Seconds from writing `bytes` to `in` until a thread asleep in poll() on `out` has read
// them all, REPETITIONS times, QUIET apart; the writer sleeps meanwhile, as the benchmark
// does while a program answers. Fewer figures when a delivery does not come in TIMEOUT.
std::vector<double> deliveryTimes(int in, int out, std::string_view bytes) {
    int done[2];
    if (::pipe2(done, O_CLOEXEC) != 0) return {};
    std::atomic<double> readAt = 0;
    std::thread reader([&] {
        char got[64];
        for (int n = 0; n < REPETITIONS; ++n) {
            for (std::size_t have = 0; have < bytes.size();) {
                pollfd p{out, POLLIN, 0};
                if (::poll(&p, 1, static_cast<int>(TIMEOUT * 1000)) <= 0) return;
                const ssize_t r = ::read(out, got, sizeof got);
                if (r <= 0) return;
                have += static_cast<std::size_t>(r);
            }
            readAt = nowSeconds();
            (void)!::write(done[1], "x", 1);
        }
    });
    std::vector<double> times;
    for (int n = 0; n < REPETITIONS; ++n) {
        ::usleep(static_cast<useconds_t>(QUIET * 1e6));
        const double sent = nowSeconds();
        (void)!::write(in, bytes.data(), bytes.size());
        pollfd p{done[0], POLLIN, 0};
        char x;
        if (::poll(&p, 1, static_cast<int>(TIMEOUT * 1000)) <= 0 || ::read(done[0], &x, 1) != 1) break;
        times.push_back(readAt - sent);
    }
    reader.join();
    ::close(done[0]);
    ::close(done[1]);
    return times;
}

// A key written on a pty's master until a reader of its slave (in raw mode, as a
// full-screen program sets its terminal) has it: the way every key reaches a program.
std::vector<double> ptyDelivery() {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0) return {};
    std::vector<double> times;
    const int slave = ::grantpt(master) == 0 && ::unlockpt(master) == 0
                          ? ::open(::ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC)
                          : -1;
    termios raw{};
    if (slave >= 0 && ::tcgetattr(slave, &raw) == 0) {
        ::cfmakeraw(&raw);
        if (::tcsetattr(slave, TCSANOW, &raw) == 0) times = deliveryTimes(master, slave, keys::RIGHT);
    }
    if (slave >= 0) ::close(slave);
    ::close(master);
    return times;
}

// A byte sent on a loopback TCP connection (no delay on either end, as the programs'
// lines) until the other end has read it: the way the link's bytes reach the peer.
std::vector<double> loopbackDelivery() {
    std::vector<double> times;
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int server = -1;
    if (listener >= 0 && client >= 0 && ::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::listen(listener, 1) == 0 && ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &length) == 0 &&
        ::connect(client, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        (server = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
        noDelay(client);
        noDelay(server);
        times = deliveryTimes(client, server, "x");
    }
    for (int fd : {listener, client, server})
        if (fd >= 0) ::close(fd);
    return times;
}

// Per run: the wire time plus a key's delivery on a pty and a byte's on loopback TCP.
std::vector<double> plusDeliveries(double wire, const std::vector<double>& pty, const std::vector<double>& tcp) {
    std::vector<double> floor;
    for (std::size_t i = 0; i < pty.size() && i < tcp.size(); ++i) floor.push_back(wire + pty[i] + tcp[i]);
    return floor;
}

// The cable between the two programs: it takes the remote's connection on its own port,
// connects to the tracker's, and passes bytes both ways, noting when the last bytes went
// each way.
class Relay {
public:
    explicit Relay(int trackerPort) : trackerPort_(trackerPort) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listener_, 1);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &length);
        port_ = ntohs(a.sin_port);
        if (::pipe2(stop_, O_CLOEXEC) != 0) stop_[0] = stop_[1] = -1;
        thread_ = std::thread([this] { run(); });
    }
    ~Relay() {
        (void)!::write(stop_[1], "x", 1);
        thread_.join();
        for (int fd : {listener_, remote_, tracker_, stop_[0], stop_[1]})
            if (fd >= 0) ::close(fd);
    }
    int port() const { return port_; }
    // Times (nowSeconds) the last bytes passed towards the remote and towards the tracker.
    double toRemote() const { return toRemote_; }
    double toTracker() const { return toTracker_; }

private:
    bool stopped(int timeoutMs) {
        pollfd p{stop_[0], POLLIN, 0};
        return ::poll(&p, 1, timeoutMs) > 0;
    }
    void run() {
        pollfd first[2] = {{listener_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        if (::poll(first, 2, -1) <= 0 || first[1].revents) return;
        remote_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        noDelay(remote_);
        for (;;) {  // the tracker's line takes a peer once its Connect has begun
            tracker_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(static_cast<std::uint16_t>(trackerPort_));
            if (::connect(tracker_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) break;
            ::close(tracker_);
            tracker_ = -1;
            if (stopped(10)) return;
        }
        noDelay(tracker_);
        char bytes[4096];
        for (;;) {
            pollfd fds[3] = {{tracker_, POLLIN, 0}, {remote_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
            if (::poll(fds, 3, -1) <= 0) continue;
            if (fds[2].revents) return;
            for (int i = 0; i < 2; ++i) {
                if (!fds[i].revents) continue;
                const ssize_t n = ::read(fds[i].fd, bytes, sizeof bytes);
                if (n <= 0) return;
                (i == 0 ? toRemote_ : toTracker_) = nowSeconds();
                (void)!::write(i == 0 ? remote_ : tracker_, bytes, static_cast<std::size_t>(n));
            }
        }
    }

    const int trackerPort_;
    int listener_ = -1, remote_ = -1, tracker_ = -1, port_ = 0;
    int stop_[2] = {-1, -1};
    std::atomic<double> toRemote_ = 0, toTracker_ = 0;
    std::thread thread_;
};

// Both programs' About boxes passed, the tracker's sample open and Link > Connect chosen
// on both; true once both have said "Connection Established" and the box is closed.
bool connect(PtyProgram& tracker, PtyProgram& remote) {
    const std::vector<PtyProgram*> both{&tracker, &remote};
    for (PtyProgram* p : both) settle(*p, keys::ENTER);
    openSampleInTracker(tracker);
    tracker.forget();
    remote.forget();
    for (PtyProgram* p : both) {
        settle(*p, keys::alt('l'));
        settle(*p, "c");
    }
    const bool established = waitForText(both, tracker, "Established", 60) && waitForText(both, remote, "Established", 10);
    for (PtyProgram* p : both) p->send(keys::ENTER);
    untilQuiet(both);
    return established;
}

}  // namespace

int main() {
    const std::string bin = binDir();
    const std::string reference = VORN_REFERENCE_SCREEN;
    if (!allBuilt("link", {bin + "/VORN2_0B", bin + "/REMVORN", reference})) return 0;

    // Idle and alone: each in a folder of its own, no line to talk on.
    Idle alone;
    {
        ProgramFolder a(bin), b(bin), c(bin);
        PtyProgram tracker(a.file("VORN2_0B"), a.path()), remote(b.file("REMVORN"), b.path());
        PtyProgram screen(reference, c.path());
        const std::vector<PtyProgram*> all{&tracker, &remote, &screen};
        untilQuiet(all);
        settle(tracker, keys::ENTER);
        settle(remote, keys::ENTER);
        alone = idleFor(all);
    }

    ProgramFolder folder(bin);
    const int port = testing_support::freeLoopbackPort();
    Relay relay(port);
    PtyProgram tracker(folder.file("VORN2_0B"), folder.path(), {"VORN_COM1=tcp-listen:127.0.0.1:" + std::to_string(port)});
    PtyProgram remote(folder.file("REMVORN"), folder.path(), {"VORN_COM1=tcp:127.0.0.1:" + std::to_string(relay.port())});
    const std::vector<PtyProgram*> both{&tracker, &remote};
    untilQuiet(both);
    std::vector<double> stepOnLine, stepArrived, stepShown, diceArrived, diceShown, stepWire, diceWire, diceShownWire;
    const bool linked = connect(tracker, remote);
    if (linked) {
        for (int n = 0; n < REPETITIONS; ++n) {
            const double sent = nowSeconds();
            tracker.send(keys::RIGHT);
            std::vector<std::optional<double>> first;
            const auto last = untilQuiet(both, &first);
            if (last[1]) stepShown.push_back(*last[1] - sent);
            stepArrived.push_back(relay.toRemote() - sent);
            // The tracker sends the step before it redraws: from its first byte of output
            // on, what is left is the line's own time.
            if (first[0]) stepOnLine.push_back(relay.toRemote() - *first[0]);
            stepWire.push_back(STEPBYTES * BYTETIME);
        }
        for (int n = 0; n < REPETITIONS; ++n) {
            // 9N at the tracker first: no result of 1N can look the same, so the Dice
            // window always changes when the remote's result comes.
            tracker.send("9N");
            remote.send("1N");
            untilQuiet(both);
            const double sent = nowSeconds();
            if (const auto t = keyLatency(both, remote, keys::F3, 0)) diceShown.push_back(*t);
            diceArrived.push_back(relay.toTracker() - sent);
            diceWire.push_back(DICEBYTES * BYTETIME);
            diceShownWire.push_back(DICEBYTESSHOWN * BYTETIME);
        }
    }
    const std::vector<double> ptyTimes = linked ? ptyDelivery() : std::vector<double>{};
    const std::vector<double> tcpTimes = linked ? loopbackDelivery() : std::vector<double>{};
    const Idle together = linked ? idleFor(both) : Idle{};

    std::printf("the link through VORN2_0B and REMVORN on TCP loopback at 9600 baud, %d of each\n", REPETITIONS);
    if (!linked) {
        std::printf("  note: the programs did not connect; no link figures\n");
    } else {
        std::printf("  this machine alone: a key written on a pty until its reader has it: median %.3f ms; "
                    "a byte sent on loopback TCP until its reader has it: median %.3f ms\n",
                    median(ptyTimes) * 1e3, median(tcpTimes) * 1e3);
        printRatio("tracker step: its byte at the remote", stepArrived, "wire time of the byte", stepWire);
        printRatio("tracker step: its byte at the remote", stepArrived, "wire time plus both deliveries",
                   plusDeliveries(STEPBYTES * BYTETIME, ptyTimes, tcpTimes));
        printRatio("tracker step: from the tracker's first redraw byte to its byte at the remote", stepOnLine,
                   "wire time of the byte", stepWire);
        printRatio("tracker step: the remote's segment window redrawn", stepShown, "wire time of the byte", stepWire);
        printRatio("remote's F3 (1N): its last byte at the tracker", diceArrived, "wire time of its 8 bytes", diceWire);
        printRatio("remote's F3 (1N): its last byte at the tracker", diceArrived, "wire time plus both deliveries",
                   plusDeliveries(DICEBYTES * BYTETIME, ptyTimes, tcpTimes));
        printRatio("remote's F3 (1N): the tracker's Dice window redrawn", diceShown,
                   "wire time of the 7 bytes up to the result's last CR", diceShownWire);
    }
    std::printf("idle CPU over %d s (nothing typed; sampled every second)\n", IDLESECONDS);
    printIdle("VORN2_0B alone", alone, 0, alone);
    printIdle("REMVORN alone", alone, 1, alone);
    if (linked) {
        printIdle("VORN2_0B linked", together, 0, alone);
        printIdle("REMVORN linked", together, 1, alone);
    }
    return 0;
}
