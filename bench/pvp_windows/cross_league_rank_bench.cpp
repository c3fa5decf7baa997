#include <benchmark/benchmark.h>

#include "bench/support/scroll.h"
#include "bench/support/shared_game.h"
#include "engine/base/format.h"
#include "protocol/battle/cross_player.pb.h"
#include "protocol/battle/cross_pvp_league.pb.h"
#include "pvp/cross_league/cross_serv_pvp_rank_ui.h"
#include "support/game/window_test.h"
#include "support/game/wire.h"

namespace wm {
namespace {

class Game : public test::WindowTest {
public:
    using WindowTest::Find;
    using WindowTest::Settle;

    /// The league's whole list, of that many trainers.
    static void ListTrainers(int count) {
        MSG::MsgCrossPvpLeagueRankRes list;
        list.crossFightType = 1;
        for (int place = 1; place <= count; ++place) {
            const auto row = MakeRef<MSG::MsgCrossServerRankPlayerInfo>();
            row->rankIndex = static_cast<std::uint32_t>(place);
            row->pvpPoint = static_cast<std::uint32_t>(100000 - place);
            row->serverPlayerInfo = MakeRef<MSG::MsgCrossServerPlayerInfo>();
            // Names of one length in both lists, so that only the list's own work differs.
            row->serverPlayerInfo->name = Format("Trainer {0:D5}", place);
            row->serverPlayerInfo->lv = static_cast<std::uint32_t>(place % 100 + 1);
            row->serverPlayerInfo->headImage = static_cast<std::uint32_t>(place % 4 + 1);
            list.rankPlayerInfo.push_back(row);
        }
        test::Deliver(MSG_CROSSPVPLEAGUE_RANK_RES, list);
    }

private:
    void TestBody() override {}
};

// One game for every benchmark: windows that outlive a game keep subscriptions to its parts.
bench::SharedGame<Game> sharedGame;

Game& TheGame() {
    return sharedGame.Get();
}

// One frame of scrolling over the same rows, however long the list.
void ScrollCrossLeagueRanks(benchmark::State& state) {
    Game& game = TheGame();
    Game::ListTrainers(static_cast<int>(state.range()));
    CrossServPvpRankUI::Instance().SetVisible(true);
    game.Settle();
    // A hidden list costs nothing to scroll, which would read as a fast one.
    if (!CrossServPvpRankUI::Instance().IsVisible()) {
        state.SkipWithError("The rank list did not open");
        return;
    }
    const auto view = game.Find("CrossServPvpRankUI/RankScrollView")->Get<ScrollView>();
    bench::ScrollToAndFro(state, *view, [&game] { game.Step(); });
    CrossServPvpRankUI::Instance().SetVisible(false);
    game.Settle();
}

BENCHMARK(ScrollCrossLeagueRanks)->Arg(100)->Arg(10000)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wm

int main(int argc, char** argv) {
    return wm::bench::RunBenchmarks(argc, argv, [] { wm::sharedGame.End(); });
}
