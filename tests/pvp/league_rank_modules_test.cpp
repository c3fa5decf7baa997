/*
 * Tests the two rank modules that turn league replies into rank lists: the cross-server one and
 * the one for the player's own league. Replies go through the network layer, the modules pick out
 * their own kind, and the rank manager announces the type of list that changed. Each module also
 * works out the player's own place and points by looking for the player's id among the rows.
 */
#include <gmock/gmock.h>

#include "net/net_mgr.h"
#include "protocol/battle/cross_player.pb.h"
#include "protocol/battle/cross_pvp_league.pb.h"
#include "protocol/battle/pvp_league.pb.h"
#include "pvp/cross_league/cross_pvp_league_mgr.h"
#include "pvp/cross_league/cross_serv_pvp_rank_module.h"
#include "pvp/league/pvp_league_rank_module.h"
#include "social/ranks/rank_mgr.h"
#include "support/game/wire.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

using enum eRankType;

class LeagueRankModules : public testing::Test, public Tracked {
protected:
    LeagueRankModules() {
        NetMgr::Instance().Init();
        CrossPvpLeagueMgr::Instance().Init();
        ranks.Init();
        ranks.OnRankListAction.Add(this, [this](eRankType type) { announced.push_back(type); });
    }

    // The managers outlive the fixture, so what the constructor initialised is released here, in
    // reverse order, before the next test sets them up again.
    ~LeagueRankModules() override {
        ranks.Release();
        CrossPvpLeagueMgr::Instance().Release();
    }

    // Sends three places in falling order, so the module has to sort them: the rows carry ranks 3,
    // 2 and 1 with 301, 302 and 303 points. The own id goes into the row numbered ownAt; with 2
    // that is rank 2 with 302 points.
    static void ReceiveCross(std::uint32_t crossFightType, std::uint32_t type, std::uint64_t ownAt) {
        MSG::MsgCrossPvpLeagueRankRes reply;
        reply.crossFightType = crossFightType;
        reply.type = type;
        for (std::uint32_t place = 1; place <= 3; ++place) {
            const auto row = MakeRef<MSG::MsgCrossServerRankPlayerInfo>();
            row->rankIndex = 4 - place;
            row->pvpPoint = 300 + place;
            row->serverPlayerInfo = MakeRef<MSG::MsgCrossServerPlayerInfo>();
            row->serverPlayerInfo->playerId = place == ownAt ? PlayerMgr::Instance().GetDBID() : 9000 + place;
            reply.rankPlayerInfo.push_back(row);
        }
        // A row without its player is shown without one and never taken for the own.
        reply.rankPlayerInfo.push_back(MakeRef<MSG::MsgCrossServerRankPlayerInfo>());
        test::Deliver(MSG_CROSSPVPLEAGUE_RANK_RES, reply);
    }

    RankMgr& ranks = RankMgr::Instance();
    wm::List<eRankType> announced;
};

TEST_F(LeagueRankModules, TheCrossServerModuleTakesOnlyTheLeaguesMainList) {
    const auto cross = ranks.GetDetailRankModule<CrossServPvpRankModule>(eRT_CrossServPvp);
    ASSERT_TRUE(cross);
    // The first reply has another fight type and the second another list type. Either mismatch
    // alone is enough for the module to ignore the reply, without an announcement.
    ReceiveCross(3, 0, 1);
    ReceiveCross(1, 2, 1);
    EXPECT_TRUE(cross->GetRankList().empty());
    EXPECT_TRUE(announced.empty());

    ReceiveCross(1, 0, 2);
    // Three players and the row without one make four.
    ASSERT_EQ(cross->GetRankList().Count(), 4);
    // Ascending places: the row without a place (0) stands first.
    EXPECT_EQ(cross->GetRankList()[0]->rankIndex, 0U);
    EXPECT_EQ(cross->GetRankList()[1]->rankIndex, 1U);
    EXPECT_EQ(cross->GetPlayerRankIndex(), 2U);
    EXPECT_EQ(cross->GetPlayerRankValue(), 302U);
    EXPECT_THAT(announced, testing::ElementsAre(eRT_CrossServPvp));
}

TEST_F(LeagueRankModules, TheLeagueModuleKeepsTheRepliesPlaceWhenThePlayerIsNotListed) {
    MSG::MsgPvpLeagueRankListRes reply;
    // The reply states the player's place separately from the rows, so it is known even for
    // someone too low to be listed. Points come only from a row, hence the 0.
    reply.rankIndex = 42;
    const auto row = MakeRef<MSG::MsgPvpLeagueRankItem>();
    row->userId = 9001;
    row->rankIndex = 1;
    row->point = 1200;
    reply.msgRankItems.push_back(row);
    test::Deliver(MSG_PVPLEAGUE_RANKLIST_RES, reply);
    const auto league = ranks.GetDetailRankModule<PvpLeagueRankModule>(eRT_PvpLeague);
    EXPECT_EQ(league->GetPlayerRankIndex(), 42U);
    EXPECT_EQ(league->GetPlayerRankValue(), 0U);

    // The reply holds this same row by reference, so changing it here changes the message sent
    // next. Once the player is listed, the row's place 1 takes over from the 42.
    row->userId = PlayerMgr::Instance().GetDBID();
    test::Deliver(MSG_PVPLEAGUE_RANKLIST_RES, reply);
    EXPECT_EQ(league->GetPlayerRankIndex(), 1U);
    EXPECT_EQ(league->GetPlayerRankValue(), 1200U);
}

}  // namespace
}  // namespace wm
