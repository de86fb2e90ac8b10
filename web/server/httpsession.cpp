/*
 * Answers the HTTP requests of one connection in turn, for as long as the connection is kept
 * alive. Control runs in a circle of asynchronous steps: read, onRead, answer, onWrite and read
 * again, so one operation is pending at a time. Each step's handler holds a shared_ptr to the
 * session, which lives until a step ends without starting another. A WebSocket upgrade leaves the
 * circle: the socket moves to a new session object and this one ends.
 */
#include "web/server/httpsession.h"

#include <chrono>

#include <boost/beast/websocket.hpp>

#include "web/access.h"
#include "web/server/pagefiles.h"
#include "web/server/websocketsession.h"

namespace web {

namespace beast = boost::beast;
namespace http = beast::http;

namespace {

// The deadline is set once per request, before its read, so the write of the answer runs under the
// same 30 seconds.
constexpr auto READTIMEOUT = std::chrono::seconds(30);
constexpr std::uint32_t HEADERMAX = 8192;
constexpr std::uint64_t BODYMAX = 4096;

using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

// Copies nothing: the result is valid only while the request it points into lives.
std::string_view view(beast::string_view text) { return {text.data(), text.size()}; }

Response plain(const Request& request, http::status status, std::string body,
               std::string_view contentType = "text/plain; charset=utf-8") {
    Response response{status, request.version()};
    response.set(http::field::server, "VORNWEB");
    response.set(http::field::content_type, beast::string_view(contentType.data(), contentType.size()));
    response.set(http::field::cache_control, "no-store");
    response.set("X-Content-Type-Options", "nosniff");
    response.set("Content-Security-Policy", "default-src 'self'; connect-src 'self'; img-src 'self' data:");
    response.keep_alive(request.keep_alive());
    response.body() = std::move(body);
    // Sets Content-Length from the body, so it must come after the body is in place.
    response.prepare_payload();
    return response;
}

}  // namespace

THTTPSESSION::THTTPSESSION(boost::asio::ip::tcp::socket&& socket, std::shared_ptr<TSHAREDSTATE> state)
    : stream_(std::move(socket)), state_(std::move(state)) {
    state_->connectionOpened();
}

THTTPSESSION::~THTTPSESSION() { state_->connectionClosed(); }

void THTTPSESSION::run() { read(); }

void THTTPSESSION::read() {
    // A Beast parser takes a single message, so each request gets a new one. The buffer is kept,
    // as it may already hold the start of the next request.
    parser_.emplace();
    parser_->header_limit(HEADERMAX);
    parser_->body_limit(BODYMAX);
    stream_.expires_after(READTIMEOUT);
    http::async_read(stream_, buffer_, *parser_, beast::bind_front_handler(&THTTPSESSION::onRead, shared_from_this()));
}

void THTTPSESSION::onRead(beast::error_code ec, std::size_t) {
    if (ec) {
        stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ec);
        return;
    }
    answer(parser_->release());
}

void THTTPSESSION::answer(Request&& request) {
    std::string path;
    const std::string code = queryCode(view(request.target()), path);
    if (beast::websocket::is_upgrade(request)) {
        const bool ours = path == "/ws" && originMatchesHost(view(request[http::field::origin]), view(request[http::field::host]));
        if (ours && state_->code().accepts(code)) {
            // The read's deadline must not follow the connection into its life as a WebSocket. The
            // new session counts itself before this one is destroyed, so for a moment the
            // connection counts twice.
            stream_.expires_never();
            std::make_shared<TWEBSOCKETSESSION>(stream_.release_socket(), state_)->run(std::move(request));
            return;
        }
        state_->log(ours ? "refused: a WebSocket with a wrong table code" : "refused: a WebSocket not from this server's page");
        auto response = std::make_shared<Response>(plain(request, http::status::forbidden, "Forbidden\n"));
        // Goes with the true bound to onWrite below, which ends the connection after the refusal.
        response->keep_alive(false);
        // async_write keeps only a reference to the message, so the member holds it until onWrite.
        response_ = response;
        http::async_write(stream_, *response, beast::bind_front_handler(&THTTPSESSION::onWrite, shared_from_this(), true));
        return;
    }
    Response response = [&] {
        const bool get = request.method() == http::verb::get || request.method() == http::verb::head;
        if (get && path == "/table.json") {
            return plain(request, http::status::ok, state_->code().required() ? "{\"code\":true}" : "{\"code\":false}",
                         "application/json");
        }
        const auto file = get ? findPageFile(path) : std::nullopt;
        if (!file) return plain(request, http::status::not_found, "Not found\n");
        return plain(request, http::status::ok, std::string(file->bytes), file->contentType);
    }();
    // Cleared after the length was set, so HEAD still reports the size GET would give: for
    // {"code":true} the header says 13 and no body follows.
    if (request.method() == http::verb::head) response.body().clear();
    auto shared = std::make_shared<Response>(std::move(response));
    // With Content-Length set, this is true just when the response is not keep-alive.
    const bool close = shared->need_eof();
    response_ = shared;
    http::async_write(stream_, *shared, beast::bind_front_handler(&THTTPSESSION::onWrite, shared_from_this(), close));
}

void THTTPSESSION::onWrite(bool close, beast::error_code ec, std::size_t) {
    response_.reset();
    if (ec) return;
    if (close) {
        stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ec);
        return;
    }
    read();
}

}  // namespace web
