/*
 * Drives the arena windows for fight reports, rules, grades and weekly rewards and checks what
 * they display. The tests pass server messages to Receive or fill the grade table, show a window
 * and read nodes, labels and sprites from its scene. Data that a window lists goes in before the
 * Show that is to display it. The last test also takes pictures of the four windows.
 */
#include "pvp/arena/arena_info_windows.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/system/player.pb.h"
#include "pvp/arena/arena_fight_record_ui.h"
#include "pvp/arena/arena_grade_config.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

constexpr std::uint64_t kRivalId = 9001;
// Rows give their values in this order and may stop early: 1|7|600 is ID 1, grade 7 and 600 arena
// points, without the columns after them.
constexpr char kGradeColumns[] =
    "ID|Grade|ArenaPoints|RankCondition=0|Pet=0|Diamond=0|Gold=0|StoreCredit=0|RuneNumber=0|RuneGiftBagIcon|"
    "RuneGiftBagDesc|TitleType=0|GloryPoints=0";

class ArenaInfoWindows : public test::WindowTest {
protected:
    // A winner of 0 shows as a win for the player, and kRivalId as a loss.
    static Ref<MSG::MsgArenaReportInfo> Report(std::uint64_t winner, std::uint32_t timeStamp,
                                               const char* name) {
        const auto report = MakeRef<MSG::MsgArenaReportInfo>();
        report->winUserId = winner;
        report->timeStamp = timeStamp;
        report->otherPlayerName = name;
        report->otherPlayerLv = 14;
        report->otherPlayerHeadImage = 2;
        return report;
    }

    void SyncReports(const List<Ref<MSG::MsgArenaReportInfo>>& reports) {
        MSG::MsgArenaReportSync sync;
        sync.arenaReportInfo = reports;
        Receive(MSG_ARENA_REPORT_SYNC, sync);
    }

    void SyncRank(std::uint32_t rank) {
        MSG::MsgArenaInfoSync info;
        info.rankIndex = rank;
        Receive(MSG_ARENA_INFO_SYNC, info);
    }

    static Handle<Node> Row(Handle<Node> grid, int index) { return grid->Child(index); }

    // The path starts below the window's own node, unlike the paths given to Find in the tests,
    // which start with the window's name.
    static Handle<Node> Grid(const BaseUI& window, std::string_view path) {
        return window.GetSceneNode()->Find(path);
    }

    /// Active reward cells of a weekly row, as what each shows: "rune" or the reward's number.
    static List<std::string> Cells(Handle<Node> row) {
        List<std::string> shown;
        // The widgets are numbered from 1. Hidden ones are left out, so the length of the list is
        // the number of cells in use.
        for (int cell = 1; cell <= ArenaWeeklyRwdGridWidget::kRewardCells; ++cell) {
            const Handle<Node> item = row->Find(Format("RwdItemContainer/ItemWidget{0}", cell));
            if (!item->ActiveSelf()) {
                continue;
            }
            const bool rune = item->Find("RuneGiftBagContainer")->ActiveSelf();
            shown.push_back(
                rune ? std::string("rune")
                     : item->Find("RewardContainer/RwdItemWidget/NumberLabel")->Get<Label>()->Text());
        }
        return shown;
    }
};

using ArenaInfoWindowsGallery = ArenaInfoWindows;

