#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

// The figures a benchmark prints: "name value" lines.
namespace BenchFigures {

inline double percentile(std::vector<double> times, double share)
{
    std::sort(times.begin(), times.end());
    return times.at(std::min(times.size() - 1, size_t(share * double(times.size()))));
}

// The median as `name` and the 95th percentile as `name`_p95.
inline void reportTimes(const char *name, const std::vector<double> &times)
{
    std::printf("%s %.2f\n", name, percentile(times, 0.5));
    std::printf("%s_p95 %.2f\n", name, percentile(times, 0.95));
}

} // namespace BenchFigures
