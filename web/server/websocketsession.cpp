/*
 * Runs a page's WebSocket as two independent chains: reads, which hand each message on as a
 * request, and writes, which empty a queue in order. They share the closing flag, which makes
 * reads discard what comes and lets the queue drain before the close frame. Pending handlers hold
 * the session, so it is destroyed, and leaves the shared state, once both chains have stopped.
 */
#include "web/server/websocketsession.h"

#include <chrono>

namespace web {

namespace beast = boost::beast;
namespace websocket = beast::websocket;

TWEBSOCKETSESSION::TWEBSOCKETSESSION(boost::asio::ip::tcp::socket&& socket, std::shared_ptr<TSHAREDSTATE> state)
    : ws_(std::move(socket)), state_(std::move(state)) {
    state_->connectionOpened();
}

TWEBSOCKETSESSION::~TWEBSOCKETSESSION() {
    // No page id means the handshake failed or the server was full, so there is nothing to leave.
    if (page_) state_->leave(*page_);
    state_->connectionClosed();
}

void TWEBSOCKETSESSION::run(beast::http::request<beast::http::string_body> request) {
    // Pings keep a quiet page's connection and find a phone that went away.
    ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    ws_.read_message_max(MESSAGEMAX);
    ws_.async_accept(request, beast::bind_front_handler(&TWEBSOCKETSESSION::onAccept, shared_from_this()));
}

void TWEBSOCKETSESSION::onAccept(beast::error_code ec) {
    if (ec) return;
    // Joined only after the handshake, so the table cannot send on a stream that is not open yet.
    page_ = state_->join(*this);
    if (!page_) {
        state_->log("refused: a page beyond the server's " + std::to_string(TSHAREDSTATE::MAXPAGES));
        ws_.async_close(websocket::close_reason(websocket::close_code::try_again_later),
                        [self = shared_from_this()](beast::error_code) {});
        return;
    }
    read();
}

void TWEBSOCKETSESSION::read() {
    ws_.async_read(buffer_, beast::bind_front_handler(&TWEBSOCKETSESSION::onRead, shared_from_this()));
}

void TWEBSOCKETSESSION::onRead(beast::error_code ec, std::size_t) {
    // A message beyond MESSAGEMAX fails the read: the connection ends like any other.
    if (ec) return;
    const std::string text = beast::buffers_to_string(buffer_.data());
    // The text is already a copy. Without this the next message would be appended to this one.
    buffer_.consume(buffer_.size());
    // Reading goes on while closing because Beast handles the peer's control frames within reads.
    if (closing_) return read();
    const bool textFrame = ws_.got_text();
    auto request = textFrame ? parseRequest(text) : std::nullopt;
    // The rate is asked first so that every message counts towards it, malformed ones included.
    if (!rate_.admit(std::chrono::steady_clock::now()) || !request) {
        state_->log(request ? "refused: a page sending too fast, closed" : "refused: a page's message that is no request, closed");
        close();
        return read();
    }
    // Steps go straight to the explosion keys, since the core's thread may be busy with the very
    // roll that waits for them.
    if (const auto* step = std::get_if<TSTEPREQUEST>(&*request))
        state_->explosionKeys().step(*page_, step->key);
    else
        state_->received(*page_, std::move(*request));
    read();
}

void TWEBSOCKETSESSION::send(std::string message) {
    if (closing_) return;
    if (queue_.size() >= QUEUEMAX) {
        // The page reads nothing: drop the connection rather than the memory.
        beast::get_lowest_layer(ws_).socket().close();
        return;
    }
    queue_.push_back(std::move(message));
    // The message being written stays in the queue, so a size of 1 means no write was in flight. A
    // second message makes it 2 and waits for onWrite.
    if (queue_.size() == 1) write();
}

void TWEBSOCKETSESSION::close() {
    if (closing_) return;
    closing_ = true;
    // With messages still queued a write is in flight, and onWrite gets to the close after the
    // last one.
    if (queue_.empty()) write();
}

void TWEBSOCKETSESSION::write() {
    if (queue_.empty()) {
        if (closing_)
            ws_.async_close(websocket::close_reason(websocket::close_code::policy_error),
                            [self = shared_from_this()](beast::error_code) {});
        return;
    }
    ws_.text(true);
    // The buffer points into the front string, which must stay put until onWrite removes it.
    // Adding at the back of a deque does not move it.
    ws_.async_write(boost::asio::buffer(queue_.front()),
                    beast::bind_front_handler(&TWEBSOCKETSESSION::onWrite, shared_from_this()));
}

void TWEBSOCKETSESSION::onWrite(beast::error_code ec, std::size_t) {
    if (ec) return;
    queue_.pop_front();
    // When closing, write is called once more with an empty queue to send the close frame.
    if (!queue_.empty() || closing_) write();
}

}  // namespace web
