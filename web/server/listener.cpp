/*
 * Opens a listening socket and accepts connections one after another, each handed to an HTTP
 * session of its own. One accept is pending at a time, and its handler keeps the listener alive
 * and starts the next until stop closes the acceptor.
 */
#include "web/server/listener.h"

#include <boost/asio/ip/v6_only.hpp>
#include <boost/beast/core.hpp>

#include "web/server/httpsession.h"

namespace web {

TLISTENER::TLISTENER(boost::asio::io_context& io, const boost::asio::ip::tcp::endpoint& endpoint,
                     std::shared_ptr<TSHAREDSTATE> state)
    : acceptor_(io), state_(std::move(state)) {
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(boost::asio::socket_base::reuse_address(true));
    // An IPv6 socket then takes no IPv4 connections, which leaves the same port free for a
    // separate IPv4 listener.
    if (endpoint.address().is_v6()) acceptor_.set_option(boost::asio::ip::v6_only(true));
    acceptor_.bind(endpoint);
    acceptor_.listen(boost::asio::socket_base::max_listen_connections);
}

void TLISTENER::run() { accept(); }

void TLISTENER::stop() {
    boost::system::error_code ignored;
    acceptor_.close(ignored);
}

void TLISTENER::accept() {
    acceptor_.async_accept([self = shared_from_this()](boost::system::error_code ec, boost::asio::ip::tcp::socket socket) {
        // The second test catches an accept that had already completed when stop closed the
        // acceptor.
        if (ec == boost::asio::error::operation_aborted || !self->acceptor_.is_open()) return;
        // Beyond the bound a connection is closed at once, so no number of them can
        // take the program's memory.
        if (!ec && self->state_->connections() < TSHAREDSTATE::MAXCONNECTIONS)
            std::make_shared<THTTPSESSION>(std::move(socket), self->state_)->run();
        // Reached after a failed accept too, so one error does not end the listening.
        self->accept();
    });
}

}  // namespace web
