#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace wm::bench {

/// Runs `repeat` once to warm up with `warmUp`, then in the timed loop with `count`, and tells how many nodes
/// and how much heap that left behind: "nodes", "node growth", "heap kB" and "heap growth kB".
void MeasureGrowth(benchmark::State& state, const std::function<void(int count)>& repeat, int warmUp,
                   int count);

}  // namespace wm::bench
