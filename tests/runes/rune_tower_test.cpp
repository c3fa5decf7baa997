/*
 * Checks the state behind the rune towers: the progress per tower, the keepers of a layer, the
 * advised power and the running series of fights. Messages delivered as if from the server are the
 * way in, and the managers' getters show what they made of them. The first fixture sets up
 * network, login and tower managers; the second adds the fight manager and a clock on top. A
 * series starts with the fight reply, moves on with continue replies and ends on a loss, a cancel,
 * a lost connection or a win over the last keeper.
 */
#include "runes/tower/rune_tower_mgr.h"

#include <gmock/gmock.h>

#include "login/login_mgr.h"
#include "protocol/world/rune_tower.pb.h"
#include "runes/tower/rune_tower_config.h"
#include "runes/tower/rune_tower_fight_mgr.h"
#include "runes/tower/rune_tower_fight_tool.h"
#include "sandbox/server/game_server.h"
#include "support/game/tables.h"
#include "support/game/wire.h"
#include "support/harness.h"
#include "support/log_check.h"
#include "support/temp_folder.h"

namespace wm {
namespace {

class RuneTowers : public testing::Test {
protected:
    RuneTowers() {
        test::LoadAllSampleTables();
        NetMgr::Instance().Init();
        LoginMgr::Instance().Init();
        towers.Init();
    }

    // The managers outlive the test: the role leaves as at a dropped connection, and the game ends, so that
    // the next test starts with no towers and its own handlers only.
    ~RuneTowers() override {
        // The drop comes before the releases, while the handlers that forget the towers are still
        // registered.
        Guard("The drop", LoginMgr::Instance().OnDisConnecAction);
        towers.Release();
        LoginMgr::Instance().Release();
        NetMgr::Instance().Release();
    }

    // The pairs are tower type and highest layer. They are sent in the given order and may repeat
    // a type, which one of the tests relies on.
    static void Sync(std::uint32_t autoFights, List<std::pair<std::uint32_t, std::uint32_t>> maxLayers) {
        MSG::MsgRuneTowerBaseInfoSync sync;
        sync.todayAutoFightCnt = autoFights;
        for (const auto& [type, layer] : maxLayers) {
            sync.towerTypeInfo.push_back(MakeRef<MSG::MsgRuneTowerTypeInfo>());
            sync.towerTypeInfo.back()->towerType = type;
            sync.towerTypeInfo.back()->maxLayer = layer;
        }
        test::Deliver(MSG_RUNETOWER_BASEINFO_SYNC, sync);
    }

