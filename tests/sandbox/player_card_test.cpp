#include <gtest/gtest.h>

#include "protocol/activity/rank.pb.h"
#include "protocol/world/player_info.pb.h"
#include "support/game/own_sandbox.h"
#include "support/game/second_player.h"

namespace wm::sandbox {
namespace {

using test::SecondPlayer;

constexpr std::uint32_t kDexList = 2;
constexpr std::uint32_t kOwnServer = 1;

class PlayerCard : public testing::Test, protected test::OwnSandbox {
protected:
    void Settle() {
        while (mira.Pump() || wren.Pump()) {
        }
    }

    SecondPlayer mira{server, "Mira", 1};
    SecondPlayer wren{server, "Wren", 4};
};

// Each player's card counts the dex that the dex list gives him, for roles and wanderers alike.
TEST_F(PlayerCard, CountsTheDexThatTheDexListShows) {
    MSG::MsgRankRankListReq list;
    list.rankType = kDexList;
    mira.Send(MSG_RANK_RANKLIST_REQ, list);
    Settle();
    const auto lists = mira.Received<MSG::MsgRankRankListRes>(MSG_RANK_RANKLIST_RES);
    ASSERT_EQ(lists.Count(), 1);
    const auto& rows = lists.back()->rankItemList;
    ASSERT_TRUE(rows.Any([this](const auto& row) { return row->playerId == wren.Id(); }));
    ASSERT_TRUE(rows.Any([](const auto& row) { return row->valueNumber > 0; }));

    for (const auto& row : rows) {
        MSG::MsgProxyPlayerInfoReq ask;
        ask.reqType = kOwnServer;
        ask.playerId = row->playerId;
        mira.Send(MSG_PROXYPLAYER_INFO_REQ, ask);
        Settle();
        const auto cards = mira.Received<MSG::MsgProxyPlayerInfoRes>(MSG_PROXYPLAYER_INFO_RES);
        ASSERT_FALSE(cards.empty());
        EXPECT_EQ(cards.back()->playerId, row->playerId);
        EXPECT_EQ(cards.back()->petDexNumber, row->valueNumber) << row->playerName;
    }
}

}  // namespace
}  // namespace wm::sandbox
