/*
 * Keeps the map from page ids to live WebSocket sessions and carries sends and closes from other
 * threads to the thread that runs the io_context. The map holds plain pointers, which stay valid
 * because a session leaves it in its destructor.
 */
#include "web/server/sharedstate.h"

#include <boost/asio/post.hpp>

#include "web/server/websocketsession.h"

namespace web {

std::optional<PageId> TSHAREDSTATE::join(TWEBSOCKETSESSION& session) {
    if (sessions_.size() >= MAXPAGES) return std::nullopt;
    // Ids are not reused, so a late message for a page that went cannot reach a newer one.
    const PageId page = next_++;
    sessions_.emplace(page, &session);
    return page;
}

void TSHAREDSTATE::leave(PageId page) {
    // The end of a page is passed on once, and only for a page that had joined.
    if (sessions_.erase(page) == 0) return;
    keys_.pageGone(page);
    door_.closed(page);
}

void TSHAREDSTATE::post(PageId page, std::string message) {
    boost::asio::post(io_, [self = shared_from_this(), page, message = std::move(message)]() mutable {
        // Looked up when the task runs, not when it is posted, since the page may go in between.
        const auto it = self->sessions_.find(page);
        if (it != self->sessions_.end()) it->second->send(std::move(message));
    });
}

void TSHAREDSTATE::postClose(PageId page) {
    boost::asio::post(io_, [self = shared_from_this(), page] {
        const auto it = self->sessions_.find(page);
        if (it != self->sessions_.end()) it->second->close();
    });
}

void TSHAREDSTATE::postCloseAll() {
    boost::asio::post(io_, [self = shared_from_this()] {
        for (const auto& [page, session] : self->sessions_) session->close();
    });
}

}  // namespace web
