/*
 * Drives the achievement tab, its top bar and the point chest window through pushes that the
 * fixture builds and hands to Receive. Most tests fill a small step or chest table, push progress,
 * claims or points, then open the window and read labels, sprites, bars and node names.
 * AchievementMgr holds what was pushed, and both the windows and the direct checks read it from
 * there. Sorted cells carry their sort key in their node name, so names are looked up again after
 * a push. A table is filled before the window that draws it is opened.
 */
#include "activities/daily/achieve_quest_info_top_container.h"
#include "activities/daily/achieve_quest_info_ui_module.h"
#include "activities/daily/achieve_quest_info_widget.h"
#include "activities/daily/achieve_quest_info_widget_tool.h"
#include "activities/daily/achievement_config.h"
#include "activities/daily/achievement_dot_ui.h"
#include "activities/daily/achievement_mgr.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/progress_bar.h"
#include "items/reward_item.h"
#include "login/login_mgr.h"
#include "protocol/activity/achievement.pb.h"
#include "quests/functions/function_token_type.h"
#include "quests/windows/quest_info_ui.h"
#include "support/game/functions.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

using enum eAchievementType;

// A header entry with "=" gives the column a default, so a row may stop early or leave a place
// empty. For example "102|b|x|||1|5" is ID 102, Achievement b, Describe x, two empty icon places,
// Action 1 and Progress 5; the reward columns are left out.
constexpr char kSteps[] =
    "ID|Achievement|Describe|Icon=achieve_catch|IconAtlas=AchieveAtlas|Action|Progress|"
    "Condition=0|AchievePoint=0|GetExp=0|GoldReward=0|DiamondReward=0|ItemId=0|ItemNumber=0";
// A row such as "1|100" needs 100 points for chest 1 and leaves GetGold at 0.
constexpr char kChests[] = "ID|NeedAchievePoint|GetGold=0";

/// The test plays the server of the achievements.
class Achievements : public test::WindowTest {
protected:
    // Sends the count for one kind. The count belongs to the kind and not to a step, so a single
    // push can make several steps of that kind claimable.
    void Progress(eAchievementType kind, std::uint32_t count) {
        MSG::AchievementActionInfoSync sync;
        const auto info = MakeRef<MSG::AchievementActionInfo>();
        info->action = static_cast<std::uint32_t>(kind);
        info->progress = count;
        sync.actionInfos.push_back(info);
        Receive(MSG_ACHIEVEMENT_ACTION_INFO_SYNC, sync);
    }

    // The flag goes out as a raw number, which lets a test send a value other than 0 and 1.
    void Claimed(std::uint32_t id, std::uint32_t flag = 1) {
        MSG::AchievementRewardInfoSync sync;
        const auto info = MakeRef<MSG::AchievementRewardInfo>();
        info->id = id;
        info->isGetReward = flag;
        sync.rewardInfos.push_back(info);
        Receive(MSG_ACHIEVEMENT_REWARD_INFO_SYNC, sync);
    }

    // The message carries the point total together with the whole list of opened chests, so
    // leaving out the second argument tells the client that no chest is open.
    void Points(std::uint32_t points, List<std::uint32_t> opened = {}) {
        MSG::MsgAchievementBoxRwdSync sync;
        sync.achievePoint = points;
        sync.getBoxCfgId = std::move(opened);
        Receive(MSG_ACHIEVEMENT_BOXRWD_SYNC, sync);
    }

    void OpenAchievementTab() {
        QuestInfoUI::Instance().ShowUIByTabType(eQuestInfoUITabType::eQIUITT_Achievement);
        Settle();
    }

    // The name holds the cell's sort key and changes when the step changes state, so call this
    // again after a push instead of keeping the string. The widget is dereferenced unchecked: the
    // tab must have been opened and the step must be in the table.
    static std::string CellName(std::uint32_t stepId) {
        return std::string(
            QuestInfoUI::Instance().GetAchieveModule()->GetWidget(stepId)->GetSceneNode()->Name());
    }

    // Turns a missing step into 0, which works as "none" because no row in these tables has ID 0.
    static std::uint32_t CurrentStep(eAchievementType kind) {
        const Ref<AchievementConfig> step = AchievementConfigTool::GetConfigByProcess(kind);
        return step ? step->ID : 0;
    }

    AchievementMgr& achievements = AchievementMgr::Instance();
};

using AchievementsGallery = Achievements;

