#pragma once
// What every connection of the server shares: the open WebSocket sessions by page id,
// the table code, and the way to the core's thread. Used on the network thread only;
// the core reaches the pages through post(), which runs on that thread.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include <boost/asio/io_context.hpp>

#include "web/access.h"
#include "web/explosionkeys.h"
#include "web/requests.h"
#include "web/table.h"

namespace web {

class TWEBSOCKETSESSION;

// Where the pages' requests go: the program posts them to the core's thread.
class TTABLEDOOR {
public:
    virtual ~TTABLEDOOR() = default;
    virtual void received(PageId page, TPAGEREQUEST request) = 0;
    virtual void closed(PageId page) = 0;
};

class TSHAREDSTATE : public std::enable_shared_from_this<TSHAREDSTATE> {
public:
    // At most this many pages at once; a further WebSocket is refused.
    static constexpr std::size_t MAXPAGES = 64;
    // At most this many connections at once, pages and page loads together.
    static constexpr std::size_t MAXCONNECTIONS = 256;

    using Log = std::function<void(const std::string& line)>;

    TSHAREDSTATE(boost::asio::io_context& io, const TTABLECODE& code, TTABLEDOOR& door, TEXPLOSIONKEYS& keys, Log log)
        : io_(io), code_(code), door_(door), keys_(keys), log_(std::move(log)) {}

    // An event line: a request refused at the door.
    void log(const std::string& line) const { log_(line); }

    const TTABLECODE& code() const { return code_; }
    TEXPLOSIONKEYS& explosionKeys() { return keys_; }

    // A new page, or nothing when the server is full.
    std::optional<PageId> join(TWEBSOCKETSESSION& session);
    void leave(PageId page);
    void received(PageId page, TPAGEREQUEST request) { door_.received(page, std::move(request)); }

    // From any thread: the message goes out on the network thread.
    void post(PageId page, std::string message);
    void postClose(PageId page);
    // From any thread: every page closed, for the end of the program.
    void postCloseAll();

    // Each HTTP and WebSocket session counts itself while it lives.
    std::size_t connections() const { return connections_; }
    void connectionOpened() { ++connections_; }
    void connectionClosed() { --connections_; }

private:
    boost::asio::io_context& io_;
    const TTABLECODE& code_;
    TTABLEDOOR& door_;
    TEXPLOSIONKEYS& keys_;
    Log log_;
    std::unordered_map<PageId, TWEBSOCKETSESSION*> sessions_;  // each session removes itself
    PageId next_ = 1;
    std::size_t connections_ = 0;
};

// The table's pages on the server: what the core sends is posted to the network thread.
class TSERVERPAGES final : public TPAGES {
public:
    explicit TSERVERPAGES(std::shared_ptr<TSHAREDSTATE> state) : state_(std::move(state)) {}
    void send(PageId page, std::string message) override { state_->post(page, std::move(message)); }
    void close(PageId page) override { state_->postClose(page); }

private:
    std::shared_ptr<TSHAREDSTATE> state_;
};

}  // namespace web
