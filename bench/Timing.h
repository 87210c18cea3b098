#pragma once
// Wall-clock timing shared by the benchmarks: the runs of one step summed up as their median, best,
// 90th percentile and worst, in milliseconds.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <utility>
#include <vector>

namespace bench {

struct Timing {
    double median = 0;
    double best = 0;
    double p90 = 0;
    double worst = 0;
};

// The milliseconds one call of step takes.
inline double TimeMs(const std::function<void()>& step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The milliseconds of the calling thread's CPU time one call of step takes: other work on a shared
// machine does not count.
inline double CpuTimeMs(const std::function<void()>& step)
{
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    const double start = now();
    step();
    return now() - start;
}

inline Timing Summary(std::vector<double> ms)
{
    if (ms.empty())
        return {};
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms[ms.size() * 9 / 10], ms.back()};
}

// Times rounds calls of run(i), i counting from 0, on the wall clock or with another timer.
inline Timing Measure(const std::function<void(int)>& run, int rounds,
                      double (*timer)(const std::function<void()>&) = TimeMs)
{
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i)
        ms.push_back(timer([&] { run(i); }));
    return Summary(std::move(ms));
}

} // namespace bench