// Step 102 stands before 101 in the table, yet with neither claimed the answer is 101, so the row
// order does not decide. Kind 10 has its later step claimed first and still answers 201, the first
// one open. Kind 20 has both claimed and stays on 302, while the Arena kind has no rows and gives
// none.
TEST_F(Achievements, TheCurrentStepIsTheFirstUnclaimedOrElseTheLast) {
    test::FillTable<AchievementConfigMgr>(kSteps, {"102|b|x|||1|5", "101|a|x|||1|1", "201|c|x|||10|1",
                                                   "202|d|x|||10|2", "301|e|x|||20|1", "302|f|x|||20|2"});
    Claimed(101);
    Claimed(202);
    Claimed(301);
    Claimed(302);
    EXPECT_EQ(CurrentStep(eAT_CatchPet), 102U);
    EXPECT_EQ(CurrentStep(eAT_PetDex), 201U);
    EXPECT_EQ(CurrentStep(eAT_DefeatedNpc), 302U);
    EXPECT_EQ(CurrentStep(eAT_Arena), 0U);
    // Only exactly 1 means taken.
    Claimed(101, 2);
    EXPECT_FALSE(achievements.IsGetReward(101));
    EXPECT_EQ(CurrentStep(eAT_CatchPet), 101U);
}

// In the first row ItemId "0;5" pairs with ItemNumber "3;2". Id 0 gives no reward but still uses
// up the count 3, so item 5 gets 2 and not 3. With experience, gold and diamonds ahead of the item
// and the 10 achievement points after it, five rewards remain.
TEST_F(Achievements, ItemsPairWithTheirCountsAsFarAsBothGo) {
    test::FillTable<AchievementConfigMgr>(kSteps,
                                          {"1|a|x|||1|1|0|10|5|6|7|0;5|3;2", "2|b|x|||1|1|0|0|0|0|0|8;9|4"});
    const List<Ref<RewardItem>> first = AchievementConfigMgr::Instance().GetConfig(1)->GetAchieveRwdList();
    // The count is asserted, not merely expected, because the lines below index into the list.
    ASSERT_EQ(first.Count(), 5);
    EXPECT_EQ(first[3]->rwdType, eRewardItemType::eRTT_Item);
    EXPECT_EQ(first[3]->id, 5U);
    EXPECT_EQ(first[3]->number, 2U);
    EXPECT_EQ(first[4]->rwdType, eRewardItemType::eRTT_AchievementPoint);
    // A count list shorter than the ids gives no reward beyond it.
    const List<Ref<RewardItem>> second = AchievementConfigMgr::Instance().GetConfig(2)->GetAchieveRwdList();
    // The ids "8;9" meet the single count "4": item 8 is paired with it and item 9 is dropped.
    ASSERT_EQ(second.Count(), 1);
    EXPECT_EQ(second[0]->id, 8U);
}

// The rows are out of order on purpose: the search must go by threshold and not by place in the
// table.
TEST_F(Achievements, TheTopBarAimsAtTheFirstChestThatIsDue) {
    test::FillTable<AchievementBoxConfigMgr>(kChests, {"3|600", "1|100", "2|300"});
    // A chest of 0 means that none is left. The base is the threshold of the chest before the
    // current one, and so the zero point of the bar.
    struct Case {
        std::uint32_t points;
        List<std::uint32_t> opened;
        std::uint32_t chest;
        std::uint32_t base;
    };
    // With 250 points and nothing opened the target is still chest 1, although its 100 points are
    // long passed: an unopened chest holds the bar back. Once chest 1 is open the target is chest
    // 2 and the base becomes 100. With every chest open both values fall to 0.
    for (const Case& c : {Case{250, {}, 1, 0}, Case{250, {1}, 2, 100}, Case{600, {1, 2}, 3, 300},
                          Case{700, {1, 2, 3}, 0, 0}, Case{0, {}, 1, 0}}) {
        Points(c.points, c.opened);
        const auto current = AchieveQuestInfoTopContainer::FindCurrentChest(c.points);
        EXPECT_EQ(current.chest ? current.chest->ID : 0, c.chest) << c.points;
        EXPECT_EQ(current.base, c.base) << c.points;
    }
    // The width is 19 plus 105 for each reward: 19 + 105 = 124 and 19 + 210 = 229. Five rewards
    // give 334, which is the width of three, so the preview stops growing there.
    EXPECT_FLOAT_EQ(AchieveQuestInfoTopContainer::PreviewWidth(1), 124);
    EXPECT_FLOAT_EQ(AchieveQuestInfoTopContainer::PreviewWidth(2), 229);
    EXPECT_FLOAT_EQ(AchieveQuestInfoTopContainer::PreviewWidth(5), 334);
    EXPECT_FLOAT_EQ(AchieveQuestInfoTopContainer::PreviewWidth(0), 19) << "the formula as it stands";
}

