#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "bench/support/drawing.h"
#include "engine/base/workers.h"
#include "engine/render/renderer.h"

namespace wm::bench {

struct FirstFrame {
    double milliseconds = 0;
    int frames = 0;
};

/// Steps until a frame draws every picture with its pixels, within `mostFrames`; tells whether one did.
template <class Game>
bool StepUntilPicturesCome(Game& game, int mostFrames) {
    for (int frame = 0; frame < mostFrames; ++frame) {
        game.Step();
        if (Renderer::Stats().awaitedPictures == 0) {
            return true;
        }
    }
    return false;
}

/// From `act` (a tap, a request), with the loads that it brings, to the end of the first frame drawn as in
/// play while `seen` held, before it and after, with every picture's pixels: the window as the player sees
/// it, icons included. Nothing when that frame does not come within `mostFrames`. `Game` is a fixture with
/// the harness's methods. The time `seen` takes is left out: the harness's search of the scene is no part of
/// the opening, nor are its questions to the sandbox before each frame (`AskingTime`). The workers' unpacking
/// goes on meanwhile, so before a search that the next frame follows, the workers are waited for first, as
/// that frame would wait for them: a longer search would otherwise hide more of the pictures' time.
template <class Game>
std::optional<FirstFrame> TimeFirstFrame(Game& game, const std::function<void()>& act,
                                         const std::function<bool()>& seen, int mostFrames) {
    DrawAsPlay();
    // What the screen showed before, as the player saw it: the first frame drawn pays for more than any
    // window.
    if (!StepUntilPicturesCome(game, mostFrames)) {
        return std::nullopt;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration looking{};
    const auto look = [&](bool anotherFrameFollows) {
        if (anotherFrameFollows) {
            Workers::WaitForAll();
        }
        const Clock::time_point began = Clock::now();
        const bool isSeen = seen();
        looking += Clock::now() - began;
        return isSeen;
    };
    const Clock::duration askedBefore = game.AskingTime();
    const Clock::time_point start = Clock::now();
    act();
    // What a task shows at the end of a frame is drawn first in the next one.
    bool wasSeen = look(true);
    FirstFrame first;
    while (true) {
        if (first.frames == mostFrames) {
            return std::nullopt;
        }
        game.Step();
        ++first.frames;
        const bool picturesCame = Renderer::Stats().awaitedPictures == 0;
        const bool isSeen = look(!(wasSeen && picturesCame));
        if (wasSeen && isSeen && picturesCame) {
            break;
        }
        wasSeen = isSeen;
    }
    const Clock::duration asked = game.AskingTime() - askedBefore;
    const std::chrono::duration<double, std::milli> spent = Clock::now() - start - looking - asked;
    first.milliseconds = spent.count();
    return first;
}

/// Sets "NAME ms" and "NAME frames", or fails the benchmark when the frame never came.
inline void ReportFirstFrame(benchmark::State& state, const std::string& name,
                             const std::optional<FirstFrame>& first) {
    if (!first) {
        // The report outlives this function.
        static std::string failure;
        failure = name + " never came";
        state.SkipWithError(failure.c_str());
        return;
    }
    state.counters[name + " ms"] = first->milliseconds;
    state.counters[name + " frames"] = first->frames;
}

/// How a benchmark opens and closes its window.
struct Opening {
    std::function<void()> open;
    std::function<void()> close;
    /// The window's node, which is seen once the window is on the screen.
    std::string shown;
};

/// Times a window's first open, to its first frame drawn whole, as "first open ms" and "first open frames",
/// and the next open the same way as "re-open"; then, in the timed loop, each re-open of the window built
/// already, to the end of its frame.
template <class Game>
void TimeOpenings(benchmark::State& state, Game& game, const Opening& opening) {
    constexpr int kMostFrames = 300;
    const auto shown = [&] { return game.IsShown(opening.shown); };
    const auto close = [&] {
        game.Settle();
        opening.close();
        game.Settle();
    };
    for (const char* name : {"first open", "re-open"}) {
        ReportFirstFrame(state, name, TimeFirstFrame(game, opening.open, shown, kMostFrames));
        if (state.error_occurred()) {
            return;
        }
        close();
    }
    for (auto _ : state) {
        opening.open();
        game.Step();
        state.PauseTiming();
        close();
        state.ResumeTiming();
    }
}

}  // namespace wm::bench