    RuneTowerMgr& towers = RuneTowerMgr::Instance();
};

TEST_F(RuneTowers, OnlyTheLastSyncCountsAndAnUnknownTowerHasPassedItsFirstLayer) {
    EXPECT_EQ(towers.GetTowerTypeMaxLayer(1), 1U) << "before the first sync";
    Sync(2, {{1, 4}, {2, 1}});
    EXPECT_EQ(towers.GetTowerTypeMaxLayer(1), 4U);
    EXPECT_EQ(towers.GetTodayAutoFightCnt(), 2U);
    // Tower 1 is missing from the second sync and falls back to 1, the answer for any tower
    // without a record. Of the two records for tower 2, the later one, with layer 5, wins.
    Sync(3, {{2, 2}, {2, 5}});
    EXPECT_EQ(towers.GetTowerTypeMaxLayer(1), 1U) << "a tower the sync leaves out is forgotten";
    EXPECT_EQ(towers.GetTowerTypeMaxLayer(2), 5U) << "one listed twice keeps its last record";
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_EQ(towers.GetTowerTypeMaxLayer(2), 1U);
    EXPECT_EQ(towers.GetTodayAutoFightCnt(), 0U);
}

TEST_F(RuneTowers, ALayersKeepersComeInTableOrderBySet) {
    // Ada and Cy come in row order, although Cy has the lower id. Bo has a nonzero last column and
    // so belongs to the other set, and Di is on layer 2, so neither may appear among the ordinary
    // keepers of layer 1.
    test::FillTable<RuneTowerNpcConfigMgr>(
        "ID|TowerType|TowerLayer|NpcName|Model|IsAlternative",
        {"7|2|1|Ada|Trainer|0", "3|2|1|Bo|Trainer|2", "5|2|1|Cy|Scamp|0", "9|2|2|Di|Scamp|0"});
    const auto names = [](const List<Ref<RuneTowerNpcConfig>>& rows) {
        List<std::string> found;
        for (const auto& row : rows) {
            found.push_back(row->NpcName);
        }
        return found;
    };
    EXPECT_EQ(names(RuneTowerConfigTool::GetRuneTowerNpcCfg(2, 1, false)), (List<std::string>{"Ada", "Cy"}));
    EXPECT_EQ(names(RuneTowerConfigTool::GetRuneTowerNpcCfg(2, 1, true)), List<std::string>{"Bo"});
    EXPECT_TRUE(RuneTowerConfigTool::GetRuneTowerNpcCfg(4, 1, false).empty());
    EXPECT_TRUE(RuneTowerConfigTool::GetRuneTowerCfg(5).empty());
}

TEST_F(RuneTowers, TheSandboxNamesEverySampleTower) {
    // Declared before the server, so it is destroyed after it and the state folder outlasts its
    // user.
    test::TempFolder folder;
    sandbox::GameServer server{{folder / "state", WM_CONTENT_DIR "/bundles"}};
    test::EnterWorldAtGate(server, [](sandbox::Session&) {});
    test::Settle(server);
    for (const std::uint32_t type : {1U, 2U, 3U, 6U}) {
        // The record itself is asked for, because the highest layer reads as 1 for an unknown
        // tower too and would not tell them apart.
        EXPECT_TRUE(towers.GetRuneTowerInfo(type)) << type;
        EXPECT_GE(RuneTowerConfigTool::GetRuneTowerCfg(type).Count(), 5);
    }
    EXPECT_EQ(RuneTowerConfigTool::GetRuneTowerNpcPet(1).Count(), 2);
}

TEST_F(RuneTowers, TheAdvisedPowerIsTheStrongestKeepersAndSomeToSpare) {
    const List<Ref<RuneTowerNpcConfig>> keepers = RuneTowerConfigTool::GetRuneTowerNpcCfg(1, 1, false);
    ASSERT_EQ(keepers.Count(), 2);
    const std::uint32_t strongest = std::max(RuneTowerFightTool::GetNpcFightPower(keepers[0]->ID),
                                             RuneTowerFightTool::GetNpcFightPower(keepers[1]->ID));
    EXPECT_GT(strongest, 0U);
    // The expected value repeats the same float product and cut. If the strongest keeper had 130,
    // the advice would be 149.5, cut to 149. The weaker keeper has no influence on it.
    EXPECT_EQ(RuneTowerFightTool::GetRecommendFightPower(keepers),
              static_cast<std::uint32_t>(static_cast<float>(strongest) * 1.15F));
    EXPECT_EQ(RuneTowerFightTool::GetRecommendFightPower({}), 0U);
    // An unknown keeper gives a null pet and one logged error; an empty keeper list, just above,
    // gives 0 and logs none.
    EXPECT_FALSE(RuneTowerFightTool::GetMsgPetInfo(9999));
    EXPECT_EQ(test::ExpectError("no config key"), 1);
}

/// Layer 101 of the sample: two keepers, 1 and 2, and keeper 3 for the raised odds.
class RuneTowerSeries : public RuneTowers {
protected:
    // The base class has already set up the network and login managers when this runs, and its
    // destructor runs after this one's, so the series manager is set up last and released first.
    RuneTowerSeries() { series.Init(); }

    // Before the drop that ends the series, so that it is the last test's only.
    ~RuneTowerSeries() override {
        Guard("The drop", LoginMgr::Instance().OnDisConnecAction);
        series.Release();
    }

    // Plays the server's go-ahead that opens a series. The flag chooses between keepers 1 and 2
    // and the raised-odds keeper 3.
    static void Start(bool isGoodNpc) {
        MSG::MsgRuneTowerFightRes reply;
        reply.runeTowerId = 101;
        reply.isGoodNpc = isGoodNpc;
        test::Deliver(MSG_RUNTOWER_FIGHT_RES, reply);
    }

