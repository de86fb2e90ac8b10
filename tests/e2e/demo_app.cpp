/*
 * Builds the demo program from two factory callbacks and one window. The callbacks travel in a
 * TProgInit to the TProgram constructor, and each cuts the rectangle it receives down to a single
 * row before making its view. The window is inserted afterwards, into the finished program. The
 * display is only passed through by reference, so the same construction serves every back end.
 */
#include "e2e/demo_app.h"

#include "platform/tv/menubar.h"
#include "platform/tv/menus.h"
#include "platform/tv/statusline.h"
#include "platform/tv/window.h"

namespace e2e_demo {
namespace {

constexpr tv::Command cmNewThing = 3100;

tv::TProgInit parts() {
    tv::TProgInit init;
    init.createMenuBar = [](tv::TRect r) {
        // r is a by-value copy; moving its bottom edge leaves only the top row.
        r.b.y = r.a.y + 1;
        return std::make_unique<tv::TMenuBar>(
            r, tv::makeMenu({tv::subMenu("~F~ile", tv::hcNoContext,
                                         {tv::menuItem("~N~ew thing", cmNewThing, tv::kbF2,
                                                       tv::hcNoContext, "F2"),
                                          tv::menuLine(),
                                          tv::menuItem("E~x~it", tv::cmQuit, tv::kbAltX,
                                                       tv::hcNoContext, "Alt-X")})}));
    };
    init.createStatusLine = [](tv::TRect r) {
        // Here the top edge moves instead, leaving only the bottom row.
        r.a.y = r.b.y - 1;
        return std::make_unique<tv::TStatusLine>(
            r, std::vector<tv::TStatusDef>{{0, 0xFFFF,
                                            {{"~Alt-X~ Exit", tv::kbAltX, tv::cmQuit},
                                             {"~F10~ Menu", tv::kbF10, tv::cmMenu}}}});
    };
    return init;
}

}  // namespace

std::unique_ptr<tv::TProgram> makeDemoApp(tv::TDisplay& display) {
    auto app = std::make_unique<tv::TProgram>(display, parts());
    // The corners (4, 3) and (44, 12) make a window of 40 columns by 9 rows.
    app->insertWindow(std::make_unique<tv::TWindow>(tv::TRect(4, 3, 44, 12), "Demo", 1));
    return app;
}

}  // namespace e2e_demo
