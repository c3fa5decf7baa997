/*
 * Asks the kernel and the C library's allocator for CPU time and memory, and converts the units.
 */
#include "bench/support/usage.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

namespace wm::bench {

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives `ru_maxrss` in kilobytes, so 2048 becomes 2.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double ResidentMegabytes() {
    constexpr double kMegabyte = 1024.0 * 1024.0;
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double residentPages = 0;
    // Both fields count pages: 25600 resident pages of 4096 bytes make 100.
    statm >> pages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double HeapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    // `uordblks` leaves out blocks mapped on their own, which `hblkhd` adds.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

}  // namespace wm::bench
