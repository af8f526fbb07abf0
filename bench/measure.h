#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace drav::bench {

/// Prints one figure as "name value".
inline void Report(std::string_view name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
}

/// The wall time that `work` takes.
template <class Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// `share` is 0.5 for the median. There must be a sample.
inline double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(share * (samples.size() - 1))];
}

/// The median wall time of that many repeats.
template <class Work>
double MedianMilliseconds(int repeats, Work&& work) {
    std::vector<double> samples;
    for (int i = 0; i < repeats; ++i) samples.push_back(Milliseconds(work));
    return Percentile(std::move(samples), 0.5);
}

}  // namespace drav::bench