TEST_F(Achievements, TheTopBarShowsTheWayToTheNextChest) {
    test::FillTable<AchievementBoxConfigMgr>(kChests, {"1|100", "2|300", "3|600"});
    Points(250, {1});
    OpenAchievementTab();
    // Counted from the opened chest at 100, the total of 250 is 150 of the 200 points that lead to
    // 300, hence 0.75.
    EXPECT_FLOAT_EQ(Get<ProgressBar>("AchievementContainer/TopContainer/NewProgressBar")->Value(), 0.75F);
    EXPECT_EQ(TextOf("AchievementContainer/TopContainer/Label"), "Points to the next chest: 150/200");
    Points(700, {1, 2, 3});
    EXPECT_EQ(TextOf("AchievementContainer/TopContainer/Label"), "Every point chest is open.");
    // With no chest left to aim at, the sprite at the right is hidden too.
    EXPECT_FALSE(IsShown("AchievementContainer/TopContainer/RightBgSprite"));
}

// An empty table has no current chest, which is the same result as having opened them all, so the
// label is the same. Asking the chest window for its first row must then give null.
TEST_F(Achievements, WithoutPointChestsTheBarLooksAllClaimed) {
    test::FillTable<AchievementBoxConfigMgr>(kChests, {});
    Points(40);
    OpenAchievementTab();
    EXPECT_EQ(TextOf("AchievementContainer/TopContainer/Label"), "Every point chest is open.");
    Show<AchievementDotUI>();
    EXPECT_EQ(AchievementDotUI::Instance().GetRow(0), nullptr);
}

// Progress and claims are read back as 0 and false at once, while the total of 250 and the opened
// chest 1 are still there after the disconnect.
TEST_F(Achievements, ADisconnectForgetsProgressAndClaimsButThePointsWaitForTheNextPush) {
    Points(250, {1});
    Progress(eAT_CatchPet, 4);
    Claimed(101);
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_EQ(achievements.GetAchieveTypeProgress(eAT_CatchPet), 0U);
    EXPECT_FALSE(achievements.IsGetReward(101));
    EXPECT_EQ(achievements.GetAchievePoint(), 250U);
    EXPECT_TRUE(achievements.IsGetBoxRwd(1));
}

TEST_F(Achievements, TheChestButtonRestsAfterEveryPressAndTheChestRowsDoNot) {
    test::FillTable<AchievementBoxConfigMgr>(kChests, {"1|100", "2|300"});
    // 50 points are short of the 100 that chest 1 needs, so the press can only bring up the hint.
    Points(50);
    OpenAchievementTab();
    const std::string chest = "AchievementContainer/TopContainer/RwdButton";
    Tap(chest);
    EXPECT_TRUE(RunUntil([this] { return Shows("Collect more achievement points to open this chest."); }));
    EXPECT_FALSE(Get<Button>(chest)->IsInteractable()) << "it waits for a reply, as after a claim";

    Points(120);
    Show<AchievementDotUI>();
    // The row's name is taken anew at every use, because it may change when a push sorts the rows
    // again.
    const auto row = [] {
        return std::string(AchievementDotUI::Instance().GetRow(0)->GetSceneNode()->Name());
    };
    Tap(row() + "/Button1");
    EXPECT_TRUE(Get<Button>(row() + "/Button1")->IsInteractable())
        << "a second claim is the server's to refuse";
    // Claimed below its threshold: the grey button and the claimed mark both.
    Points(50, {1});
    EXPECT_TRUE(IsShown(row() + "/Button2"));
    EXPECT_TRUE(IsShown(row() + "/GetOverSprite"));
}

// A cell's name is its band times 1000000 plus the step ID: 1 for claimable, 2 for open, 3 for
// claimed. Step 201 is open with 1 of 5 and becomes "2000201". The equal length lets the names
// sort as text in the same order as the numbers.
TEST_F(Achievements, CellsSortClaimableThenOpenThenClaimed) {
    test::FillTable<AchievementConfigMgr>(
        kSteps, {"101|Ready|x|||1|3", "201|Open|x|||10|5", "301|Over|x|||20|9", "302|Last|x|||20|9"});
    Progress(eAT_CatchPet, 3);
    Progress(eAT_PetDex, 1);
    Claimed(301);
    Claimed(302);
    test::OpenFunctions({eFunctionTokenType::eFTT_Achieve});
    OpenAchievementTab();
    EXPECT_TRUE(IsShown(CellName(101) + "/GetButton"));
    EXPECT_TRUE(IsShown(CellName(201) + "/GoButton"));
    // Claimed below its target: go, yet with the claimed.
    EXPECT_TRUE(IsShown(CellName(302) + "/GoButton"));
    EXPECT_EQ(CellName(101), "1000101");
    EXPECT_EQ(CellName(201), "2000201");
    EXPECT_EQ(CellName(302), "3000302");
    EXPECT_TRUE(QuestInfoUI::Instance().GetAchieveModule()->IsHaveRedPoint());
    // The number in a tab's name is the Action value of its kind. Kind 1 has a claimable step and
    // is marked; kind 10 stands at 1 of 5 and is not.
    EXPECT_TRUE(IsShown("TabButton3/MenuTabContainer/TabButton1/RedSprite"));
    EXPECT_FALSE(IsShown("TabButton3/MenuTabContainer/TabButton10/RedSprite"));
}

