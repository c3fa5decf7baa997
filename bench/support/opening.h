#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "engine/render/renderer.h"

namespace wm::bench {

/// How a benchmark opens and closes its window.
struct Opening {
    std::function<void()> open;
    std::function<void()> close;
    /// The window's node, which is seen once the window is on the screen.
    std::string shown;
};

/// Times a window's first open, from the request to the end of the first drawn frame in which the window is
/// seen, loads included, as "first open ms" and "first open frames"; then, in the timed loop, each re-open of
/// the window built already, to the end of its frame. `Game` is a fixture with the harness's methods.
template <class Game>
void TimeOpenings(benchmark::State& state, Game& game, const Opening& opening) {
    constexpr int kMostFrames = 300;
    // What the screen showed before, as a player has seen it: the first picture of a process pays for more
    // than any window.
    Renderer::Capture();
    const auto start = std::chrono::steady_clock::now();
    opening.open();
    int frames = 0;
    do {
        game.Step();
        Renderer::Capture();
        ++frames;
    } while (!game.IsShown(opening.shown) && frames < kMostFrames);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    if (!game.IsShown(opening.shown)) {
        state.SkipWithError((opening.shown + " was never seen").c_str());
        return;
    }
    state.counters["first open ms"] = spent.count();
    state.counters["first open frames"] = frames;
    game.Settle();
    opening.close();
    game.Settle();
    for (auto _ : state) {
        opening.open();
        game.Step();
        state.PauseTiming();
        game.Settle();
        opening.close();
        game.Settle();
        state.ResumeTiming();
    }
}

}  // namespace wm::bench
