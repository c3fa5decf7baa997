#include <benchmark/benchmark.h>

#include "activities/lottery/lottery_effect_show_action.h"
#include "assets/local_asset_mgr.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "items/reward_item.h"
#include "items/rewards/windows/reward_ui.h"
#include "protocol/activity/lottery.pb.h"
#include "support/game/window_bench.h"

namespace wm {
namespace {

using Game = test::WindowBench;

constexpr int kDraws = 10;
constexpr int kBallsPerDraw = 10;
constexpr const char* kLotteryScene = "YaoJiangJi_01";
constexpr const char* kWorldScene = "Village";
constexpr float kShowSeconds = LotteryEffectShowAction::kFirstBallAt + LotteryEffectShowAction::kBallSeconds;

LotteryEffectShowAction::Rewards TenBalls() {
    LotteryEffectShowAction::Rewards balls;
    for (int ball = 0; ball < kBallsPerDraw; ++ball) {
        const auto reward = MakeRef<MSG::MsgLotteryRewardItem>();
        reward->isGoodReward = ball % 3 == 0;
        reward->rwdItemType = static_cast<std::uint32_t>(eRewardItemType::eRTT_Item);
        reward->param1 = 100100;
        reward->param2 = 1;
        balls.push_back(reward);
    }
    return balls;
}

// Each draw plays its machine steps and one ball, then is closed ball by ball through the reward window.
void PlayDraw(Game& game, LotteryEffectShowAction& show) {
    bool finished = false;
    show.Show(TenBalls(), [&finished] { finished = true; });
    game.RunFor(kShowSeconds);
    while (!finished) {
        RewardUI::Instance().SetVisible(false);
        game.Settle();
        game.RunFor(LotteryEffectShowAction::kBallSeconds);
    }
}

void LoadScene(Game& game, const char* name) {
    SceneManager::LoadScene(name);
    game.Step(2);
}

// A draw is played in the lottery scene, which the player leaves for the world once it is over: the show's
// effects stay in that scene as long as it does, so what a draw may leave behind is counted in the world.
void VisitForDraw(Game& game, LotteryEffectShowAction& show) {
    LoadScene(game, kLotteryScene);
    PlayDraw(game, show);
    LoadScene(game, kWorldScene);
}

void TenLotteryDraws(benchmark::State& state) {
    Game game;
    SceneManager::SetSceneFinder([](const std::string& name) {
        return LocalAssetMgr::Instance().LoadSceneNode("scene/main/" + name, name);
    });
    LotteryEffectShowAction show;
    VisitForDraw(game, show);
    const int nodesBefore = Node::LiveCount();
    for (auto _ : state) {
        for (int draw = 0; draw < kDraws; ++draw) {
            VisitForDraw(game, show);
        }
    }
    game.Settle();
    game.Step(2);
    state.counters["node growth"] = Node::LiveCount() - nodesBefore;
    state.counters["effects left"] = show.ShownEffectCount();
}

BENCHMARK(TenLotteryDraws)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wm
