#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "engine/gui/controls/scroll_view.h"

namespace wm::bench {

/// Scrolls `view` down over a fixed range and back, one step a timed frame, with `step` drawing the frame.
inline void ScrollToAndFro(benchmark::State& state, ScrollView& view, const std::function<void()>& step) {
    constexpr float kScrollStep = 40;
    constexpr float kScrollRange = 1200;
    const float start = view.GetNode()->LocalPosition().y;
    float move = kScrollStep;
    for (auto _ : state) {
        const float scrolled = view.GetNode()->LocalPosition().y - start;
        move = scrolled >= kScrollRange ? -kScrollStep : scrolled <= 0 ? kScrollStep : move;
        view.MoveRelative({0, move});
        step();
    }
}

}  // namespace wm::bench
