// VORNWEB: the players' pages. A remote terminal on the link, as REMVORN is, that serves
// each player's phone or browser a page of the fight.
//
// Threads: the main thread waits for Ctrl+C or SIGTERM; one thread runs the network
// (every socket, the sessions, their queues); one owns the remote core and the table and
// runs the link, taking the pages' requests from its queue.
#include <ifaddrs.h>
#include <netinet/in.h>
#include <signal.h>

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/steady_timer.hpp>

#include "common/commandline.h"
#include "dice/random.h"
#include "link/async.h"
#include "link/protocol.h"
#include "platform/dos/clock.h"
#include "platform/dos/paths.h"
#include "platform/uart/machine.h"
#include "web/access.h"
#include "web/corethread.h"
#include "web/eventlog.h"
#include "web/options.h"
#include "web/qrcode.h"
#include "web/remotebridge.h"
#include "web/server/listener.h"
#include "web/server/sharedstate.h"
#include "web/table.h"

namespace {

namespace net = boost::asio;

constexpr std::string_view PROGRAM = "VORNWEB";
constexpr std::string_view WHAT = "the players' pages of the fight, a remote terminal on the link";
// A port that cannot be opened is tried again after this long.
constexpr auto PORTRETRY = std::chrono::seconds(5);
// The longest the core's thread sleeps while the link is up and quiet.
constexpr auto IDLEWAIT = std::chrono::milliseconds(250);

// Thrown from the handshake's pause when the program ends, so a wait of up to a minute
// ends at once.
struct TSTOPPED {};

// The pages' requests, posted to the core's thread.
// The table is set before the network runs.
class TCOREDOOR final : public web::TTABLEDOOR {
public:
    explicit TCOREDOOR(web::TCORETHREAD& thread) : thread_(thread) {}
    void open(web::TTABLE& table) { table_ = &table; }
    void received(web::PageId page, web::TPAGEREQUEST request) override {
        thread_.post([this, page, request = std::move(request)] { table_->received(page, request, web::Clock::now()); });
    }
    void closed(web::PageId page) override {
        thread_.post([this, page] { table_->closed(page, web::Clock::now()); });
    }

private:
    web::TCORETHREAD& thread_;
    web::TTABLE* table_ = nullptr;
};

std::string hostText(const net::ip::address& address) {
    return address.is_v6() ? "[" + address.to_string() + "]" : address.to_string();
}

// The addresses a page can open: the one listened on, or each of the machine's own when
// that is the any-address.
std::vector<net::ip::address> pageAddresses(const net::ip::address& listened) {
    if (!listened.is_unspecified()) return {listened};
    std::vector<net::ip::address> found;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return {net::ip::make_address("127.0.0.1")};
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr) continue;
        if (a->ifa_addr->sa_family == AF_INET && listened.is_v4()) {
            const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
            found.push_back(net::ip::address_v4(ntohl(in->sin_addr.s_addr)));
        } else if (a->ifa_addr->sa_family == AF_INET6 && listened.is_v6()) {
            const auto* in6 = reinterpret_cast<const sockaddr_in6*>(a->ifa_addr);
            net::ip::address_v6::bytes_type bytes;
            std::copy(std::begin(in6->sin6_addr.s6_addr), std::end(in6->sin6_addr.s6_addr), bytes.begin());
            const net::ip::address_v6 v6(bytes);
            if (!v6.is_link_local()) found.push_back(v6);
        }
    }
    freeifaddrs(list);
    // The LAN addresses first: the QR code shows the first.
    std::stable_partition(found.begin(), found.end(), [](const net::ip::address& a) { return !a.is_loopback(); });
    return found;
}

void printStart(const std::vector<net::ip::address>& addresses, std::uint16_t port, const web::TTABLECODE& code) {
    std::cout << PROGRAM << ": open the table's page at\n";
    std::string first;
    for (const auto& address : addresses) {
        const std::string url = "http://" + hostText(address) + ":" + std::to_string(port) + "/";
        if (first.empty()) first = url;
        std::cout << "  " << url << '\n';
    }
    if (code.required()) {
        std::cout << "Table code: " << code.text() << '\n';
        first += "?code=" + code.text();  // a phone that scans the code joins without typing it
    }
    std::cout << web::qrText(first) << std::flush;
}