    // The index is the place of the next keeper, counted from 0: 1 means that the first keeper is
    // beaten and the second is next.
    static void Continue(std::uint32_t npcIndex, bool isCancel = false) {
        MSG::MsgRuneTowerContinueFightRes reply;
        reply.npcIndex = npcIndex;
        reply.isCancel = isCancel;
        test::Deliver(MSG_RUNTOWER_CONTINUEFIGHT_RES, reply);
    }

    // Tells only how the fight ended. Who was beaten follows from the place in the last continue
    // reply, so a test sends that first.
    static void Result(bool isWin) {
        MSG::MSgRuneTowerFightResultSync sync;
        sync.isWin = isWin;
        test::Deliver(MSG_RUNETOWER_FIGHTRESULT_SYNC, sync);
    }

    RuneTowerFightMgr& series = RuneTowerFightMgr::Instance();
    test::Harness clock;
};

TEST_F(RuneTowerSeries, TheServersPlaceTellsWhoIsBeatenAndWhoIsNext) {
    EXPECT_FALSE(series.IsLastNpc(1)) << "no series, no keepers";
    Start(false);
    ASSERT_TRUE(series.IsInFight());
    EXPECT_FALSE(series.IsCanOpenMainSceneUI());
    EXPECT_EQ(series.GetNextNpcCfg()->ID, 1U);
    EXPECT_FALSE(series.IsWinNpc(1));
    // Moves the place to 1: keeper 1, at place 0, is now beaten, and keeper 2, at place 1, is not.
    Continue(1);
    EXPECT_TRUE(series.IsWinNpc(1));
    EXPECT_FALSE(series.IsWinNpc(2));
    EXPECT_TRUE(series.IsWinNpc(99)) << "a keeper of another layer";
    EXPECT_TRUE(series.IsLastNpc(2));
    // A win ends the series only when the place has passed the last keeper. At place 1 of two
    // keepers it goes on; at place 2 the same message ends it.
    Result(true);
    EXPECT_TRUE(series.IsInFight()) << "one keeper is left";
    Continue(2);
    Result(true);
    EXPECT_FALSE(series.IsInFight()) << "the last keeper beaten";

    // The place stood at 2 from the series before. That the first raised-odds keeper is next shows
    // that a new start goes back to place 0.
    Start(true);
    EXPECT_EQ(series.GetNextNpcCfg()->ID, 3U) << "the raised-odds keeper";
}

TEST_F(RuneTowerSeries, ASilentServerEndsNothing) {
    Start(false);
    // No reply comes while the clock runs on, so a waiting series has no time limit within this
    // span and keeps the main scene closed to windows.
    clock.RunFor(200);
    EXPECT_TRUE(series.IsInFight());
    EXPECT_FALSE(series.IsCanOpenMainSceneUI());
}

TEST_F(RuneTowerSeries, ALossOrAGivenUpSeriesEndsIt) {
    Start(false);
    Continue(1);
    // The place alone would suggest a beaten keeper, but a loss ends the series whatever the place
    // is.
    Result(false);
    EXPECT_FALSE(series.IsInFight()) << "even with the place moved past the keeper";

    Start(false);
    // The cancel flag ends the series by itself, with the place still at 0 and no result sent.
    Continue(0, true);
    EXPECT_FALSE(series.IsInFight());
    Start(false);
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_FALSE(series.IsInFight());
}

// The server's replies are taken as they come, a series running or not.
TEST_F(RuneTowerSeries, RepliesOutsideASeriesStillCount) {
    Continue(1);
    EXPECT_FALSE(series.IsInFight());
    // Without a series there are no keepers to search, and an id not found counts as beaten once
    // the place is above 0. That makes it a probe for the stored place.
    EXPECT_TRUE(series.IsWinNpc(99)) << "the place is stored";
    Result(false);
    EXPECT_FALSE(series.IsWinNpc(99)) << "the defeat talk's end resets it";
}

}  // namespace
}  // namespace wm
