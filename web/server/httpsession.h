#pragma once
// One HTTP connection: serves the page's files, answers /table.json with whether a table
// code is asked for, and hands a WebSocket upgrade of /ws to a TWEBSOCKETSESSION when its
// Origin is this server and its code is right. Anything else is 404.
#include <memory>
#include <optional>

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "web/server/sharedstate.h"

namespace web {

class THTTPSESSION : public std::enable_shared_from_this<THTTPSESSION> {
public:
    THTTPSESSION(boost::asio::ip::tcp::socket&& socket, std::shared_ptr<TSHAREDSTATE> state);
    ~THTTPSESSION();
    void run();

private:
    void read();
    void onRead(boost::beast::error_code ec, std::size_t bytes);
    void answer(boost::beast::http::request<boost::beast::http::string_body>&& request);
    void onWrite(bool close, boost::beast::error_code ec, std::size_t bytes);

    boost::beast::tcp_stream stream_;
    boost::beast::flat_buffer buffer_;
    std::shared_ptr<TSHAREDSTATE> state_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
    std::shared_ptr<void> response_;  // the response being written
};

}  // namespace web
