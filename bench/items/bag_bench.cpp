/*
 * Times showing and hiding the bag window while the player holds a chosen number of item kinds.
 * The kinds are made up by copying one sample row of the item table under new ids, and a sync then
 * gives the player some of each. All this happens before the timed openings start.
 */
#include <benchmark/benchmark.h>

#include "bench/support/opening.h"
#include "bench/support/village.h"
#include "config/item_config.h"
#include "items/bag/bag_ui.h"
#include "items/sample_items.h"
#include "support/game/window_bench.h"

namespace wm {
namespace {

using Game = test::WindowBench;

void HoldTonics(std::uint32_t kinds) {
    constexpr std::uint32_t kTonic = 100100;
    constexpr std::uint32_t kFirstId = 900000;
    auto& table = ItemConfigMgr::Instance().config;
    List<std::pair<std::uint32_t, std::uint32_t>> counts;
    for (std::uint32_t index = 0; index < kinds; ++index) {
        // A copy per kind, so the sample row keeps its own id and rank.
        const auto item = MakeRef<ItemConfig>(*table.Get(kTonic));
        item->ID = kFirstId + index;
        // Ranks run through 1 to 5 and start again: index 7 gets rank 3.
        item->Rank = static_cast<eItemRank>(index % 5 + 1);
        table.Set(item->ID, item);
        counts.emplace_back(item->ID, index + 1);
    }
    // Sent after the loop, when each id in the sync already has its row in the table.
    test::SyncItems(counts);
}

// From the request to the end of that frame, with the layout loaded and every entry on one tab.
void OpenBag(benchmark::State& state) {
    Game game;
    HoldTonics(static_cast<std::uint32_t>(state.range()));
    BagUI& bag = BagUI::Instance();
    bench::StandInTheVillage(game);
    bench::TimeOpenings(state, game,
                        {[&] { bag.ShowUIByTabType(eBagUITabType::eBUITT_Revocer); },
                         [&] { bag.SetVisible(false); }, "BagUI"});
}

BENCHMARK(OpenBag)->Arg(10)->Arg(1000)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wm