TEST_F(ArenaInfoWindows, ReportsStandNewestFirstWithWhoWon) {
    Show<ArenaFightRecordUI>();
    EXPECT_TRUE(Find("ArenaFightRecordUI/NoDefendRecordWidget")->ActiveSelf());
    // Hidden after the check of the empty notice, so that the window opens anew with the synced
    // reports.
    ArenaFightRecordUI::Instance().SetVisible(false);
    Settle();

    SyncReports({Report(kRivalId, 1000, "Older"), Report(0, 1500, "Newer")});
    Show<ArenaFightRecordUI>();
    EXPECT_FALSE(Find("ArenaFightRecordUI/NoDefendRecordWidget")->ActiveSelf());
    // The name is 99999999999 minus the time stamp, so 1500 gives 99999998499 and 1000 gives
    // 99999998999. Both have eleven digits, and sorted as text the newer report comes first.
    EXPECT_EQ(ArenaFightRecordWidget::RowName(1500), "99999998499");
    const Handle<Node> grid = Grid(ArenaFightRecordUI::Instance(), "DefendRecordScrollView/Grid");
    const Handle<Node> first = grid->Find(ArenaFightRecordWidget::RowName(1500));
    const Handle<Node> second = grid->Find(ArenaFightRecordWidget::RowName(1000));
    // A greater y is higher up, so the newer row stands above the older.
    EXPECT_GT(first->LocalPosition().y, second->LocalPosition().y);
    EXPECT_EQ(first->Find("RightPlayerHeadWidget/NameLabel")->Get<Label>()->Text(), "Newer");
    EXPECT_TRUE(first->Find("WinOrLoseWidget/WinSprite")->ActiveSelf());
    EXPECT_EQ(second->Find("RightPlayerHeadWidget/NameLabel")->Get<Label>()->Text(), "Older");
    EXPECT_TRUE(second->Find("WinOrLoseWidget/LoseSprite")->ActiveSelf());
    EXPECT_FALSE(second->Find("WinOrLoseWidget/WinSprite")->ActiveSelf());
}

TEST_F(ArenaInfoWindows, RevengeRefusalsAreHinted) {
    Show<ArenaFightRecordUI>();
    MSG::MsgArenaFightDeafeatedRes reply;
    reply.errorCode = 2;
    Receive(MSG_ARENA_FIGHT_DEFEATED_USER_RES, reply);
    RunFor(0.5F);
    EXPECT_TRUE(Shows("No invites left for a rematch."));
}

TEST_F(ArenaInfoWindows, TheGradeWindowKeepsTheFirstRowOfEachGrade) {
    // IDs 1 and 2 share grade 7, so the grade window drops the 700 points of the second row and
    // has two entries. The weekly window lists rows, not grades, and has all three.
    test::FillTable<ArenaGradeConfigMgr>(kGradeColumns, {"1|7|600", "2|7|700", "3|6|900"});
    Show<ArenaGradeInfoUI>();
    EXPECT_EQ(Grid(ArenaGradeInfoUI::Instance(), "GradeScrollView/Grid")->ChildCount(), 2);
    EXPECT_TRUE(Shows("600 arena points"));
    EXPECT_TRUE(Shows("900 arena points"));
    EXPECT_FALSE(Shows("700 arena points"));

    Show<ArenaWeeklyRewardUI>();
    EXPECT_EQ(Grid(ArenaWeeklyRewardUI::Instance(), "RewardScrollView/Grid")->ChildCount(), 3);
}

TEST_F(ArenaInfoWindows, WeeklyRewardsFillFourCellsInTheirOrder) {
    // Read by kGradeColumns, the first row has rank condition 200, no pet, 100 diamonds, 500 gold,
    // 20 store credit and one rune. The second has rank condition 0 and pet 4, with the other
    // rewards alike.
    test::FillTable<ArenaGradeConfigMgr>(kGradeColumns,
                                         {"1|5|1200|200|0|100|500|20|1|RuneBag_Gold|Three runes",
                                          "2|5|1200|0|4|100|500|20|1|RuneBag_Gold|Three runes"});
    SyncRank(0);
    Show<ArenaWeeklyRewardUI>();
    const Handle<Node> grid = Grid(ArenaWeeklyRewardUI::Instance(), "RewardScrollView/Grid");
    ASSERT_EQ(grid->Find("10001"), Row(grid, 0));
    // The cells go by pet, diamonds, rune, gold and store credit, which is not the column order. A
    // reward of zero takes no cell, so this row starts with its diamonds.
    EXPECT_EQ(Cells(Row(grid, 0)), (List<std::string>{"100", "rune", "500", "20"}));
    // A pet comes first, and the store credit no longer fits.
    EXPECT_EQ(Cells(Row(grid, 1)), (List<std::string>{"1", "100", "rune", "500"}));
    EXPECT_TRUE(Row(grid, 0)->Find("MainContainer/DownContainer/RightContainer")->ActiveSelf());
    EXPECT_FALSE(Row(grid, 1)->Find("MainContainer/DownContainer/RightContainer")->ActiveSelf());
    // 190 by 246 scaled down by 0.85, in whole pixels.
    const Vec2 badge = Row(grid, 0)->Find("RankMarkContainer/RankMarkSprite")->Get<Sprite>()->Size();
    // 190 * 0.85 = 161.5 and 246 * 0.85 = 209.1, and the fractions are cut off, not rounded.
    EXPECT_EQ(badge, Vec2(161, 209));
    EXPECT_EQ(TextOf("ArenaWeeklyRewardUI/BgContainer/BlueSprite/Label/Num"), "Not ranked");
}

