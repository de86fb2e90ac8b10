// Start-up, peak memory and keystrokes of VORN2_0B and REMVORN in their own terminal,
// against a small reference ncurses program drawing a comparable 80x25 screen, in the
// same run. Start-up is the time from starting a program to the last byte of its first
// screen; a key's latency the time from writing it to the last byte of the redraw it
// causes. Medians and ratios are printed, never judged.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "programs.h"

namespace {

using namespace bench;

constexpr int KEYS_PER_RUN = 4;

struct Figures {
    std::vector<double> startUp, peakKiB;
    std::map<std::string, std::vector<double>> keys;
    std::vector<std::string> notes;
};

void note(Figures& f, int run, const std::string& what) {
    f.notes.push_back("run " + std::to_string(run + 1) + ": " + what);
}

void timeKey(Figures& f, int run, PtyProgram& p, const std::string& figure, std::string_view key) {
    const auto took = keyLatency({&p}, p, key, 0);
    if (took)
        f.keys[figure].push_back(*took);
    else
        note(f, run, figure + " drew nothing");
}

void trackerKeys(Figures& f, int run, PtyProgram& p) {
    settle(p, keys::ENTER);  // the About box
    openSampleInTracker(p);
    for (int k = 0; k < KEYS_PER_RUN; ++k) timeKey(f, run, p, "segment step (Right in Characters Acting)", keys::RIGHT);
    for (int k = 0; k < KEYS_PER_RUN; ++k) {
        timeKey(f, run, p, "digit typed into the input line", "3");
        settle(p, keys::BACKSPACE);
    }
    for (int k = 0; k < KEYS_PER_RUN; ++k)
        timeKey(f, run, p, "Alt+2/Alt+1 (a window to the front)", keys::alt(k % 2 ? '1' : '2'));
}

// The remote has no segment keys and no numbered windows to bring to the front.
void remoteKeys(Figures& f, int run, PtyProgram& p) {
    settle(p, keys::ENTER);  // the About box
    for (int k = 0; k < KEYS_PER_RUN; ++k) {
        timeKey(f, run, p, "digit typed into the input line", "3");
        settle(p, keys::BACKSPACE);
    }
}

void referenceKeys(Figures& f, int run, PtyProgram& p) {
    for (int k = 0; k < KEYS_PER_RUN; ++k) timeKey(f, run, p, "a key", k % 2 ? "1" : "2");
}

template <class Keys>
Figures measure(const std::string& bin, const std::string& program, Keys&& keysOf) {
    Figures f;
    for (int run = 0; run < REPETITIONS; ++run) {
        ProgramFolder folder(bin);
        const std::string path = program.find('/') == std::string::npos ? folder.file(program) : program;
        PtyProgram p(path, folder.path());
        if (!p.running()) {
            f.notes.push_back("cannot start " + path + " on a pseudo-terminal");
            break;
        }
        const auto first = untilQuiet(p);
        if (!first) {
            note(f, run, "no first screen");
            continue;
        }
        f.startUp.push_back(*first - p.started());
        keysOf(f, run, p);
        f.peakKiB.push_back(static_cast<double>(p.stop()));
    }
    return f;
}

void printNotes(const char* who, const Figures& f) {
    for (const std::string& n : f.notes) std::printf("  note (%s): %s\n", who, n.c_str());
}

}  // namespace

int main() {
    const std::string bin = binDir();
    const std::string reference = VORN_REFERENCE_SCREEN;
    if (!allBuilt("screen", {bin + "/VORN2_0B", bin + "/REMVORN", reference})) return 0;
    const Figures ref = measure(bin, reference, referenceKeys);
    const Figures vorn = measure(bin, "VORN2_0B", trackerKeys);
    const Figures rem = measure(bin, "REMVORN", remoteKeys);
    const auto& refKey = ref.keys.count("a key") ? ref.keys.at("a key") : std::vector<double>{};

    std::printf("start-up to the first full frame, on a pseudo-terminal (80x25, xterm-256color), %d starts each\n",
                REPETITIONS);
    printRatio("VORN2_0B start-up", vorn.startUp, "reference program", ref.startUp);
    printRatio("REMVORN start-up", rem.startUp, "reference program", ref.startUp);
    std::printf("peak memory (resident)\n");
    printFigureRatio("VORN2_0B", vorn.peakKiB, "KiB", "reference program", ref.peakKiB);
    printFigureRatio("REMVORN", rem.peakKiB, "KiB", "reference program", ref.peakKiB);
    std::printf("keys: from the key to the last byte of its redraw (%d of each per start)\n", KEYS_PER_RUN);
    for (const auto& [what, times] : vorn.keys) printRatio(("VORN2_0B " + what).c_str(), times, "reference redraw", refKey);
    for (const auto& [what, times] : rem.keys) printRatio(("REMVORN " + what).c_str(), times, "reference redraw", refKey);
    printNotes("VORN2_0B", vorn);
    printNotes("REMVORN", rem);
    printNotes("reference", ref);
    return 0;
}
