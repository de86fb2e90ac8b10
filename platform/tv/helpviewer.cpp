/*
 * Shows a help topic in a scrolling view, framed by a window that carries the topic's title. Moves
 * from topic to topic go through show, which sets topic, selection and scroll position together.
 * The switchToTopic method first puts the current place on a stack and goBack takes it off again,
 * while Enter and clicks both arrive through follow. The window holds the help file, and the
 * viewer keeps only a reference to it and a pointer to one of its topics.
 */
#include "platform/tv/helpviewer.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/tv/group.h"
#include "platform/tv/scrollbar.h"

namespace tv {

namespace {

// Text, cross-reference, selected cross-reference: window entries 6..8.
const TPalette cpHelpViewer = "\x06\x07\x08";
// The eight entries a program appends to its palette for the help window, after the
// 63 standard ones: frame passive, frame active, frame icons, scroll bar page, scroll
// bar icons, text, cross-reference, selected cross-reference.
const TPalette cpHelpWindow = "\x40\x41\x42\x43\x44\x45\x46\x47";

constexpr const char* helpTitle = "Help";

// Lines hold one byte per column, so the byte count is the width.
int widestLine(const HelpTopic& t) {
    std::size_t w = 0;
    for (const std::string& line : t.lines) w = std::max(w, line.size());
    return static_cast<int>(w);
}

}  // namespace

// The initializer already sets topic_, so it is never null; show then sets the limits and the
// scroll position for it.
THelpViewer::THelpViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                         const HelpFile& file, HelpContext context)
    : TScroller(bounds, aHScrollBar, aVScrollBar), file_(file), topic_(&file.topic(context)) {
    growMode = gfGrowHiX | gfGrowHiY;
    show(context, -1, {});
}

const TPalette& THelpViewer::getPalette() const { return cpHelpViewer; }

void THelpViewer::show(HelpContext context, int selected, TPoint at) {
    topic_ = &file_.topic(context);
    selected_ = selected;
    // The new topic's limits must be in place before the scroll, because the position belongs to
    // that topic and not to the one shown before.
    setLimit(widestLine(*topic_), static_cast<int>(topic_->lines.size()));
    scrollTo(at.x, at.y);
    drawView();
    // The viewer has no owner while it is being constructed.
    if (owner) owner->drawView();  // the frame's title names the topic
}

void THelpViewer::switchToTopic(HelpContext context) {
    // Must come before show, which overwrites all three values. It keeps the context of the topic
    // really shown, which differs from the one asked for when the file fell back to another topic.
    history_.push_back({topic_->context, selected_, delta});
    show(context, -1, {});
}

bool THelpViewer::goBack() {
    if (history_.empty()) return false;
    // Copied, because pop_back destroys the entry.
    const Place p = history_.back();
    history_.pop_back();
    show(p.context, p.selected, p.delta);
    return true;
}

void THelpViewer::selectNext(bool forwards) {
    const int n = static_cast<int>(topic_->links.size());
    if (n == 0) return;
    // With nothing selected, going forwards starts at the first link and backwards at the last.
    // Backwards adds n - 1 instead of taking 1 away, so the remainder is never negative: with 3
    // links, 0 goes to (0 + 2) % 3 = 2.
    if (selected_ < 0)
        selected_ = forwards ? 0 : n - 1;
    else
        selected_ = (selected_ + (forwards ? 1 : n - 1)) % n;
    // Bring the cross-reference into view, scrolling no further than needed.
    const HelpCrossRef& l = topic_->links[static_cast<std::size_t>(selected_)];
    TPoint d = delta;
    d.y = std::clamp(d.y, static_cast<int>(l.line) - std::max(1, size.y) + 1, static_cast<int>(l.line));
    // With 20 columns, a link at column 30 of length 8 allows 18 to 30. For a link wider than the
    // view both bounds are its column, so its start is shown.
    d.x = std::clamp(d.x, std::min(l.column + l.length - size.x, static_cast<int>(l.column)),
                     static_cast<int>(l.column));
    scrollTo(d.x, d.y);
    drawView();
}

// The end of a link is exclusive, so the column just behind its text does not hit it.
int THelpViewer::linkAt(TPoint p) const {
    const auto& links = topic_->links;
    for (std::size_t i = 0; i < links.size(); ++i)
        if (links[i].line == p.y && p.x >= links[i].column && p.x < links[i].column + links[i].length)
            return static_cast<int>(i);
    return -1;
}

