/*
 * Turns a `std::exception` from `body` into a skipped benchmark; anything else thrown passes
 * through.
 */
#include "bench/support/guarded.h"

#include <exception>
#include <string>

namespace wm::bench {

void RunGuarded(benchmark::State& state, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        // The report outlives this function.
        static std::string failure;
        // The text is copied because `error` ends with the handler.
        failure = error.what();
        state.SkipWithError(failure.c_str());
    }
}

}  // namespace wm::bench