// The alias gives the pictures a suite name of their own, so a filter can run or skip them apart
// from the other tests.
TEST_F(ArenaInfoWindowsGallery, Windows) {
    MSG::MsgArenaPetAttrRes rule;
    for (std::uint32_t day = 0; day < ArenaRuleInfoUI::kWeekDays; ++day) {
        const auto entry = MakeRef<MSG::MsgArenaWeekDayPetAttr>();
        entry->weekDay = day;
        for (std::uint32_t kind = 1; kind <= 18; ++kind) {
            // Each day leaves out 6 of the 18 types, shifted from day to day: day 0 lacks 3, 6, 9
            // and so on, day 1 lacks 2, 5, 8.
            if ((kind + day) % 3 != 0) {
                entry->petAttr.push_back(kind);
            }
        }
        rule.dayPetAttr.push_back(entry);
    }
    Receive(MSG_ARENA_PETATTR_RES, rule);
    MSG::PlayerBaseInfoSync self;
    self.level = 18;
    Receive(MSG_PLAYER_BASE_INFO_SYNC, self);
    MSG::PlayerSelfInfoSync role;
    // As long a name as the name drawing gives.
    role.name = "Juniper Reedwhistle";
    role.roleType = 1;
    role.avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>();
    Receive(MSG_PLAYER_SELFINFO_SYNC, role);
    SyncRank(37);
    SyncReports({Report(kRivalId, 1000, "Bramble"), Report(0, 1500, "Wren"), Report(0, 2500, "Juniper")});
    Show<ArenaFightRecordUI>();
    const Handle<Node> row = Row(Grid(ArenaFightRecordUI::Instance(), "DefendRecordScrollView/Grid"), 0);
    const Handle<Label> own = row->Find("LeftPlayerHeadWidget/NameLabel")->Get<Label>();
    const Handle<Label> rival = row->Find("RightPlayerHeadWidget/NameLabel")->Get<Label>();
    // The long name must neither be shrunk nor cut, so its line height is held against that of the
    // rival's short one.
    EXPECT_EQ(own->LineHeight(), rival->LineHeight()) << "both names at one size";
    EXPECT_FALSE(own->IsCutOff());
    ShotAtEveryShape("arena_reports");
    ArenaFightRecordUI::Instance().SetVisible(false);
    Show<ArenaRuleInfoUI>();
    // The type cells are ordered by their numbers read as text.
    const std::string types =
        "ArenaRuleInfoUI/DetailContainer/ScrollView/Table/001/prohibitAttrWidget0/PetAttrGrid/"
        "AttrScrollView/Grid/";
    const Vec3 ten = Find(types + "10")->LocalPosition();
    const Vec3 two = Find(types + "2")->LocalPosition();
    // Before means on a higher line, or on the same line further left.
    EXPECT_TRUE(ten.y > two.y || (ten.y == two.y && ten.x < two.x)) << "10 comes before 2";
    ShotAtEveryShape("arena_rule");
    ArenaRuleInfoUI::Instance().SetVisible(false);
    Show<ArenaGradeInfoUI>();
    ShotAtEveryShape("arena_grades");
    ArenaGradeInfoUI::Instance().SetVisible(false);
    Show<ArenaWeeklyRewardUI>();
    ShotAtEveryShape("arena_weekly_rewards");
}

}  // namespace
}  // namespace wm
