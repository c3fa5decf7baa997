/*
 * Runs guide rows from a text table through a simulated battle and checks which step the overlay
 * shows and when the guide ends. One part covers a tip that needs a quest, a round and a battle
 * room together; the other covers guides set off by a wild battle during a catch quest. The guide
 * window, guide module and config tables are shared singletons, so a test fills its tables first,
 * then brings in the quest, enters battle and steps a few frames before it looks.
 */
#include "battle/fight_mgr.h"
#include "battle/ui/fight_ui.h"
#include "core/msg_event_type.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/ui_root.h"
#include "protocol/system/guide.pb.h"
#include "protocol/world/quest.pb.h"
#include "quests/guide/guide_config.h"
#include "quests/guide/guide_mgr.h"
#include "quests/guide/guide_ui.h"
#include "quests/guide/normal_guide_module.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_info.h"
#include "quests/store/quest_mgr.h"
#include "support/game/battle_test.h"
#include "support/game/tables.h"
#include "support/game/wire.h"

namespace wm {
namespace {

// A row is read by position against these columns, and the text after = stands in for a cell left
// empty. A row may stop early, and its remaining columns then take their defaults too.
constexpr char kColumns[] =
    "ID|GuideType|TriggerType|TriggerParam1=0|WaitingUIName=-1|UIName=-1|UICtrlPath=-1|GuideTip=-1|"
    "IsClickPath=0|IsTips=0|ExtendParam1=0|ExtendParam2=0|ExtendParam3=0|EndCondition=0|AfterGuideTalk=-1|"
    "IsHand=0|NoticeType=1|IsBlackBg=1|IsLeft=1|HandRotation=0|LightRadius=0|SingleGuideTalk=0";

using GuideBattleTips = test::BattleTest;

constexpr char kArrow[] = "GuideUI/TalkWidget/Sub/ArrowSprite";
constexpr char kBubble[] = "GuideUI/TalkWidget/Sub/Bubble";
constexpr char kSkip[] = "GuideUI/PassGuideButton";

// The bounds are measured in the node's own space and then carried to the world, so the scale and
// place of its parents count. A node without bounds falls back to a default rectangle.
Rect AreaOf(const Node& node) {
    return TransformRect(node.LocalToWorld(), WidgetBounds(node, node).value_or(Rect{}));
}

std::string Describe(const Rect& rect) {
    return Format("{0} {1} to {2} {3}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

bool IsWithin(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// The arrow stands on screen beside the bubble, and the row it points along from there meets the target.
testing::AssertionResult PointsAt(const Node& arrowNode, const Node& bubble, const Node& target) {
    const Rect arrow = AreaOf(arrowNode);
    const Rect aim = AreaOf(target);
    const bool facesRight = arrow.Center().x > AreaOf(bubble).Center().x;
    const bool level = arrow.Center().y >= aim.min.y && arrow.Center().y <= aim.max.y;
    // The gap may be zero, but the target may not overlap the arrow: with an arrow from x 100 to
    // 140 facing right, a target starting at 140 is ahead and one starting at 139 is not.
    const bool ahead = facesRight ? aim.min.x >= arrow.max.x : aim.max.x <= arrow.min.x;
    if (level && ahead && IsWithin(arrow, GuiSpace::ScreenRect())) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "the arrow at " << Describe(arrow) << (facesRight ? " faces right" : " faces left")
           << ", the target is at " << Describe(aim);
}

// The first picture or text of the window under the rectangle, or nothing.
std::string WhatLiesUnder(const Rect& rect, Node& window) {
    // Widgets that are neither picture nor text are passed over, as they may overlap the rectangle
    // without drawing there.
    for (const Handle<Widget>& widget : window.GetAllInChildren<Widget>(false)) {
        const bool draws = widget.As<Sprite>() || widget.As<Label>();
        if (draws && widget->IsVisible() && Overlap(widget->VisibleRect(), rect)) {
            return widget->GetNode()->Path();
        }
    }
    return {};
}

// The round is kept across battles, so a round left from the last one counts in the next at once.
TEST_F(GuideBattleTips, AnAcceptedQuestsTipShowsInTheNextMatchingBattleOnTheLastRoundReported) {
    GuideUI::Instance().SetVisible(true);
    // The quest and the round used below are both 2, the number this row holds in TriggerParam1
    // and in ExtendParam2.
    test::FillTable<GuideConfigMgr>(kColumns, {"1|70|7|2||||Attack twice||1|1|2"});
    Receive(MSG_GUIDE_INFO_SYNC, MSG::GuideInfoSync());
    auto quest = MakeRef<QuestInfo>();
    quest->questId = 2;
    quest->questStatus = eQuestStatus::eQS_InComplete;
    QuestMgr::Instance().OnQuestAcceptAction(quest);
    Step();
    FightMgr::Instance().OnBigRoundTurned(2);
    Step();
    EXPECT_FALSE(GuideUI::Instance().ShownStep()) << "no battle room";

    // The test reports no new round from here on, so the tip has to rest on the 2 given before the
    // battle.
    EnterBattle();
    Step(3);
    ASSERT_TRUE(GuideUI::Instance().ShownStep()) << "the round of the last battle";
    EXPECT_EQ(GuideUI::Instance().ShownStep()->ID, 1U);
}

class CatchGuides : public test::BattleTest {
protected:
    CatchGuides() {
        GuideUI::Instance().SetVisible(true);
        test::FillTable<GuideConfigMgr>(
            kColumns, {"601|6|8||||Wear it down", "701|7|8||||Lively", "801|8|8||||Worn out"});
    }

    // The table row goes in first, because the message brings only the quest's id and status.
    static void AcceptCatchQuest() {
        test::FillTable<QuestConfigMgr>(
            "ID|QuestType|QuestTarget|QuestReward=0|Title|AcceptMovieId=0|"
            "CompleteMovieId=0|IsFly=0|AvailableContent|Content",
            {"9|2|||First catch"});
        MSG::MsgQuestAcceptedQuestSync sync;
        const auto entry = MakeRef<MSG::MsgQuestInfo>();
        entry->baseInfo = MakeRef<MSG::MsgQuestBaseInfo>();
        entry->baseInfo->questId = 9;
        entry->baseInfo->questStatus = static_cast<std::uint32_t>(eQuestStatus::eQS_InComplete);
        sync.questInfoList.push_back(entry);
        test::Deliver(MSG_QUEST_ACCEPTED_QUEST_SYNC, sync);
    }

    // Gives 0 when no step is shown, a number no row here uses as its ID.
    static std::uint32_t ShownId() {
        return GuideUI::Instance().ShownStep() ? GuideUI::Instance().ShownStep()->ID : 0;
    }
};

TEST_F(CatchGuides, AWildBattleDuringTheCatchQuestIsGuidedAndAMissedBallEndsTheGuide) {
    AcceptCatchQuest();
    EnterBattle();
    Step(3);
    EXPECT_EQ(ShownId(), 601U);
    const Ref<NormalGuideModule> guide = GuideMgr::Instance().GetGuideModule<NormalGuideModule>();
    EXPECT_TRUE(guide->IsGuiding(6));

    MsgEventType::THROW_BALL_HIT_TYPE(eVKBallHitType::ePBHT_Nice);
    EXPECT_TRUE(guide->IsGuiding(6)) << "a hit changes nothing";
    MsgEventType::THROW_BALL_HIT_TYPE(eVKBallHitType::ePBHT_Missed);
    // Asked without a type, this also rules out that the miss started another guide.
    EXPECT_FALSE(guide->IsGuiding());
}

TEST_F(CatchGuides, TheThrowStepPointsAtTheBallAndItsSkipCoversNothingOfTheBattleAtEveryShape) {
    test::LoadSampleTables({"guide"});
    FightUI::Instance().Init();
    EnterBattle();
    SwitchState(eFightRoomState::eFRS_SelectCommand);
    RunFor(1);
    // The step is put up directly, without a trigger or the module, so the layout can be checked
    // without the catch quest.
    GuideUI::Instance().ShowGuideConfig(GuideConfigMgr::Instance().GetConfig(801), {});
    for (const test::ScreenShape& shape : {test::kScreen16x9, test::kScreen20x9, test::kScreen4x3}) {
        SetScreen(shape);
        Step(2);
        EXPECT_TRUE(PointsAt(*Find(kArrow), *Find(kBubble), *Find("FightUI/MiddleRightContainer/BallButton")))
            << shape.name;
        const Rect skip = AreaOf(*Find(kSkip));
        EXPECT_TRUE(IsWithin(skip, GuiSpace::ScreenRect())) << shape.name;
        EXPECT_EQ(WhatLiesUnder(skip, *Find("FightUI")), "") << shape.name;
    }
}

TEST_F(CatchGuides, AGuideInTheBattleWindowIsReportedAsGuidingUnlessAStepNamesFightNewUI) {
    // UIName is FightUI here, which ContainsFightGuide does not count, so it stays false while the
    // guide itself runs.
    test::FillTable<GuideConfigMgr>(kColumns, {"601|6|8|||FightUI||Wear it down"});
    AcceptCatchQuest();
    EnterBattle();
    Step(3);
    ASSERT_EQ(ShownId(), 601U);
    const Ref<NormalGuideModule> guide = GuideMgr::Instance().GetGuideModule<NormalGuideModule>();
    EXPECT_FALSE(guide->ContainsFightGuide());
    EXPECT_TRUE(guide->IsGuiding());
}

TEST_F(CatchGuides, WithoutTheCatchQuestAWildBattleHasNoGuide) {
    // The fixture has loaded the guide rows here too, so the quest is what this battle lacks
    // compared with the guided one.
    EnterBattle();
    Step(3);
    EXPECT_EQ(ShownId(), 0U);
}

}  // namespace
}  // namespace wm
