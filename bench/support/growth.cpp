/*
 * Takes the node count and heap size after the warm-up and again after the timed loop, and reports
 * the differences as counters.
 */
#include "bench/support/growth.h"

#include "bench/support/guarded.h"

#include "bench/support/usage.h"
#include "engine/scene/node.h"

namespace wm::bench {

void MeasureGrowth(benchmark::State& state, const std::function<void(int count)>& repeat, int warmUp,
                   int count) {
    int nodes = 0;
    double heap = 0;
    RunGuarded(state, [&] {
        repeat(warmUp);
        nodes = Node::LiveCount();
        heap = HeapKilobytes();
        for (auto _ : state) {
            repeat(count);
        }
    });
    // After a failure the starting values may still be zero, which would make the growth
    // meaningless.
    if (state.error_occurred()) {
        return;
    }
    state.counters["nodes"] = nodes;
    state.counters["node growth"] = Node::LiveCount() - nodes;
    state.counters["heap kB"] = heap;
    state.counters["heap growth kB"] = HeapKilobytes() - heap;
}

}  // namespace wm::bench
