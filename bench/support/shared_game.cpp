/*
 * Calls `end` after the last benchmark and before the library's shutdown, while statics still
 * live.
 */
#include "bench/support/shared_game.h"

#include <benchmark/benchmark.h>

namespace wm::bench {

int RunBenchmarks(int argc, char** argv, const std::function<void()>& end) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    end();
    benchmark::Shutdown();
    return 0;
}

}  // namespace wm::bench
