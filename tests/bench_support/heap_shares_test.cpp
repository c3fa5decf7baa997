// The split of the heap that the peak memory's targets rest on.
#include "bench/world/heap_shares.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <thread>
#include <vector>

namespace wm {
namespace {

using bench::AllocatingSide;

constexpr std::size_t kBlock = 4 << 20;
constexpr double kBlockMegabytes = 4;
/// What else the test's own threads hold or give back meanwhile.
constexpr double kSlack = 0.5;

double Held(AllocatingSide side) {
    return bench::HeapShareOf(side).megabytes;
}

// A block stays its maker's until it is given back, whoever gives it back: the driver's sits in the client's
// share neither while it lives nor once the client frees it.
TEST(HeapShares, KeepEachBlockWithTheSideThatMadeIt) {
    const double client = Held(AllocatingSide::Client);
    const double driver = Held(AllocatingSide::DriverCall);
    const double other = Held(AllocatingSide::OtherThread);

    void* clients = std::malloc(kBlock);
    void* drivers = nullptr;
    {
        const bench::DriverCall call;
        drivers = std::malloc(kBlock);
    }
    void* others = nullptr;
    std::thread([&] { others = std::malloc(kBlock); }).join();
    EXPECT_NEAR(Held(AllocatingSide::Client) - client, kBlockMegabytes, kSlack);
    EXPECT_NEAR(Held(AllocatingSide::DriverCall) - driver, kBlockMegabytes, kSlack);
    EXPECT_NEAR(Held(AllocatingSide::OtherThread) - other, kBlockMegabytes, kSlack);
    EXPECT_GE(bench::HeapShareOf(AllocatingSide::DriverCall).peakMegabytes, driver + kBlockMegabytes);

    std::free(drivers);
    std::free(others);
    EXPECT_NEAR(Held(AllocatingSide::Client) - client, kBlockMegabytes, kSlack);
    EXPECT_NEAR(Held(AllocatingSide::DriverCall), driver, kSlack);
    EXPECT_NEAR(Held(AllocatingSide::OtherThread), other, kSlack);

    // A block that grows in place or moves stays its maker's, at its new size.
    {
        const bench::DriverCall call;
        drivers = std::malloc(kBlock);
    }
    drivers = std::realloc(drivers, 2 * kBlock);
    EXPECT_NEAR(Held(AllocatingSide::DriverCall) - driver, 2 * kBlockMegabytes, kSlack);
    std::free(drivers);
    std::free(clients);
    EXPECT_NEAR(Held(AllocatingSide::Client), client, kSlack);
    EXPECT_NEAR(Held(AllocatingSide::DriverCall), driver, kSlack);
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// The table that tells the sides apart grows with the most blocks that the other sides held at once, and
// never shrinks: held in the heap, it read as growth in every benchmark that measures what a heap kept.
TEST(HeapShares, KeepTheirOwnTableOutOfTheHeap) {
    constexpr int kBlocks = 200000;
    constexpr double kHeapSlack = 0.25;
    const double heap = HeapMegabytes();
    std::thread([] {
        std::vector<void*> blocks(kBlocks);
        for (void*& block : blocks) {
            block = std::malloc(sizeof(void*));
        }
        for (void* block : blocks) {
            std::free(block);
        }
    }).join();
    EXPECT_NEAR(HeapMegabytes(), heap, kHeapSlack);
}

}  // namespace
}  // namespace wm
