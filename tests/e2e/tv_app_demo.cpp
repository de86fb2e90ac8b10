// The demo program of e2e/demo_app.h on the terminal back end.
#include "e2e/demo_app.h"
#include "platform/tv/terminal_display.h"

int main() {
    auto display = tv::makeTerminalDisplay();
    auto app = e2e_demo::makeDemoApp(*display);
    app->run();
    return 0;
}
