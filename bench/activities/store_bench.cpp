/*
 * Times opening the store window with ten and with five hundred goods on its first tab. The run
 * marks the store function as open through a sync message, fills the config table shared through
 * StoreConfigMgr and stands in the village, all before the opening helper takes over with one
 * callback to show the window and one to hide it.
 */
#include <benchmark/benchmark.h>

#include "activities/store/store_category_type.h"
#include "activities/store/store_config.h"
#include "activities/store/store_ui.h"
#include "bench/support/opening.h"
#include "bench/support/village.h"
#include "protocol/system/function_token.pb.h"
#include "quests/functions/function_token_type.h"
#include "support/game/window_bench.h"

namespace wm {
namespace {

using Game = test::WindowBench;

void OpenTheStore(Game& game) {
    MSG::FunctionTokenSync functions;
    const auto token = MakeRef<MSG::FunctionTokenInfo>();
    token->funcType = static_cast<std::uint32_t>(eFunctionTokenType::eFTT_Store);
    token->isOpen = 1;
    functions.functionTokens.push_back(token);
    game.Receive(MSG_FUNCTION_TOKEN_SYNC, functions);
}

/// Fixed goods on the market's first tab, copies of the sample's first seed.
void StockGoods(std::uint32_t goods) {
    constexpr std::uint32_t kSeedGood = 301;
    constexpr std::uint32_t kFirstId = 10000;
    auto& table = StoreConfigMgr::Instance().config;
    for (std::uint32_t index = 0; index < goods; ++index) {
        // The seed row must be in the table, as it is dereferenced here. Copying it leaves the
        // seed itself unchanged.
        const auto good = MakeRef<StoreConfig>(*table.Get(kSeedGood));
        // With ten goods the ids run from 10000 to 10009 and the prices from 1 to 10.
        good->ID = kFirstId + index;
        good->TabIndex = 1;
        good->Price = index + 1;
        table.Set(good->ID, good);
    }
}

// From the request to the end of that frame, with the layout loaded.
void OpenStore(benchmark::State& state) {
    Game game;
    OpenTheStore(game);
    StockGoods(static_cast<std::uint32_t>(state.range()));
    StoreUI& store = StoreUI::Instance();
    bench::StandInTheVillage(game);
    bench::TimeOpenings(state, game,
                        {[&] { store.ShowUIByCategoryType(eStoreCategoryType::eSCT_Secret); },
                         [&] { store.SetVisible(false); }, "StoreUI"});
}

BENCHMARK(OpenStore)->Arg(10)->Arg(500)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wm
