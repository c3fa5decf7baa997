#include "engine/platform/heap.h"

#include <cstdint>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace wm::Heap {
namespace {

#if defined(__GLIBC__)
// Pictures are decoded into buffers of megabytes that live for a moment. After the first of them is freed,
// glibc raises its threshold for mapping such buffers and carves them from the heap instead, whose holes it
// keeps: an hour of play held four times the memory that it used. A fixed threshold keeps mapping them, and a
// mapping is given back when it is freed.
constexpr int kMappedFromBytes = 256 * 1024;

// The software driver bins each part of a frame's triangles in blocks of tens of kilobytes and frees them
// once the part is drawn. At the C library's threshold of 128 kB the heap gave those pages back at once, and
// the next part took them afresh, a fault every 4 kB: about 650 a frame of the village at the lowest level.
// What stays free below this is handed back at a scene change (`ReturnFreePages`).
constexpr int kTrimmedFromBytes = 8 * 1024 * 1024;

[[maybe_unused]] const bool kFixedThreshold = mallopt(M_MMAP_THRESHOLD, kMappedFromBytes) == 1;
[[maybe_unused]] const bool kFixedTrim = mallopt(M_TRIM_THRESHOLD, kTrimmedFromBytes) == 1;
#endif

#if defined(__linux__)
constexpr std::uintptr_t kLargePageBytes = 2 * 1024 * 1024;
#endif

}  // namespace

void ReturnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void PreferLargePages([[maybe_unused]] void* buffer, [[maybe_unused]] std::size_t size) {
#if defined(__linux__)
    const auto begin = reinterpret_cast<std::uintptr_t>(buffer);
    const std::uintptr_t first = (begin + kLargePageBytes - 1) & ~(kLargePageBytes - 1);
    const std::uintptr_t last = (begin + size) & ~(kLargePageBytes - 1);
    if (first < last) {
        // Only advice: a kernel without large pages refuses it, and the buffer stays as it is.
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
#endif
}

}  // namespace wm::Heap
