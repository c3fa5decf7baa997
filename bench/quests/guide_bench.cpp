#include <benchmark/benchmark.h>

#include "quests/guide/guide_config.h"
#include "quests/guide/guide_ui.h"
#include "support/game/window_bench.h"
#include "ui/hud/icons/main_icon_ui.h"

namespace wm {
namespace {

using GuideGame = test::WindowBench;

// A step over a HUD icon: the search, the copy, the hole and the hand, and the frame that draws them.
void ShowGuideStep(benchmark::State& state) {
    GuideGame game;
    MainIconUI::Instance().SetVisible(true);
    GuideUI::Instance().SetVisible(true);
    game.Settle();
    const auto step = MakeRef<GuideConfig>();
    step->UIName = "MainIconUI";
    step->UICtrlPath = "RightBottomContainer/BottomPanel/Container/BagButton";
    step->GuideTip = "Open the bag here.";
    step->IsHand = true;
    step->HandPosition = {Vec3(0, 30, 0)};
    step->LightRadius = 90;
    for (auto _ : state) {
        GuideUI::Instance().ShowGuideConfig(step, nullptr);
        game.Step();
    }
}

BENCHMARK(ShowGuideStep)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wm
