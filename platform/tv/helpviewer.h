#pragma once
// The help window. THelpViewer shows one topic of a help file and scrolls over it with
// its scroll bars (arrows, PgUp/PgDn, Home/End). Tab and Shift+Tab select the next
// and previous cross-reference, bringing it into view; Enter, or a click on a
// cross-reference, follows it to its topic; Backspace or Alt+F1 goes back to the topic
// shown before, where it was left. THelpWindow frames the viewer, titled by the topic,
// and closes on Esc or its close icon, also when it runs modally.
//
//   auto file = HelpFile::open(path);      // file.file empty: the file is unusable
//   app.executeDialog(std::make_unique<THelpWindow>(r, std::move(*file.file), context), nullptr);
#include <vector>

#include "platform/tv/helpfile.h"
#include "platform/tv/scroller.h"
#include "platform/tv/window.h"

namespace tv {

class THelpViewer : public TScroller {
public:
    // file is not owned and must outlive the viewer; the scroll bars are siblings.
    THelpViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                const HelpFile& file, HelpContext context);

    void draw() override;
    void handleEvent(TEvent& event) override;
    const TPalette& getPalette() const override;

    // Shows the topic of context (the file's general topic when it has none), keeping
    // the topic shown so far for goBack.
    void switchToTopic(HelpContext context);
    // Shows the topic shown before the last switch; false when there is none.
    bool goBack();
    // Selects the next (forwards) or previous cross-reference, wrapping around.
    void selectNext(bool forwards);

    const HelpTopic& topic() const { return *topic_; }
    int selected() const { return selected_; }  // index into topic().links, -1: none

private:
    struct Place {
        HelpContext context;
        int selected;
        TPoint delta;
    };
    void show(HelpContext context, int selected, TPoint at);
    // The cross-reference under a point of the text (not of the view), or -1.
    int linkAt(TPoint p) const;
    void follow(int link);

    const HelpFile& file_;
    const HelpTopic* topic_;
    int selected_ = -1;
    std::vector<Place> history_;
};

class THelpWindow : public TWindow {
public:
    // The window keeps the help file for as long as it is open.
    THelpWindow(const TRect& bounds, HelpFile file, HelpContext context);

    void handleEvent(TEvent& event) override;
    const TPalette& getPalette() const override;
    // The topic's title, or "Help" for a topic without one.
    std::string getTitle(int maxSize) const override;

    THelpViewer* viewer = nullptr;  // owned by the window

private:
    HelpFile file_;
};

}  // namespace tv
