/*
 * Turns a driver and mode number into a canvas size and a session that owns a TGraph of that size.
 * start sets the graph and driver only after its checks have passed, so a refused start leaves
 * graph null beside a result code. setMode and show then work on that session. Whether an adapter
 * exists at all depends solely on output_ being non-null.
 */
#include "platform/bgi/graphics.h"

#include <array>
#include <optional>

namespace bgi {
namespace {

struct TModeSize {
    std::int16_t driver, mode;
    int width, height;
};
constexpr std::array<TModeSize, 5> MODES = {{
    {VGA, VGALO, 640, 200}, {VGA, VGAMED, 640, 350}, {VGA, VGAHI, 640, 480},
    {ATT400, ATT400MED, 640, 200}, {ATT400, ATT400HI, 640, 400},
}};

std::optional<TModeSize> modeSize(std::int16_t driver, std::int16_t mode) {
    for (const TModeSize& m : MODES)
        if (m.driver == driver && m.mode == mode) return m;
    return std::nullopt;
}

// Kept apart from MODES so that start can tell a bad driver from a bad mode: CGA gives
// grInvalidDriver, VGA with mode 5 gives grInvalidMode. A driver added to MODES has to be added
// here too.
bool knownDriver(std::int16_t driver) { return driver == VGA || driver == ATT400; }

}  // namespace

std::string graphErrorMsg(int result) {
    switch (result) {
    case grOk: return "No error";
    case grNotDetected: return "Graphics hardware not detected";
    case grInvalidDriver: return "Invalid device driver file";
    case grFontNotFound: return "Font file not found";
    case grInvalidMode: return "Invalid graphics mode for selected driver";
    default: return "Graphics error";
    }
}

std::int16_t TGraphicsSystem::detect() const { return output_ ? std::int16_t{VGA} : std::int16_t{grNotDetected}; }

TGraphSession TGraphicsSystem::start(std::int16_t driver, std::int16_t mode) const {
    TGraphSession session;
    if (!output_) {
        session.result = grNotDetected;
        return session;
    }
    // The caller's mode is ignored for DETECT. The output was checked above, so detect gives VGA
    // here and VGAHI, 640 by 480, is one of its modes.
    if (driver == DETECT) {
        driver = detect();
        mode = VGAHI;
    }
    if (!knownDriver(driver)) {
        session.result = grInvalidDriver;
        return session;
    }
    const auto size = modeSize(driver, mode);
    if (!size) {
        session.result = grInvalidMode;
        return session;
    }
    auto triplex = TStrokeFont::load("rowmant");
    auto small = TStrokeFont::load("rowmans");
    if (!triplex || !small) {
        session.result = grFontNotFound;
        return session;
    }
    session.graph = std::make_unique<TGraph>(size->width, size->height, std::move(triplex), std::move(small));
    session.driver = driver;
    return session;
}

int TGraphicsSystem::setMode(TGraphSession& session, std::int16_t mode) const {
    // A session whose start failed still has DETECT as its driver, which matches no row. A refused
    // mode leaves the canvas as it was.
    const auto size = modeSize(session.driver, mode);
    if (!session.graph || !size) return grInvalidMode;
    session.graph->resize(size->width, size->height);
    return grOk;
}

std::string TGraphicsSystem::show(const TGraphSession& session) const {
    if (!output_ || !session.graph) return graphErrorMsg(grNotDetected);
    return output_->show(session.graph->canvas());
}

}  // namespace bgi
