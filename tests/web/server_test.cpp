// The server over real sockets on loopback: what it serves, who it lets in, and that a
// page breaking a rule is closed while the others go on.
#include <gtest/gtest.h>

#include <boost/asio/connect.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <thread>

#include "web/server/listener.h"
#include "web/server/sharedstate.h"

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

// Each request that reaches the table is answered with an echo to its page.
struct EchoDoor : web::TTABLEDOOR {
    // Set after the shared state is made, since each needs the other. This pointer keeps the state
    // alive until door_ itself is destroyed, which is after io_.
    std::shared_ptr<web::TSHAREDSTATE> state;
    void received(web::PageId page, web::TPAGEREQUEST) override { state->post(page, "{\"type\":\"echo\"}"); }
    void closed(web::PageId) override {}
};

class Server : public testing::Test {
protected:
    explicit Server(const char* code = "") : code_(code) {}
    void SetUp() override {
        state_ = std::make_shared<web::TSHAREDSTATE>(io_, code_, door_, keys_, [](const std::string&) {});
        door_.state = state_;
        // Port 0 lets the system pick a free port; endpoint() tells which, and it is read before
        // the thread starts running io_.
        listener_ = std::make_shared<web::TLISTENER>(io_, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0), state_);
        listener_->run();
        port_ = listener_->endpoint().port();
        thread_ = std::thread([this] { io_.run(); });
    }
    void TearDown() override {
        // The listener keeps waiting for connections, so run() would not return by itself and
        // join() would hang without stop() first.
        io_.stop();
        thread_.join();
    }

    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }

    // Makes one blocking request on a connection of its own, so its io_context needs no run().
    // Beast writes HTTP/1.1 as version 11.
    http::response<http::string_body> get(const std::string& target) {
        net::io_context io;
        tcp::socket socket(io);
        socket.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port_));
        http::request<http::empty_body> request{http::verb::get, target, 11};
        request.set(http::field::host, host());
        http::write(socket, request);
        beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(socket, buffer, response);
        return response;
    }

    // A page's WebSocket; throws when the server refuses the upgrade.
    struct Page {
        net::io_context io;
        // Built on io, so io must stay declared before it.
        beast::websocket::stream<tcp::socket> ws{io};
        Page(int port, const std::string& origin, const std::string& target) {
            ws.next_layer().connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)));
            // The decorator sets Origin on the upgrade request, so it has to be in place before
            // handshake sends it.
            ws.set_option(beast::websocket::stream_base::decorator(
                [origin](beast::websocket::request_type& r) { r.set(http::field::origin, origin); }));
            ws.handshake("127.0.0.1:" + std::to_string(port), target);
        }
        void send(const std::string& text) { ws.write(net::buffer(text)); }
        // The next message, or empty when the server closed the page.
        std::string next() {
            beast::flat_buffer buffer;
            beast::error_code ec;
            ws.read(buffer, ec);
            // Any read error gives the empty string, not only an orderly close, so a dropped
            // connection counts as closed too.
            return ec ? std::string() : beast::buffers_to_string(buffer.data());
        }
    };
    std::unique_ptr<Page> page(const std::string& target = "/ws") {
        return std::make_unique<Page>(port_, "http://" + host(), target);
    }

    // What the sessions tell when they go outlives the io_context, whose end destroys
    // the sessions its pending handlers still hold.
    web::TTABLECODE code_;
    web::TEXPLOSIONKEYS keys_;
    EchoDoor door_;
    net::io_context io_;
    std::shared_ptr<web::TSHAREDSTATE> state_;
    std::shared_ptr<web::TLISTENER> listener_;
    std::thread thread_;
    int port_ = 0;
};

TEST_F(Server, ServesThePageAndNothingElse) {
    const auto page = get("/");
    EXPECT_EQ(page.result(), http::status::ok);
    EXPECT_NE(page.body().find("<label for=\"name\">Name</label>"), std::string::npos);
    EXPECT_EQ(get("/app.js").result(), http::status::ok);
    EXPECT_EQ(get("/table.json").body(), "{\"code\":false}");
    // Beast sends the target as written, so the server itself meets the /../ path. /ws is no page
    // either: a plain GET without an upgrade gets 404.
    for (const char* unknown : {"/nope", "/../CMakeLists.txt", "/page/index.html", "/ws"})
        EXPECT_EQ(get(unknown).result(), http::status::not_found) << unknown;
}

TEST_F(Server, TakesWebSocketsOnlyFromItsOwnPage) {
    EXPECT_THROW(Page(port_, "http://evil.example", "/ws"), boost::system::system_error);
    // The origin is right here, so the refusal comes from the path alone.
    EXPECT_THROW(Page(port_, "http://" + host(), "/other"), boost::system::system_error);
    const auto ok = page();
    ok->send(R"({"type":"leave"})");
    EXPECT_EQ(ok->next(), "{\"type\":\"echo\"}");
}

TEST_F(Server, ClosesAPageThatBreaksARuleAndGoesOnWithTheOthers) {
    // All four pages are open before a rule is broken, so the good page's echo at the end shows
    // that its connection lived through the three closings.
    const auto good = page();
    const auto garbled = page();
    const auto tooLong = page();
    const auto tooFast = page();
    garbled->send("not a request");
    EXPECT_EQ(garbled->next(), "");
    // Valid JSON of a known type, so it is the length that breaks the rule.
    tooLong->send(R"({"type":"leave","pad":")" + std::string(5000, 'x') + "\"}");
    EXPECT_EQ(tooLong->next(), "");
    for (int i = 0; i < 100; ++i) tooFast->send(R"({"type":"leave"})");
    std::string last = "x";
    // At most 100 echoes can come for 100 requests, so the 101st read at the latest must find the
    // page closed. The start value "x" only lets the loop begin.
    for (int i = 0; i < 101 && !last.empty(); ++i) last = tooFast->next();
    EXPECT_EQ(last, "") << "a page sending 100 at once is closed";
    good->send(R"({"type":"leave"})");
    EXPECT_EQ(good->next(), "{\"type\":\"echo\"}");
}

class CodedServer : public Server {
protected:
    CodedServer() : Server("123456") {}
};

TEST_F(CodedServer, AsksForTheTableCodeOnEveryWebSocket) {
    // This goes over plain HTTP without the code, so a page can learn that it has to ask for one.
    EXPECT_EQ(get("/table.json").body(), "{\"code\":true}");
    EXPECT_THROW(page(), boost::system::system_error);
    EXPECT_THROW(page("/ws?code=654321"), boost::system::system_error);
    // The origin is the server's own in all three tries, so the code in the query decides.
    const auto ok = page("/ws?code=123456");
    ok->send(R"({"type":"leave"})");
    EXPECT_EQ(ok->next(), "{\"type\":\"echo\"}");
}

}  // namespace
