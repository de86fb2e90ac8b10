// The serial link on real host lines: a dice message from one driver to another and
// back, against the time its bytes take on the modelled wire, over a pty pair and TCP
// loopback at 9600 and 115200 baud; and the CPU an open idle line costs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "link/async.h"
#include "link/protocol.h"
#include "platform/uart/machine.h"
#include "support/free_port.h"
#include "support/socat_pty_pair.h"

namespace {

using namespace comlink;

struct Station {
    explicit Station(uart::TLineFactory lines) : pc(std::move(lines)), com(pc), link(com, 1) {}
    bool open(std::uint32_t baud) {
        if (!com.OPENCOM(1, LINKRINGSIZE, LINKRINGSIZE)) return false;
        com.COMPARAMS(1, baud, 8, 'N', 1);
        return true;
    }
    uart::TMachine pc;
    TASYNC com;
    TLINK link;
};

// Two stations on one cable: kind 0 a socat pty pair, 1 TCP loopback.
struct Cable {
    explicit Cable(int kind) {
        if (kind == 0) {
            ptys = std::make_unique<testing_support::SocatPtyPair>();
            a = std::make_unique<Station>(uart::describedLine(1, ptys->first()));
            b = std::make_unique<Station>(uart::describedLine(1, ptys->second()));
        } else {
            const std::string port = std::to_string(testing_support::freeLoopbackPort());
            a = std::make_unique<Station>(uart::describedLine(1, "tcp-listen:" + port));
            b = std::make_unique<Station>(uart::describedLine(1, "tcp:127.0.0.1:" + port));
        }
    }
    bool open(std::uint32_t baud) {
        if (!a->open(baud) || !b->open(baud)) return false;
        // Wait for the peer (TCP connects once DTR is on).
        for (int i = 0; i < 5000; ++i) {
            if ((a->pc.inb(0x3FE) & 0x80) && (b->pc.inb(0x3FE) & 0x80)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    std::unique_ptr<testing_support::SocatPtyPair> ptys;
    std::unique_ptr<Station> a;
    std::unique_ptr<Station> b;
};

// Waits for the next command a poll forms.
int next(TLINK& link) {
    for (;;) {
        if (const int c = link.CODEPOLL()) return c;
        link.driver().COMWAITRECEIVED(link.port, std::chrono::milliseconds(100));
    }
}

const dice::TDICERESULT ROLL{'X', "27", "9", "2", "", "", ""};
constexpr int MESSAGEBYTES = 12;  // 1, 'X', "2\r\n", "27\r\n", "9\r\n"

// The message goes over and comes back; each receiver absorbs the trailing line feed.
void BM_DiceRoundTrip(benchmark::State& state) {
    const auto baud = static_cast<std::uint32_t>(state.range(1));
    Cable cable(static_cast<int>(state.range(0)));
    if (!cable.open(baud)) {
        state.SkipWithError("the cable did not come up");
        return;
    }
    dice::TDICERESULT got;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        cable.a->link.SENDDICE(ROLL);
        next(cable.b->link);
        cable.b->link.RECEIVEDICE(got, true);
        cable.b->link.SENDDICE(got);
        next(cable.a->link);
        cable.a->link.RECEIVEDICE(got, true);
        next(cable.a->link);
        next(cable.b->link);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double wire = 2.0 * MESSAGEBYTES * 10 / baud;
    state.counters["wire_ms"] = wire * 1000;
    state.counters["measured_ms"] = seconds / static_cast<double>(state.iterations()) * 1000;
    state.counters["ratio"] = seconds / static_cast<double>(state.iterations()) / wire;
}
BENCHMARK(BM_DiceRoundTrip)
    ->ArgNames({"tcp", "baud"})
    ->Args({0, 9600})
    ->Args({1, 9600})
    ->Args({0, 115200})
    ->Args({1, 115200})
    ->Iterations(40)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

double processCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Both ends open and connected, nothing sent, for 10 seconds.
void BM_IdleOpenLineCpu(benchmark::State& state) {
    Cable cable(static_cast<int>(state.range(0)));
    if (!cable.open(LINKBAUD)) {
        state.SkipWithError("the cable did not come up");
        return;
    }
    for (auto _ : state) {
        const double before = processCpuSeconds();
        std::this_thread::sleep_for(std::chrono::seconds(10));
        state.counters["cpu_ms"] = (processCpuSeconds() - before) * 1000;
    }
}
BENCHMARK(BM_IdleOpenLineCpu)->ArgName("tcp")->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