// Takes -1 for no link, so callers can pass selected_ or the result of linkAt unchecked.
void THelpViewer::follow(int link) {
    if (link < 0 || link >= static_cast<int>(topic_->links.size())) return;
    switchToTopic(topic_->links[static_cast<std::size_t>(link)].target);
}

void THelpViewer::handleEvent(TEvent& event) {
    TScroller::handleEvent(event);
    switch (event.what) {
    case evKeyDown:
        switch (event.keyDown.keyCode) {
        case kbTab: selectNext(true); break;
        case kbShiftTab: selectNext(false); break;
        case kbEnter: follow(selected_); break;
        case kbBack: case kbAltF1: goBack(); break;
        // Returning leaves the event uncleared, so other keys, such as Esc for the window, can
        // still be handled elsewhere.
        default: return;
        }
        clearEvent(event);
        break;
    case evMouseDown:
        // The click is turned into view coordinates, and adding the scroll position makes it a
        // point of the text, as linkAt expects.
        follow(linkAt(makeLocal(event.mouse.where) + delta));
        clearEvent(event);
        break;
    default:
        break;
    }
}

void THelpViewer::draw() {
    // One call fetches two palette entries: the low byte asks for entry 1, text, and the high byte
    // for entry 2, cross-reference.
    const TAttrPair textLink = getColor(0x0201);
    const std::uint8_t text = lowAttr(textLink), link = highAttr(textLink);
    const std::uint8_t selectedLink = lowAttr(getColor(3));
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        // Filling the whole row first wipes what was there before, also behind short lines and
        // below the end of the topic.
        b.moveChar(0, ' ', text, size.x);
        const int lineNo = delta.y + y;
        if (lineNo < static_cast<int>(topic_->lines.size())) {
            const std::string& line = topic_->lines[static_cast<std::size_t>(lineNo)];
            // A line that ends left of the view stays blank; substr would throw on a start beyond
            // its end.
            if (delta.x < static_cast<int>(line.size()))
                b.moveStr(0, std::string_view(line).substr(static_cast<std::size_t>(delta.x)), text);
            for (std::size_t i = 0; i < topic_->links.size(); ++i) {
                const HelpCrossRef& l = topic_->links[i];
                if (l.line != lineNo) continue;
                const std::uint8_t attr = static_cast<int>(i) == selected_ ? selectedLink : link;
                // Only the colour changes, over characters already placed, and only in visible
                // columns. Text column 10 in a view scrolled by 4 is buffer column 6.
                for (int x = l.column; x < l.column + l.length; ++x)
                    if (x >= delta.x && x < delta.x + size.x) b.putAttribute(x - delta.x, attr);
            }
        }
        writeLine(0, y, size.x, 1, b);
    }
}

THelpWindow::THelpWindow(const TRect& bounds, HelpFile file, HelpContext context)
    : TWindow(bounds, std::string(), wnNoNumber), file_(std::move(file)) {
    TRect inside = getExtent();
    inside.grow(-1, -1);
    TScrollBar* h = standardScrollBar(*this, sbHorizontal | sbHandleKeyboard);
    TScrollBar* v = standardScrollBar(*this, sbVertical | sbHandleKeyboard);
    // The viewer must be given the member file_, not the parameter, which has been moved from and
    // ends with the constructor. The scroll bars have to exist first because the viewer is handed
    // both.
    viewer = insert(std::make_unique<THelpViewer>(inside, h, v, file_, context));
}

const TPalette& THelpWindow::getPalette() const { return cpHelpWindow; }

// The viewer is null until the constructor's last step, so a title asked for earlier is the
// general one.
std::string THelpWindow::getTitle(int) const {
    if (!viewer || viewer->topic().title.empty()) return helpTitle;
    return viewer->topic().title;
}

void THelpWindow::handleEvent(TEvent& event) {
    TWindow::handleEvent(event);
    const bool escape = event.what == evKeyDown && event.keyDown.keyCode == kbEsc;
    const bool cancel = event.what == evCommand && event.message.command == cmCancel;
    if (!escape && !cancel) return;
    clearEvent(event);
    // A modal window only ends its loop here, with cmCancel as the result for whoever runs it.
    if (state & sfModal)
        endModal(cmCancel);
    else
        close();  // may delete this window: nothing may follow
}

}  // namespace tv
