#include "engine/platform/heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace wm::Heap {
namespace {

#if defined(__GLIBC__)
// Pictures are decoded into buffers of megabytes that live for a moment. After the first of them is freed,
// glibc raises its threshold for mapping such buffers and carves them from the heap instead, whose holes it
// keeps: an hour of play held four times the memory that it used. A fixed threshold keeps mapping them, and a
// mapping is given back when it is freed.
constexpr int kMappedFromBytes = 256 * 1024;

[[maybe_unused]] const bool kFixedThreshold = mallopt(M_MMAP_THRESHOLD, kMappedFromBytes) == 1;
#endif

}  // namespace

void ReturnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace wm::Heap
