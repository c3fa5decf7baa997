/*
 * Tests the league's rank list window: what each row shows for a trainer's place, name and title,
 * and how rows are reused when a new list comes. A list arrives as a server reply, the window
 * draws it into a grid, and the helpers find rows again by the name on their label. A list can be
 * received before the window is shown or while it is open. Hidden rows may stay in the grid, so
 * the helpers look only at active ones.
 */
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "protocol/battle/pvp_league.pb.h"
#include "pvp/league/pvp_league_rank_reward_config.h"
#include "pvp/league/pvp_league_rank_ui.h"
#include "pvp/league/pvp_league_ui.h"
#include "social/player/player_title_info_ui.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

struct Trainer {
    const char* name;
    std::uint32_t rank;
    std::uint32_t points;
};

class LeagueRankList : public test::WindowTest {
protected:
    // User ids run upwards from 9101 in the order given, so every trainer differs even when names
    // repeat.
    void ReceiveList(std::initializer_list<Trainer> trainers) {
        MSG::MsgPvpLeagueRankListRes reply;
        std::uint64_t id = 9100;
        for (const Trainer& trainer : trainers) {
            const auto row = MakeRef<MSG::MsgPvpLeagueRankItem>();
            row->userId = ++id;
            row->name = trainer.name;
            row->rankIndex = trainer.rank;
            row->point = trainer.points;
            // Derived from the rank, so a row's power label also tells which trainer filled it:
            // rank 1 shows 3001.
            row->fightPower = 3000 + trainer.rank;
            row->headImage = 1;
            reply.msgRankItems.push_back(row);
        }
        Receive(MSG_PVPLEAGUE_RANKLIST_RES, reply);
        Settle();
    }

    /// The row that shows the trainer; throws when none does.
    Handle<Node> RowOf(std::string_view name) const {
        const Handle<Node> grid = PvpLeagueRankUI::Instance().GetSceneNode()->Find("RankScrollView/Grid");
        // The active check comes first, because a hidden row can still carry the name of a trainer
        // from an earlier list.
        for (const Handle<Node>& row : grid->Children()) {
            if (row->ActiveSelf() && row->Find("NameLabel")->Get<Label>()->Text() == name) {
                return row;
            }
        }
        throw Error(Format("No row shows {0}", name));
    }

    int ShownRows() const {
        const Handle<Node> grid = PvpLeagueRankUI::Instance().GetSceneNode()->Find("RankScrollView/Grid");
        return grid->Children().FindAll([](const Handle<Node>& row) { return row->ActiveSelf(); }).Count();
    }

    static bool Active(const Handle<Node>& row, std::string_view path) {
        return row->Find(path)->ActiveSelf();
    }

    /// The title whose picture the row shows; 0 for none.
    static int ShownTitle(const Handle<Node>& row) {
        // Counting starts at 1, since 0 is the answer for no title. The picture must be active in
        // the hierarchy, not just by itself: a hidden container hides its pictures while their own
        // flags stay set.
        for (int title = 1; title < PlayerTitleContainer::kSlots; ++title) {
            const Handle<Node> picture = row->Find(Format("PlayerTitleContainer/TitleLevelSprite{0}", title));
            if (picture && picture->ActiveInHierarchy()) {
                return title;
            }
        }
        return 0;
    }
};

using LeagueRankListGallery = LeagueRankList;

TEST_F(LeagueRankList, RowsShowMedalsOrRanksAndTheTitleOfTheirRewardRow) {
    // Ranks 1 to 1 earn title 1 and ranks 2 to 10 earn title 4. Of the trainers below, rank 12 and
    // the unranked 0 therefore fall outside both ranges.
    test::FillTable<PvpLeagueRankRewardConfigMgr>(
        "ID|RankRange|Grade=0|Diamond=0|ItemId|ItemNumber|TitleType=0|StoreCredit=0",
        {"1|1;1|||||1|", "2|2;10|||||4|"});
    ReceiveList({{"Bramble", 1, 1100}, {"[b]Osric[/b]", 4, 900}, {"Tamsin", 12, 300}, {"Fenwick", 0, 100}});
    Show<PvpLeagueRankUI>();

    const Handle<Node> first = RowOf("Bramble");
    // The first place shows a picture instead of a number; the fourth, further down, shows the
    // number instead.
    EXPECT_TRUE(Active(first, "RankContainer/RankSprite"));
    EXPECT_FALSE(Active(first, "RankContainer/RankLabel"));
    EXPECT_EQ(ShownTitle(first), 1);
    EXPECT_EQ(first->Find("FightPower/FightPowerLabel")->Get<Label>()->Text(), "3001");
    EXPECT_EQ(first->Find("PointSprite/PointLabel")->Get<Label>()->Text(), "1100");
    EXPECT_EQ(first->Name(), "900000001");

    // The name is shown as it was chosen, markup and all.
    const Handle<Node> fourth = RowOf("[b]Osric[/b]");
    EXPECT_FALSE(Active(fourth, "RankContainer/RankSprite"));
    EXPECT_EQ(fourth->Find("RankContainer/RankLabel")->Get<Label>()->Text(), "4");
    EXPECT_EQ(ShownTitle(fourth), 4);

    // Without a reward row a reused row keeps nothing of the trainer it showed before.
    const Handle<Node> unrewarded = RowOf("Tamsin");
    EXPECT_EQ(ShownTitle(unrewarded), 0);
    EXPECT_FALSE(Active(unrewarded, "FightPower"));
    EXPECT_FALSE(Active(unrewarded, "PlayerGradeContainer"));

    // Unranked has a plate of its own, and comes first.
    const Handle<Node> unranked = RowOf("Fenwick");
    EXPECT_TRUE(Active(unranked, "RankContainer/RankSprite"));
    EXPECT_FALSE(Active(unranked, "RankContainer/RankLabel"));
    EXPECT_EQ(unranked->Find("RankContainer/RankSprite")->Get<Sprite>()->SpriteName(), "Arena_Rank0Bg");
    // A greater y lies higher up, so the unranked row stands above the first place.
    EXPECT_GT(unranked->LocalPosition().y, first->LocalPosition().y);

    // The window is still open, so the reply redraws it at once. Four rows shrink to one, and
    // Tamsin, who had no title at rank 12, now has the title of rank 1.
    ReceiveList({{"Tamsin", 1, 1200}});
    EXPECT_EQ(ShownRows(), 1);
    EXPECT_EQ(ShownTitle(RowOf("Tamsin")), 1);
}

TEST_F(LeagueRankList, TheLeagueWindowOpensIt) {
    // The empty reply makes sure no trainers are held from before, so the window has to open with
    // no active rows.
    ReceiveList({});
    Show<PvpLeagueUI>();
    Tap("PvpLeagueUI/RankListButton");
    Settle();
    ASSERT_TRUE(PvpLeagueRankUI::Instance().IsVisible());
    EXPECT_EQ(ShownRows(), 0);
}

TEST_F(LeagueRankListGallery, Ranks) {
    // Holds picture places, numbered places and an unranked trainer together, so one shot covers
    // each look of a row.
    ReceiveList({{"Bramble", 1, 1180},
                 {"Wren", 2, 1060},
                 {"Tamsin", 3, 940},
                 {"Osric", 4, 820},
                 {"Juniper", 5, 700},
                 {"Marisol", 6, 610},
                 {"Fenwick", 7, 420},
                 {"Robin", 0, 150}});
    Show<PvpLeagueRankUI>();
    ShotAtEveryShape("pvp_league_ranks");
}

}  // namespace
}  // namespace wm
