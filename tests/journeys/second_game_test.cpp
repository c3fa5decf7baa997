// A game that has ended leaves the next one in the same process nothing: the next starts as in a new process.
#include "net/net_mgr.h"
#include "pvp/cross_league/cross_serv_pvp_rank_ui.h"
#include "sandbox/server/game_server.h"
#include "support/game/journey.h"
#include "support/game/window_test.h"
#include "support/game/wire.h"
#include "support/temp_folder.h"

namespace wm {
namespace {

/// Into the arena, where the first game ends.
class ArenaGame : public test::Journey {
public:
    /// A role of level 20, whose HUD has the leagues' button.
    void ReachTheLeagues() {
        EnterWorld();
        ReachLevel(20);
        WaitFor("FuncOpenUI");
        Tap("FuncOpenUI/BgContainer/BlurButton");
        WaitFor("MainIconUI/LeagueButton");
    }

    void Play() {
        ReachTheLeagues();
        Tap("MainIconUI/LeagueButton");
        WaitFor("LeagueEnterUI");
        Tap("LeagueEnterUI/ArenaLeagueButton");
        WaitFor("ArenaNewUI");
    }

    void TestBody() override {}
};

class WindowGame : public test::WindowTest {
public:
    using WindowTest::RunFor;
    using WindowTest::Settle;

private:
    void TestBody() override {}
};

TEST(SecondGame, OpensAWindowAfterAGameThatEndedInTheArena) {
    ArenaGame().Play();
    WindowGame second;
    CrossServPvpRankUI::Instance().SetVisible(true);
    second.Settle();
    EXPECT_TRUE(CrossServPvpRankUI::Instance().IsVisible());
}

// Its server goes before it does, as a test's does.
TEST(SecondGame, StartsUnconnectedAfterAGameThatWasInTheWorld) {
    {
        const test::TempFolder folder;
        auto server = std::make_unique<sandbox::GameServer>(
            sandbox::GameServerSetup{folder / "state", WM_CONTENT_DIR "/bundles"});
        WindowGame first;
        test::EnterWorldAtGate(*server, [](sandbox::Session&) {});
        first.Settle(*server);
        ASSERT_TRUE(NetMgr::Instance().IsConnected());
        server.reset();
    }
    WindowGame second;
    EXPECT_FALSE(NetMgr::Instance().IsConnected());
    // A connection of the first game would close now, as a lost one of this game's.
    int losses = 0;
    const Tracked listener;
    NetMgr::Instance().OnDisconnectAction.Add(&listener, [&] { ++losses; });
    second.RunFor(1);
    EXPECT_EQ(losses, 0);
}

using Logout = ArenaGame;

TEST_F(Logout, ANewRoleSeesNothingOfTheOldOnesHud) {
    ReachTheLeagues();
    SwitchToNewRole("newcomer", "Wren");
    WaitFor("PlayerHeadUI/HeadButton");
    RunFor(2);
    EXPECT_FALSE(IsShown("MainIconUI/LeagueButton"));
    Shot("second_role");
}

}  // namespace
}  // namespace wm