TEST_F(Achievements, AKindTabHighlightsItselfAndTheListKeepsEveryKind) {
    test::FillTable<AchievementConfigMgr>(kSteps,
                                          {"101|Catch|x|||1|3", "201|Dex|x|||10|5", "341|Friends|x|||34|2"});
    test::OpenFunctions({eFunctionTokenType::eFTT_Achieve});
    OpenAchievementTab();
    EXPECT_EQ(Find("TabButton3/MenuTabContainer")->ChildCount(), 18) << "17 kinds and the template";
    // Kind 34 is the Action of the Friends row, and it gets no tab although the table has a step
    // for it.
    EXPECT_EQ(Find("TabButton3/MenuTabContainer")->Find("TabButton34"), nullptr);
    Tap("TabButton3/MenuTabContainer/TabButton10");
    EXPECT_TRUE(IsShown("TabButton10/SelectedSprite"));
    EXPECT_FALSE(IsShown("TabButton1/SelectedSprite"));
    EXPECT_EQ(QuestInfoUI::Instance().GetAchieveModule()->GetAchieveType(), eAT_PetDex);
    // Intimacy has no tab, yet its cell is listed with the rest, counted by the server and not over the pets.
    for (const std::uint32_t step : {101, 201, 341}) {
        EXPECT_NE(QuestInfoUI::Instance().GetAchieveModule()->GetWidget(step), nullptr) << step;
    }
    Progress(eAT_PetIntimacy, 2);
    EXPECT_TRUE(IsShown(CellName(341) + "/GetButton"));
}

TEST_F(Achievements, ThePointChestListPutsOpenedChestsLast) {
    test::FillTable<AchievementBoxConfigMgr>(kChests, {"1|100", "2|300", "3|600"});
    Points(320, {1});
    Show<AchievementDotUI>();
    const auto name = [](int place) {
        return AchievementDotUI::Instance().GetRow(place)->GetSceneNode()->Name();
    };
    // Rows are fetched by chest order, while their names give the order on screen. At 320 points
    // chest 2 is due, chest 3 at 600 is not, and chest 1 is opened, so the names must rise in the
    // order 2, 3, 1.
    EXPECT_GT(name(0), name(2));
    EXPECT_LT(name(1), name(2));
    EXPECT_TRUE(IsShown(std::string(name(1)) + "/Button1"));
    EXPECT_TRUE(IsShown(std::string(name(2)) + "/Button2"));
    EXPECT_TRUE(IsShown(std::string(name(0)) + "/GetOverSprite"));
    EXPECT_EQ(TextOf("AchievementDotUI/Num"), "320");
}

TEST_F(Achievements, ALibraryTargetThatIsMissingDoesNothing) {
    test::FillTable<AchievementConfigMgr>(kSteps, {"1|Trial|x|||22|1", "2|Forest|x|||24|1"});
    // Both functions are opened first, so that no reminder about a locked function can appear and
    // the check for silence tests the missing target itself.
    test::OpenFunctions({eFunctionTokenType::eFTT_AttrConquest, eFunctionTokenType::eFTT_Forest});
    for (const std::uint32_t step : {1, 2}) {
        AchieveQuestInfoWidgetTool::GotoBtnClicked(AchievementConfigMgr::Instance().GetConfig(step));
    }
    // A hint needs a moment to come up; checking at once could pass before it is shown.
    RunFor(0.5F);
    EXPECT_FALSE(HintsUI::Instance().IsVisible());
}

// No table is filled here, so the pictures show the steps and chests that the window test loads.
// The second push opens chest 1 for the chest list.
TEST_F(AchievementsGallery, Achievements) {
    test::OpenFunctions({eFunctionTokenType::eFTT_DailyQuest});
    test::OpenFunctions({eFunctionTokenType::eFTT_Achieve});
    Progress(eAT_CatchPet, 12);
    Progress(eAT_PetDex, 3);
    Progress(eAT_DefeatedNpc, 3);
    Claimed(101);
    Points(30, {});
    OpenAchievementTab();
    ShotAtEveryShape("quest_window_achievements");
    Points(90, {1});
    Show<AchievementDotUI>();
    ShotAtEveryShape("achievement_point_chests");
}

}  // namespace
}  // namespace wm
