#pragma once

#include "bench/support/allocations.h"

namespace wm::bench {

/// What one side holds of the heap, in blocks as the allocator sizes them, since the program started.
struct HeapShare {
    double megabytes = 0;
    double peakMegabytes = 0;
};

HeapShare HeapShareOf(AllocatingSide side);

}  // namespace wm::bench
