#pragma once

#include <cstddef>

namespace drav::bench {

/// The heap allocations that this thread has made so far. Always 0 under the sanitizers, which own the heap.
std::size_t AllocationCount();

double HeapInUseMb();
double PeakResidentMb();

}  // namespace drav::bench
