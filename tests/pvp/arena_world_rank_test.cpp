/*
 * Feeds rank lists to the arena's world rank window and checks the order of rows, the medals and
 * the removal of rows that a later reply leaves out. The fixture delivers a reply and settles,
 * then finds a row by the rank built into its node name.
 */
#include "engine/gui/label.h"
#include "protocol/battle/arena.pb.h"
#include "pvp/arena/arena_world_rank_ui.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

class ArenaWorldRank : public test::WindowTest {
protected:
    void SyncRanks(const List<std::pair<std::uint32_t, const char*>>& ranks) {
        MSG::MsgArenaRankListRes reply;
        for (const auto& [rank, name] : ranks) {
            const auto row = MakeRef<MSG::MsgArenaRankItem>();
            row->userId = 9000 + rank;
            row->name = name;
            row->lv = 10 + rank;
            row->rankIndex = rank;
            // Points fall as the rank number grows, 2300 for rank 1 and 2000 for rank 4, so the
            // data agrees with its own order.
            row->arenaPoint = 2400 - 100 * rank;
            row->headImage = rank % 4 + 1;
            reply.msgRanItems.push_back(row);
        }
        Receive(MSG_ARENA_RANK_LIST_RES, reply);
        Settle();
    }

    // Nodes are named 1000 plus the rank, so rank 2 is the node "1002". An absent rank gives an
    // empty handle.
    static Handle<Node> Row(std::uint32_t rank) {
        return ArenaWorldRankUI::Instance()
            .GetSceneNode()
            ->Find("RankScrollView/Grid")
            ->Find(std::to_string(1000 + rank));
    }
};

using ArenaWorldRankGallery = ArenaWorldRank;

TEST_F(ArenaWorldRank, TheTopThreeWearMedalsAndTheListFollowsEachReply) {
    // Sent out of order on purpose: the window must place rank 1 above rank 2 by itself.
    SyncRanks({{2, "Wren"}, {1, "Bramble"}, {4, "[b]Osric[/b]"}});
    Show<ArenaWorldRankUI>();
    EXPECT_TRUE(Row(2)->Find("RankContainer/Top3Container/RankSprite2")->ActiveSelf());
    EXPECT_FALSE(Row(2)->Find("RankContainer/Top3Container/RankSprite1")->ActiveSelf());
    EXPECT_FALSE(Row(2)->Find("RankContainer/OtherContainer")->ActiveSelf());
    EXPECT_GT(Row(1)->LocalPosition().y, Row(2)->LocalPosition().y);
    EXPECT_EQ(Row(4)->Find("RankContainer/OtherContainer/RankLabel")->Get<Label>()->Text(), "4");
    EXPECT_TRUE(Shows("[b]Osric[/b]"));

    // Rank 2 is missing from this reply, so its row must go. Rank 0 counts as one of the top three
    // but matches no medal, and so shows neither a medal sprite nor a number.
    SyncRanks({{1, "Bramble"}, {0, "Juniper"}});
    EXPECT_FALSE(Row(2));
    EXPECT_TRUE(Row(0)->Find("RankContainer/Top3Container")->ActiveSelf());
    EXPECT_FALSE(Row(0)->Find("RankContainer/Top3Container/RankSprite1")->ActiveSelf());
    EXPECT_FALSE(Row(0)->Find("RankContainer/OtherContainer")->ActiveSelf());
}

TEST_F(ArenaWorldRankGallery, Window) {
    SyncRanks({{1, "Bramble"}, {2, "Wren"}, {3, "Tamsin"}, {4, "Osric"}, {5, "Juniper"}});
    Show<ArenaWorldRankUI>();
    ShotAtEveryShape("arena_world_rank");
}

}  // namespace
}  // namespace wm
