// The graphic profile screen: drawing it, and the picture as sixel bytes and as a PNG
// file, the steps between the key press and the picture appearing.
#include <benchmark/benchmark.h>

#include "charfiles/ui/profilegraphic.h"
#include "platform/bgi/graphics.h"
#include "platform/bgi/pngimage.h"
#include "platform/bgi/sixelimage.h"
#include "support/scratch_dir.h"

namespace {

// A profile with every line filled to its length.
charfiles::CHAREXTENDEDTYPE fullProfile() {
    charfiles::CHAREXTENDEDTYPE p;
    for (auto& s : p.STATS) s = 188;
    for (auto& s : p.POWERS) s = std::string(charfiles::CHAREXTENDEDTYPE::POWERLENGTH, 'W');
    for (auto& s : p.DISADS) s = std::string(charfiles::CHAREXTENDEDTYPE::DISADLENGTH, 'M');
    return p;
}

// The drawing benchmark calls this in each iteration; the two encoding benchmarks call it once
// before their loops and then work on the same finished canvas.
bgi::TGraphSession drawnSession(const bgi::TGraphicsSystem& system) {
    bgi::TGraphSession session = system.start(bgi::VGA, bgi::VGAMED);
    if (session.graph) charfiles::DRAWGRAPHICPROFILE(*session.graph, fullProfile(), "Captain Valor");
    return session;
}

void BM_DrawProfileScreen(benchmark::State& state) {
    bgi::TPngOutput output("/dev/null");
    const bgi::TGraphicsSystem system(&output);
    // The returned session is a temporary that dies within the iteration, so starting the
    // graphics, drawing and closing down are all timed.
    for (auto _ : state) benchmark::DoNotOptimize(drawnSession(system));
}
BENCHMARK(BM_DrawProfileScreen)->Unit(benchmark::kMillisecond);

void BM_EncodeSixel(benchmark::State& state) {
    bgi::TPngOutput output("/dev/null");
    const bgi::TGraphSession session = drawnSession(bgi::TGraphicsSystem(&output));
    std::size_t bytes = 0;
    // Only the encoding is timed. The size is kept for the counter below, which reports how much a
    // terminal would have to receive.
    for (auto _ : state) bytes = bgi::encodeSixel(session.graph->canvas()).size();
    state.counters["sixel_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeSixel)->Unit(benchmark::kMillisecond);

void BM_WritePng(benchmark::State& state) {
    testing_support::ScratchDir dir;
    bgi::TPngOutput output("/dev/null");
    const bgi::TGraphSession session = drawnSession(bgi::TGraphicsSystem(&output));
    // The picture goes to a real file in the scratch directory, so the time includes the file
    // work; /dev/null above serves only the session's own output. Each iteration writes to the
    // same name.
    for (auto _ : state) benchmark::DoNotOptimize(bgi::writePng(session.graph->canvas(), dir.file("p.png")));
}
BENCHMARK(BM_WritePng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
