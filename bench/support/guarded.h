#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace wm::bench {

/// Runs `body`. A road that cannot go on fails this benchmark with its error, not the program and the
/// benchmarks after it.
void RunGuarded(benchmark::State& state, const std::function<void()>& body);

}  // namespace wm::bench
