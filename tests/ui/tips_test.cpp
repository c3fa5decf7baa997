/*
 * Shows the boxes that speak to the player (hints, system tips, the waiting sign, descriptions and
 * rules) and judges them by what is on the screen. The windows are singletons that need time to
 * open, move and close, so a test runs the clock with Settle, RunFor or RunUntil before it looks.
 * TipsTest and TipsGallery are one fixture under two names; the gallery's tests also take pictures
 * with Shot. Two tests switch the edition and compare layout names. The last one opens no window
 * and reads only the sample rule table.
 */
#include "core/edition.h"
#include "engine/base/text.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/geometry.h"
#include "engine/gui/label.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"
#include "support/log_check.h"
#include "ui/boxes/common_rule_ui.h"
#include "ui/boxes/describe_ui.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/boxes/small_rule_ui.h"
#include "ui/boxes/system_tips_ui.h"
#include "ui/boxes/waiting_ui.h"
#include "ui/framework/ui_mgr.h"

namespace wm {
namespace {

using TipsTest = test::WindowTest;
using TipsGallery = test::WindowTest;

// Compares the whole text, not a part of it. The callers use the result without a check, so the
// hint must already have been placed in its row when they ask.
Handle<Label> HintLabel(std::string_view text) {
    const auto labels = HintsUI::Instance().GetSceneNode()->GetAllInChildren<Label>(false);
    return labels.Find([&](const auto& label) { return label->Text() == text; });
}

// Of its row, counted in the window's container.
float HeightOfHint(std::string_view text) {
    return HintLabel(text)->GetNode()->Parent()->LocalPosition().y;
}

// Hints come one by one, so B is not there yet when A appears. F stands at 0 and G, the seventh,
// at 300: the turn goes back to the top row after the sixth. H also gets 300 after the pause,
// although the top row was the last one used, so the pause starts the turn afresh.
TEST_F(TipsTest, HintsTakeTurnsAndRowsAndStartAtTheTopAfterAPause) {
    HintsUI::Instance().ShowStrContentList({"A", "B", "C", "D", "E", "F", "G"});
    ASSERT_TRUE(RunUntil([&] { return Shows("A"); }));
    EXPECT_FALSE(Shows("B"));
    ASSERT_TRUE(RunUntil([&] { return Shows("G"); }));
    RunFor(0.4F);
    EXPECT_FLOAT_EQ(HeightOfHint("F"), 0);
    EXPECT_FLOAT_EQ(HeightOfHint("G"), 300);

    RunFor(3);
    // Counted once the earlier hints have run out. The same count while H is on show means that a
    // hint reuses the nodes already there instead of leaving more behind.
    const int nodes = Node::LiveCount();
    HintsUI::Instance().ShowString("H");
    RunFor(0.5F);
    EXPECT_FLOAT_EQ(HeightOfHint("H"), 300);
    EXPECT_LT(HintLabel("H")->WorldRect().max.y, 0) << "even the top row keeps below the middle";
    EXPECT_EQ(Node::LiveCount(), nodes);
}

// A hint may come while a box asks something, and must leave the box's answers to be read and tapped.
TEST_F(TipsTest, HintsInEveryRowLeaveAMessageBoxsButtonsClear) {
    const List<std::string> hints{"You do not have enough gold.",
                                  "Saved",
                                  "Your bag is full.",
                                  "Not open yet.",
                                  "Too far away.",
                                  "Try again later."};
    for (const test::ScreenShape& shape : {test::kScreen16x9, test::kScreen20x9, test::kScreen4x3}) {
        SetScreen(shape);
        MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, "Release it?", nullptr, nullptr,
                                              true);
        HintsUI::Instance().ShowStrContentList(hints);
        for (const std::string& hint : hints) {
            ASSERT_TRUE(RunUntil([&] { return Shows(hint); }));
            // At the end of its travel.
            RunFor(0.32F);
            // The background is measured rather than the label, because it can cover a button
            // where the text does not reach.
            const Rect plate =
                HintLabel(hint)->GetNode()->Parent()->Find("BgSprite")->Get<Widget>()->WorldRect();
            for (const char* button : {"MessageBoxUI/YesButton", "MessageBoxUI/NoButton"}) {
                EXPECT_FALSE(Overlap(plate, Get<Widget>(button)->WorldRect())) << hint << " " << shape.name;
            }
        }
        // The box is hidden and the hints get time to run out, so that the next screen shape
        // starts with neither left over from this one.
        MessageBoxUI::Instance().SetVisible(false);
        RunFor(3);
    }
}

TEST_F(TipsTest, SystemTipsAreTappedThroughAndFinishOnceHidden) {
    SystemTipsUI& tips = SystemTipsUI::Instance();
    // Stays empty until the callback runs, so the comparison with false fails both when the
    // callback is never called and when it is called with the window still visible.
    std::optional<bool> wasVisibleAtFinish;
    tips.ShowTips({"One", "Two"}, [&] { wasVisibleAtFinish = tips.IsVisible(); });
    Settle();
    Tap("SystemTipsUI/NextButton");
    EXPECT_TRUE(Shows("Two"));
    // With two tips the first tap moves from One to Two, and this one, on the last tip, finishes
    // the run and calls the callback.
    Tap("SystemTipsUI/NextButton");
    Settle();
    EXPECT_EQ(wasVisibleAtFinish, false);

    // The yes action runs before the window goes, so that a tip it shows is hidden with it.
    std::optional<bool> wasVisibleAtYes;
    tips.ShowTipsWithYesNo({"Again?"}, [&] {
        wasVisibleAtYes = tips.IsVisible();
        tips.ShowInfo("Done");
    });
    Settle();
    Tap("SystemTipsUI/YesButton");
    Settle();
    EXPECT_EQ(wasVisibleAtYes, true);
    EXPECT_FALSE(tips.IsVisible());
}

TEST_F(TipsTest, TheVestEditionHasLayoutsOfItsOwn) {
    Edition::SetVest(true);
    for (const char* name : {"MessageBoxUI", "HintsUI", "WaitingUI", "SystemTipsUI", "SmallRuleUI"}) {
        const Handle<BaseUI> window = UIMgr::Instance().GetUI(name);
        // Loads the layout without opening the window. The root node bears the layout's name, so
        // its prefix tells which of the two was placed.
        ASSERT_TRUE(window->CheckLoadResource());
        EXPECT_EQ(window->GetSceneNode()->Name(), std::string("TRVX") + name);
    }
}

TEST_F(TipsTest, TheWindowsWithVestLayoutsAskForThemOnlyInTheVestEdition) {
    constexpr std::string_view kVestWindows =
        "BagUI BuyGoldUI BuyItemUI BuyPowerUI ChatMiniUI ChatUI CommonPetSelectUI CurrencyUI FriendUI "
        "HalvorLoginUI HintsUI ItemPiecesMergeUI ItemPressUI ItemSaleUI LoginUI MailUI MessageBoxUI NoticeUI "
        "PetWearDegreeItemUI PetWearItemUI PowerInfoUI RewardFlyUI RewardPressUI RewardUI SelectMutilItemsUI "
        "SelectServerUI SmallRuleUI StoreUI SystemTipsUI WaitingUI";
    for (const bool isVest : {false, true}) {
        Edition::SetVest(isVest);
        for (const std::string& name : SplitNonEmpty(kVestWindows)) {
            // The name has to follow the edition set last: for BagUI the first pass expects
            // "BagUI" and the second "TRVXBagUI".
            EXPECT_EQ(UIMgr::Instance().GetUI(name)->ResourceName(), (isVest ? "TRVX" : "") + name);
        }
    }
}

TEST_F(TipsGallery, HintsAndWaiting) {
    HintsUI::Instance().ShowStrContentList(
        {"You do not have enough gold.", "Saved", "Sunberry x3 went into your bag."});
    RunFor(1.7F);
    WaitingUI::Instance().ShowUI(true);
    WaitingUI::Instance().ShowUI(true);
    Settle();
    Shot("tips_hints_waiting");

    // One hide is enough after two shows, so the requests are not counted against each other.
    WaitingUI::Instance().ShowUI(false);
    Settle();
    EXPECT_FALSE(IsShown("WaitingUI"));
}

TEST_F(TipsGallery, SystemTips) {
    SystemTipsUI::Instance().ShowTipsWithYesNo({MsgCfgTool::GetMessage("Status_Expired_Repel2")}, nullptr);
    RunFor(2);
    Shot("tips_system");
}

TEST_F(TipsGallery, DescriptionWhileHeld) {
    const Handle<Node> berry = Build(R"(<Button sprite="icon_info" at="200 -100"/>)");
    // The text is tied to the press of this button: it appears while the touch is down and goes
    // when the touch is lifted.
    DescribeUI::Instance().SetPressEvent(berry->Get<Button>(),
                                         "Speed decides which creature moves first in each turn.");
    const Vec2 point = TouchPoint(berry);
    TouchDown(point);
    Settle();
    // Asks for the beginning of the text only, so Shows has to accept a part of what a label says.
    EXPECT_TRUE(Shows("Speed decides"));
    EXPECT_EQ(DescribeUI::Instance().GetSceneNode()->Position(), berry->Position());
    Shot("tips_describe");

    TouchUp(point);
    Settle();
    EXPECT_FALSE(DescribeUI::Instance().IsVisible());
}

TEST_F(TipsGallery, SmallRules) {
    SmallRuleUI::Instance().ShowUI(eRuleUIType::AttributeRestraint);
    Settle();
    Shot("rules_small");
}

TEST_F(TipsGallery, LargeRules) {
    // Columns are parted by "|". The last two have a default after "=", which lets the row for 27
    // stop after its description. There is no row for Team, and the next call relies on that.
    test::FillTable<CommonRuleConfigMgr>(
        "RuleType|RuleName|Description|TitleAtlas=-|TitleBg=-",
        {"4|The Forest|The forest opens at dusk.;Each visit lasts ten minutes, and whatever you catch in "
         "that time is "
         "yours to keep.;Rare creatures come out in the rain.|Loading1Atlas|Loading3",
         "27|Arena|Win to climb."});
    CommonRuleUI& rules = CommonRuleUI::Instance();
    rules.ShowUI(eRuleUIType::Team);
    EXPECT_FALSE(rules.IsVisible());

    rules.ShowUI(eRuleUIType::Forest);
    Settle();
    Shot("rules_large");

    Tap("CommonRuleUI/CloseButton");
    rules.ShowUI(eRuleUIType::Arena);
    Settle();
    EXPECT_TRUE(Shows("Win to climb."));
    // The forest's description has three parts divided by semicolons, the arena's just one. A
    // number 2 still on show would be left over from the forest's rules.
    EXPECT_FALSE(Shows("2、"));
}

// Opened with a kind that has no rule, the window keeps what it showed last.
TEST_F(TipsTest, LargeRulesOpenedWithoutARuleStayAsTheyWere) {
    test::FillTable<CommonRuleConfigMgr>("RuleType|RuleName|Description|TitleAtlas=-|TitleBg=-",
                                         {"27|Arena|Win to climb."});
    CommonRuleUI& rules = CommonRuleUI::Instance();
    rules.ShowUI(eRuleUIType::Arena);
    Settle();
    rules.SetVisible(false);
    // A kind without a row does not open the window, as the gallery's test of the large rules
    // checks, so the next line has to show it. What appears is the arena's text from before.
    rules.ShowUI(eRuleUIType::Team);
    rules.SetVisible(true);
    Settle();
    EXPECT_TRUE(rules.IsVisible());
    EXPECT_TRUE(Shows("Win to climb."));
    EXPECT_GE(test::ExpectError("no config key Team"), 1);
}

// The rule boxes that the windows' question marks open, each of which the sample game must describe.
TEST(SampleRules, EveryRuleThatAWindowOpensHasItsText) {
    using enum eRuleUIType;
    test::LoadSampleTables({"CommonRule"});
    for (const eRuleUIType rule :
         {CrossServPvp, PetRank,  PetStar,          PetTrain,      PetIntimacy,  PetReset,          RuneTower,
          Expedition,   HuntZone, GrowthFund,       PetRune,       HuntingQuick, PetRelease,        PvpLeague,
          Arena,        PetHatch, SevenDayActivity, WashCharacter, LotteryEgg,   AttributeRestraint}) {
        const Ref<CommonRuleConfig> row = CommonRuleConfigMgr::Instance().GetConfig(rule, false);
        // The row is tested first, so a missing row fails the check with its number instead of
        // being dereferenced.
        EXPECT_TRUE(row && !row->Description.empty()) << "rule " << static_cast<int>(rule);
    }
}

}  // namespace

}  // namespace wm
