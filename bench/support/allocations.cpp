#include "bench/support/allocations.h"

#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/workers.h"

// glibc's own allocator, which the functions below stand in front of.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
}

namespace {

std::atomic<std::int64_t> allocationCount = 0;

/// The software drawing driver's own calls are left out: a phone's driver is another, and the game cannot
/// change what either does inside a draw call.
constexpr std::array<std::string_view, 4> kDriverParts{"_dri.so", "libgallium", "libLLVM", "libglapi"};
constexpr std::size_t kMostDriverObjects = 8;

struct Span {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

std::array<Span, kMostDriverObjects> driverSpans;
std::atomic<std::size_t> driverSpanCount = 0;
unsigned long long objectsSeen = 0;

bool IsDriver(std::string_view path) {
    for (const std::string_view part : kDriverParts) {
        if (path.find(part) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

int NoteObject(dl_phdr_info* object, std::size_t, void* count) {
    if (!object->dlpi_name || !IsDriver(object->dlpi_name)) {
        return 0;
    }
    Span span{UINTPTR_MAX, 0};
    for (int header = 0; header < object->dlpi_phnum; ++header) {
        const ElfW(Phdr)& segment = object->dlpi_phdr[header];
        if (segment.p_type == PT_LOAD) {
            const std::uintptr_t begin = object->dlpi_addr + segment.p_vaddr;
            span = {std::min(span.begin, begin), std::max(span.end, begin + segment.p_memsz)};
        }
    }
    auto& spans = *static_cast<std::size_t*>(count);
    if (spans < kMostDriverObjects) {
        driverSpans[spans++] = span;
    }
    return 0;
}

/// Called outside the allocator: finding the loaded objects takes the loader's lock, which a load holds while
/// it allocates. Cheap when nothing was loaded since.
void NoteDriverObjects() {
    std::size_t spans = 0;
    unsigned long long adds = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* object, std::size_t, void* seen) {
            *static_cast<unsigned long long*>(seen) = object->dlpi_adds;
            return 1;
        },
        &adds);
    if (adds == objectsSeen) {
        return;
    }
    dl_iterate_phdr(NoteObject, &spans);
    driverSpanCount.store(spans, std::memory_order_release);
    objectsSeen = adds;
}

bool IsFromDriver(const void* caller) {
    const auto address = reinterpret_cast<std::uintptr_t>(caller);
    const std::size_t count = driverSpanCount.load(std::memory_order_acquire);
    for (std::size_t index = 0; index < count; ++index) {
        if (address >= driverSpans[index].begin && address < driverSpans[index].end) {
            return true;
        }
    }
    return false;
}

// Asked once a thread: each asking is a system call.
bool IsMainThread() {
    enum class Known : char { No, Yes, NotYet };
    thread_local Known isMain = Known::NotYet;
    if (isMain == Known::NotYet) {
        isMain = gettid() == getpid() ? Known::Yes : Known::No;
    }
    return isMain == Known::Yes;
}

bool IsFrameThread() {
    return IsMainThread() || wm::Workers::IsWorkerThread();
}

[[gnu::always_inline]] inline void Count(const void* caller) {
    if (IsFrameThread() && !IsFromDriver(caller)) {
        allocationCount.fetch_add(1, std::memory_order_relaxed);
    }
}

bool IsPowerOfTwo(std::size_t value) {
    return value != 0 && (value & (value - 1)) == 0;
}

}  // namespace

std::int64_t wm::bench::AllocationCount() {
    NoteDriverObjects();
    return allocationCount.load(std::memory_order_relaxed);
}

// Replacing these replaces them for every library in the process; `operator new` in all its forms, aligned
// ones included, ends in one of them.
extern "C" {

void* malloc(std::size_t size) {
    Count(__builtin_return_address(0));
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    Count(__builtin_return_address(0));
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) {
    Count(__builtin_return_address(0));
    return __libc_realloc(memory, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    Count(__builtin_return_address(0));
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    Count(__builtin_return_address(0));
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
    if (!IsPowerOfTwo(alignment) || alignment % sizeof(void*) != 0) {
        return EINVAL;
    }
    Count(__builtin_return_address(0));
    void* result = __libc_memalign(alignment, size);
    if (!result) {
        return ENOMEM;
    }
    *memory = result;
    return 0;
}

void* valloc(std::size_t size) {
    Count(__builtin_return_address(0));
    return __libc_valloc(size);
}

void* pvalloc(std::size_t size) {
    Count(__builtin_return_address(0));
    return __libc_pvalloc(size);
}
}
