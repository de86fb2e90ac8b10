#include "charfiles/ui/textscreen.h"

namespace charfiles {
namespace {

class TPROGRAMTEXTSCREEN : public TTEXTSCREEN {
public:
    explicit TPROGRAMTEXTSCREEN(tv::TProgram& app) : app_(app) {}

    void put(int column, int row, std::uint8_t ch, std::uint8_t attr) override {
        app_.screenBuffer().put(column - 1, row - 1, tv::TCell{ch, attr});
    }
    void waitKey() override {
        app_.screenBuffer().cursorVisible = false;
        app_.display().flush(app_.screenBuffer());
        app_.display().readKey();
    }

private:
    tv::TProgram& app_;
};

// Keeps the views from drawing while it lives, and then redraws them all, whichever
// way the scope is left.
class TSUSPENDEDVIEWS {
public:
    explicit TSUSPENDEDVIEWS(tv::TProgram& app) : app_(app) { app_.lock(); }
    ~TSUSPENDEDVIEWS() {
        app_.unlock();
        app_.redraw();
    }
    TSUSPENDEDVIEWS(const TSUSPENDEDVIEWS&) = delete;
    TSUSPENDEDVIEWS& operator=(const TSUSPENDEDVIEWS&) = delete;

private:
    tv::TProgram& app_;
};

}  // namespace

void SHOWTEXTSCREEN(tv::TProgram& app, const std::function<void(TTEXTSCREEN&)>& part) {
    const TSUSPENDEDVIEWS suspended(app);
    TPROGRAMTEXTSCREEN screen(app);
    part(screen);
}

}  // namespace charfiles
