/*
 * Measures a frame of scrolling the fight power ranking at two list lengths, to show whether the
 * cost grows with the rows. The generated reply is delivered before the window is shown, and the
 * scroll view is looked up once the window has settled.
 */
#include <benchmark/benchmark.h>

#include "bench/support/scroll.h"
#include "engine/base/format.h"
#include "protocol/activity/rank.pb.h"
#include "social/ranks/rank_general_ui.h"
#include "support/game/window_bench.h"
#include "support/game/wire.h"

namespace wm {
namespace {

using Game = test::WindowBench;

MSG::MsgRankRankListRes ManyRows(int count) {
    MSG::MsgRankRankListRes reply;
    reply.rankType = static_cast<std::uint32_t>(eRankType::eRT_FightPower);
    for (int place = 1; place <= count; ++place) {
        const auto row = MakeRef<MSG::MsgRankItem>();
        row->rankIndex = static_cast<std::uint32_t>(place);
        row->playerId = static_cast<std::uint64_t>(place);
        row->playerName = Format("Trainer {0}", place);
        row->playerLv = 30;
        // Falls as the place rises, so rows arrive in rank order: 99999 for first place, 90000 for
        // the ten thousandth. Counts must stay at or below 100000, or the unsigned value wraps.
        row->valueNumber = static_cast<std::uint32_t>(100000 - place);
        reply.rankItemList.push_back(row);
    }
    return reply;
}

// One frame of scrolling over the whole list, however long it is.
void ScrollRankList(benchmark::State& state) {
    Game game;
    test::Deliver(MSG_RANK_RANKLIST_RES, ManyRows(static_cast<int>(state.range())));
    RankGeneralUI::Instance().Show(eRankType::eRT_FightPower);
    game.Settle();
    const auto view =
        game.Find("RankGeneralUI/RankContainer/RankListContainer/RankScrollView")->Get<ScrollView>();
    bench::ScrollToAndFro(state, *view, [&game] { game.Step(); });
    RankGeneralUI::Instance().SetVisible(false);
    game.Settle();
}

// A fixed iteration count gives both lengths the same number of scrolled frames.
BENCHMARK(ScrollRankList)->Arg(100)->Arg(10000)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wm