// The core's thread: it keeps offering the handshake while the link is down and polls the
// link while it is up, running the pages' requests in between.
void runCore(web::TCORETHREAD& thread, web::TREMOTEBRIDGE& bridge, comlink::TLINK& link) {
    remote::TREMOTECORE& core = bridge.core();
    try {
        while (!thread.stopping()) {
            if (!core.COMMENABLED()) {
                core.CONNECT();
                if (bridge.portFailed()) thread.runFor(std::chrono::duration_cast<std::chrono::milliseconds>(PORTRETRY));
                continue;
            }
            core.poll();
            thread.runFor(core.receiveWaiting() ? std::chrono::milliseconds(0) : IDLEWAIT);
        }
    } catch (const TSTOPPED&) {
        // The handshake was under way: its port is open, though the link is not up.
        link.driver().CLOSECOM(link.port);
    }
    // Exit as REMVORN's: the port closed without code 8. The pages write no chat file,
    // so none is deleted (the directory may hold the tracker's or REMVORN's).
    link.CLOSEATEXIT();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const web::TPARSED parsed = web::parseOptions(args);
    if (!parsed.options) {
        std::cerr << "VORNWEB: " << parsed.error << "\n" << web::usageText();
        return 2;
    }
    const web::TOPTIONS& options = *parsed.options;
    if (options.help) {
        std::cout << web::usageText();
        return 0;
    }
    if (options.version) {
        std::cout << common::versionText(PROGRAM, WHAT);
        return 0;
    }
    boost::system::error_code bad;
    const std::string addressText = options.address == "localhost" ? "127.0.0.1" : options.address;
    const net::ip::address address = net::ip::make_address(addressText, bad);
    if (bad) {
        std::cerr << "VORNWEB: --listen: " << options.address << " is no IP address\n";
        return 2;
    }
    // Off loopback a table code is a must: without one, the program makes one.
    const web::TTABLECODE code(options.code.empty() && !address.is_loopback() ? web::randomTableCode() : options.code);

    // The signals are taken by sigwait below; every thread started from here on blocks them.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGINT);
    sigaddset(&ending, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    signal(SIGPIPE, SIG_IGN);

    dos::LocalClock clock;
    web::TEVENTLOG log(std::cout, clock);
    const auto logLine = [&log](const std::string& line) { log.line(line); };

    web::TCORETHREAD coreThread;
    web::TEXPLOSIONKEYS keys;
    dice::TimeSeededDice dice;
    uart::TMachine machine;
    machine.setReceiveHook([&coreThread] { coreThread.wake(); });
    comlink::TASYNC driver(machine);
    comlink::TLINK link(driver, options.com);
    web::TREMOTEBRIDGE bridge(
        dice, keys, clock, link, dos::currentDirectory(),
        [&coreThread] {
            if (coreThread.stopping()) throw TSTOPPED{};
            coreThread.runFor(std::chrono::milliseconds(1));
        },
        logLine);
    bridge.core().STATE.SYSFLAGS.CPORT = static_cast<std::uint16_t>(options.com - 1);  // --com, in memory only
    web::TSEATS seats([] { return web::randomToken(); });

    // The network's context ends first (below), while the door, the table and the keys
    // that its pending sessions tell of their end are still there.
    std::optional<net::io_context> network_context(std::in_place);
    net::io_context& io = *network_context;
    TCOREDOOR door(coreThread);
    const auto state = std::make_shared<web::TSHAREDSTATE>(io, code, door, keys, logLine);
    web::TSERVERPAGES pages(state);
    web::TTABLE table(seats, code, bridge, pages, logLine);
    bridge.attach(table);
    door.open(table);
    coreThread.everyPass([&table] { table.tick(web::Clock::now()); });
    std::shared_ptr<web::TLISTENER> listener;
    try {
        listener = std::make_shared<web::TLISTENER>(io, net::ip::tcp::endpoint(address, options.port), state);
    } catch (const boost::system::system_error& e) {
        std::cerr << "VORNWEB: cannot listen on " << hostText(address) << ":" << options.port << ": " << e.code().message() << '\n';
        return 1;
    }
    listener->run();
    printStart(pageAddresses(address), listener->endpoint().port(), code);

    std::thread network([&io] { io.run(); });
    std::thread core([&] { runCore(coreThread, bridge, link); });

    int signal = 0;
    sigwait(&ending, &signal);
    log.line("ending");
    keys.stop();
    coreThread.stop();
    core.join();
    // The pages are told goodbye, then the network ends.
    state->postCloseAll();
    net::post(io, [listener] { listener->stop(); });
    {
        net::steady_timer last(io, std::chrono::milliseconds(300));
        last.async_wait([&io](boost::system::error_code) { io.stop(); });
        network.join();
    }
    listener.reset();
    network_context.reset();
    return 0;
}
