#pragma once
// Repeated timings and their medians, for benchmarks that compare two ways of doing a
// job in the same run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

inline double nowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The median of the figures (0 when there are none).
inline double median(std::vector<double> figures) {
    if (figures.empty()) return 0;
    std::sort(figures.begin(), figures.end());
    const std::size_t n = figures.size();
    return n % 2 ? figures[n / 2] : (figures[n / 2 - 1] + figures[n / 2]) / 2;
}

// Seconds each of `repetitions` calls of job took.
template <class Job>
std::vector<double> timesOf(int repetitions, Job&& job) {
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        const double start = nowSeconds();
        job();
        times.push_back(nowSeconds() - start);
    }
    return times;
}

// "what: median A ms against median B ms for what the baseline is: ratio R".
inline void printRatio(const char* what, const std::vector<double>& measured, const char* baseline,
                       const std::vector<double>& reference) {
    const double a = median(measured), b = median(reference);
    std::printf("  %s: median %.3f ms; %s: median %.3f ms; ratio %.2f (%zu and %zu runs)\n", what, a * 1e3,
                baseline, b * 1e3, b > 0 ? a / b : 0.0, measured.size(), reference.size());
}

}  // namespace bench
