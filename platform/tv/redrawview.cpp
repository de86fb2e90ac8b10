/*
 * Ties a view's redrawing to a command chosen at construction.
 */
#include "platform/tv/redrawview.h"

namespace tv {

TRedrawView::TRedrawView(const TRect& bounds, Command redrawCommand)
    : TView(bounds), redrawCommand_(redrawCommand) {
    // Adds broadcasts to the events this view accepts; handleEvent depends on them.
    eventMask |= evBroadcast;
}

void TRedrawView::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evBroadcast && event.message.command == redrawCommand_) {
        drawView();
        clearEvent(event);
    }
}

}  // namespace tv
