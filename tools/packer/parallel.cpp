/*
 * Shares out the indices through one atomic counter, and holds exceptions back until all threads
 * are done.
 */
#include "packer/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace wm::pack {

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    std::vector<std::jthread> threads;
    // Counts from 1 because the calling thread works too. Should the number of processors be
    // unknown, and so 0, it does everything alone.
    for (size_t started = 1; started < std::min<size_t>(count, std::thread::hardware_concurrency());
         ++started) {
        threads.emplace_back(drain);
    }
    drain();
    // Destroying the threads joins them, which must happen before `failures` is read.
    threads.clear();
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

}  // namespace wm::pack
