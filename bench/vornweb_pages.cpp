// VORNWEB with 20 pages: how long a tracker step takes to reach the slowest of 20
// connected WebSocket pages, against the step byte's own time on the 9600-baud wire; the
// CPU an idle VORNWEB with 20 pages takes over 10 s; and the memory one page costs. The
// tracker is the test peer on a TCP line, the pages are plain WebSocket clients, all on
// loopback. Figures are printed, never judged.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/free_port.h"
#include "support/linkpeer.h"
#include "support/scratch_dir.h"
#include "support/web_program.h"

namespace {

namespace beast = boost::beast;
namespace net = boost::asio;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The memory figure is divided by this count, and the latency is taken to the slowest of these
// connections.
constexpr int PAGES = 20;
constexpr int STEPS = 40;
// Ten bits at 9600 bits a second take about 1.042 ms; main divides the median latency by this, so
// a ratio of 2 means about 2.083 ms.
constexpr double WIREBYTEMS = 10.0 / 9600.0 * 1000.0;  // start, 8 data and stop bits

// One page: joins under its name, then notes when each segment message arrives.
class Page {
public:
    // Connects, shakes hands and joins on the calling thread, so a constructed Page has already
    // been accepted. The reader thread starts last, which keeps two reads from running on ws_ at
    // once.
    Page(int port, const std::string& name) : ws_(io_) {
        net::ip::tcp::resolver resolver(io_);
        net::connect(ws_.next_layer(), resolver.resolve("127.0.0.1", std::to_string(port)));
        const std::string host = "127.0.0.1:" + std::to_string(port);
        // The handshake carries an Origin header with the same address and port as its host, as a
        // browser page loaded from that address would send.
        ws_.set_option(beast::websocket::stream_base::decorator([host](beast::websocket::request_type& r) {
            r.set(beast::http::field::origin, "http://" + host);
        }));
        ws_.handshake(host, "/ws");
        ws_.write(net::buffer(nlohmann::json{{"type", "join"}, {"name", name}}.dump()));
        // Messages that come before "joined" are dropped, so a segment message among them is not
        // counted. The wait has no time limit, but a closed connection makes read throw.
        while (read()["type"] != "joined") {
        }
        // The loop has no exit of its own: it ends when read throws, which is also how the
        // destructor stops it. The catch keeps that exception from leaving the thread, which would
        // terminate the whole benchmark.
        reader_ = std::thread([this] {
            try {
                for (;;)
                    if (read()["type"] == "segment") {
                        // The time is stored before the count goes up, so a thread that sees the
                        // new count also sees this arrival's time, not the previous one.
                        lastSegment_.store(Clock::now().time_since_epoch().count());
                        ++segments_;
                    }
            } catch (...) {
            }
        });
    }
    // Shutting the socket down makes the reader's blocked read fail, and that lets join return.
    // Joining first could wait forever on a quiet connection.
    ~Page() {
        beast::error_code ignored;
        ws_.next_layer().shutdown(net::ip::tcp::socket::shutdown_both, ignored);
        ws_.next_layer().close(ignored);
        reader_.join();
    }
    int segments() const { return segments_; }
    Clock::time_point lastSegment() const { return Clock::time_point(Clock::duration(lastSegment_.load())); }

private:
    // Blocks for one whole message, with a fresh buffer each time so that nothing of the previous
    // message is parsed again. It throws when the connection ends or the text is not JSON.
    nlohmann::json read() {
        beast::flat_buffer buffer;
        ws_.read(buffer);
        return nlohmann::json::parse(beast::buffers_to_string(buffer.data()));
    }

