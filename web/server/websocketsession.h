#pragma once
// One page's WebSocket: it owns its socket, reads the page's messages one at a time
// (each at most MESSAGEMAX bytes, at most about 20 a second) and writes what the table
// sends from a queue with one write in flight, so a slow phone holds up nobody else. A
// page that breaks a rule is closed.
#include <deque>
#include <memory>
#include <string>

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "web/access.h"
#include "web/server/sharedstate.h"

namespace web {

class TWEBSOCKETSESSION : public std::enable_shared_from_this<TWEBSOCKETSESSION> {
public:
    // Messages waiting for a page beyond this mean the page does not read: it is closed.
    static constexpr std::size_t QUEUEMAX = 256;

    TWEBSOCKETSESSION(boost::asio::ip::tcp::socket&& socket, std::shared_ptr<TSHAREDSTATE> state);
    ~TWEBSOCKETSESSION();

    // Accepts the upgrade the HTTP session read.
    void run(boost::beast::http::request<boost::beast::http::string_body> request);
    void send(std::string message);
    void close();

private:
    void onAccept(boost::beast::error_code ec);
    void read();
    void onRead(boost::beast::error_code ec, std::size_t bytes);
    void write();
    void onWrite(boost::beast::error_code ec, std::size_t bytes);

    boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
    boost::beast::flat_buffer buffer_;
    std::shared_ptr<TSHAREDSTATE> state_;
    std::deque<std::string> queue_;
    TRATELIMIT rate_;
    std::optional<PageId> page_;
    bool closing_ = false;
};

}  // namespace web
