#pragma once
// Accepts connections on one address and starts an HTTP session for each.
#include <memory>

#include <boost/asio/ip/tcp.hpp>

#include "web/server/sharedstate.h"

namespace web {

class TLISTENER : public std::enable_shared_from_this<TLISTENER> {
public:
    // Binds and listens at once; throws boost::system::system_error when it cannot.
    TLISTENER(boost::asio::io_context& io, const boost::asio::ip::tcp::endpoint& endpoint,
              std::shared_ptr<TSHAREDSTATE> state);
    void run();
    boost::asio::ip::tcp::endpoint endpoint() const { return acceptor_.local_endpoint(); }
    void stop();

private:
    void accept();

    boost::asio::ip::tcp::acceptor acceptor_;
    std::shared_ptr<TSHAREDSTATE> state_;
};

}  // namespace web