    // Declared before ws_, which is built on it, and so destroyed after it.
    net::io_context io_;
    beast::websocket::stream<net::ip::tcp::socket> ws_;
    std::thread reader_;
    // Clock ticks as a plain number, so that the reader can store them and main load them without
    // a lock; 0 until the first segment message.
    std::atomic<Clock::rep> lastSegment_{0};
    std::atomic<int> segments_{0};
};

// From a line such as "VmRSS:   5120 kB", substr(6) drops the label and stol skips the blanks and
// stops before the unit, giving 5120. The result is 0 when there is no such line.
long residentKb(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

double cpuSeconds(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The second field is the command name in parentheses and may itself hold spaces or
    // parentheses, so counting starts after the last ')' and its blank, at field 3.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    // Fields 14 and 15 are user and system time in clock ticks: 150 and 50 ticks at 100 a second
    // make 2.0 s.
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i == 14 || i == 15) ticks += std::stol(field);
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

int main() {
    testing_support::ScratchDir dir;
    const int linePort = testing_support::freeLoopbackPort();
    const int webPort = testing_support::freeLoopbackPort();
    // The listening end is set up before the program whose VORN_COM1 names the same port.
    vorn_test::LinkPeer tracker("tcp-listen:" + std::to_string(linePort));
    vorn_test::WebProgram web(dir.path(), {"--listen", "127.0.0.1:" + std::to_string(webPort)},
                              {"VORN_COM1=tcp:127.0.0.1:" + std::to_string(linePort)});
    if (!tracker.answerAsTracker(std::chrono::milliseconds(20000))) {
        std::cerr << "vornweb_pages: no handshake\n" << web.output();
        return 1;
    }
    std::this_thread::sleep_for(500ms);
    // Taken after the handshake and a pause but before any page connects, so start-up memory is
    // not charged to the pages.
    const long before = residentKb(web.pid());
    std::vector<std::unique_ptr<Page>> pages;
    // Held by pointer because a Page, with its atomics and a thread that uses its address, cannot
    // be moved. Each constructor returns after its join, so the pages join one after another.
    for (int i = 0; i < PAGES; ++i) pages.push_back(std::make_unique<Page>(webPort, "P" + std::to_string(i + 1)));
    std::this_thread::sleep_for(500ms);
    tracker.readUntilQuiet(200ms, 2s);  // the 20 joins on the line
    const long after = residentKb(web.pid());

    std::vector<double> slowest;
    for (int step = 0; step < STEPS; ++step) {
        std::vector<int> seen;
        // The counts are noted before the byte goes out, so even a very quick message counts as
        // new.
        for (const auto& p : pages) seen.push_back(p->segments());
        const auto sent = Clock::now();
        tracker.send(step % 2 ? 5 : 4);  // forward and back, so the count stays small
        const auto deadline = sent + 5s;
        const auto allHaveIt = [&] {
            for (std::size_t i = 0; i < pages.size(); ++i)
                if (pages[i]->segments() <= seen[i]) return false;
            return true;
        };
        // The 50 µs polling does not coarsen the figures, because each reader thread stamps its
        // own arrivals.
        while (Clock::now() < deadline && !allHaveIt())
            std::this_thread::sleep_for(50us);
        // The latest arrival decides: pages reached 0.9, 1.2 and 1.5 ms after the send give 1.5 ms
        // for the step.
        Clock::time_point last = sent;
        for (const auto& p : pages) last = std::max(last, p->lastSegment());
        slowest.push_back(std::chrono::duration<double, std::milli>(last - sent).count());
        std::this_thread::sleep_for(20ms);
    }
    std::sort(slowest.begin(), slowest.end());
    // With 40 steps this is element 20, the upper of the two middle values. The sort also puts the
    // worst step at the back.
    const double median = slowest[slowest.size() / 2];

    const double cpuBefore = cpuSeconds(web.pid());
    std::this_thread::sleep_for(10s);
    const double idle = cpuSeconds(web.pid()) - cpuBefore;

    std::printf("step to the slowest of %d pages: median %.3f ms, worst %.3f ms; %.2f x the step byte's wire time (%.3f ms)\n",
                PAGES, median, slowest.back(), median / WIREBYTEMS, WIREBYTEMS);
    // Seconds used out of 10, times 10, is the percentage of one CPU: 0.05 s is 0.5 %.
    std::printf("idle with %d pages: %.3f s of CPU in 10 s (%.2f %%)\n", PAGES, idle, idle * 10.0);
    std::printf("memory per page: %.1f KB (resident %ld KB with none, %ld KB with %d)\n",
                static_cast<double>(after - before) / PAGES, before, after, PAGES);
    // Ends the connections and joins their readers while the web program still exists.
    pages.clear();
    return 0;
}
