#include <benchmark/benchmark.h>

#include <map>
#include <optional>

#include "bench/support/shared_game.h"
#include "bench/support/usage.h"
#include "engine/base/format.h"
#include "engine/scene/scene_loop.h"
#include "support/game/journey.h"
#include "ui/framework/ui_mgr.h"

namespace wm {
namespace {

/// A window is filled in the first of these, and laid out by the last.
constexpr int kOpeningFrames = 4;
constexpr float kAnimationSeconds = 1;
constexpr int kNamedWindows = 3;

/// A window's first opening, or why there was none.
struct Opening {
    std::optional<double> longestFrameMs;
    std::string whyNot;
};

/// The game in the village, in a process of its own: no window has been opened before.
class Game : public test::Journey {
public:
    Game() {
        Log::SetPrintedLevel(LogLevel::Error);
        EnterWorld();
    }

    /// The milliseconds of the longest frame of the window's first opening, which loads its layout.
    Opening TimeOpening(BaseUI& window) {
        if (window.IsVisible()) {
            return {std::nullopt, "open from the start"};
        }
        std::string firstError;
        Log::SetListener([&](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error && firstError.empty()) {
                firstError = text;
            }
        });
        double longest = 0;
        for (int frame = 0; frame < kOpeningFrames; ++frame) {
            const double start = bench::ThreadMilliseconds();
            if (frame == 0) {
                window.SetVisible(true);
            }
            SceneLoop::RunFrame(kFrameSeconds);
            longest = std::max(longest, bench::ThreadMilliseconds() - start);
        }
        Log::SetListener(nullptr);
        RunFor(kAnimationSeconds);
        window.SetVisible(false);
        UIMgr::Instance().CloseAllUIExceptMainUI();
        RunFor(kAnimationSeconds);
        if (!firstError.empty()) {
            return {std::nullopt, firstError};
        }
        return {longest, ""};
    }

private:
    void TestBody() override {}
};

bench::SharedGame<Game> sharedGame;

// Every window, each opened for the first time, by the longest frame of its opening. A window that the game
// opened itself, or that fails without the arguments that its caller gives, is named with why.
void OpenEveryWindow(benchmark::State& state) {
    Game& game = sharedGame.Get();
    std::multimap<double, std::string, std::greater<>> slowestFirst;
    List<std::string> notOpened;
    for (auto _ : state) {
        for (const std::string& name : UIMgr::WindowClassNames()) {
            const Opening opening = game.TimeOpening(*UIMgr::Instance().GetUI(name));
            if (opening.longestFrameMs) {
                slowestFirst.emplace(*opening.longestFrameMs, name);
            } else {
                notOpened.push_back(Format("{0}: {1}", name, opening.whyNot));
            }
        }
    }
    List<std::string> slowest;
    for (const auto& [time, name] : slowestFirst) {
        if (slowest.Count() < kNamedWindows) {
            slowest.push_back(Format("{0} {1:F1}", name, time));
        }
    }
    for (const std::string& line : notOpened) {
        std::printf("Not opened: %s\n", line.c_str());
    }
    state.SetLabel(Join(slowest, ", "));
    state.counters["windows"] = static_cast<double>(slowestFirst.size());
    state.counters["not opened"] = notOpened.Count();
    state.counters["slowest ms"] = slowestFirst.empty() ? 0 : slowestFirst.begin()->first;
}
BENCHMARK(OpenEveryWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace wm

int main(int argc, char** argv) {
    return wm::bench::RunBenchmarks(argc, argv, [] { wm::sharedGame.End(); });
}
