/*
 * Plays the intimacy page and the window that passes intimacy on against the sandbox server, then
 * checks the chart arithmetic and the sort chooser on their own. In the page tests a tap sends a
 * request, the reply changes the pet's record and the labels follow over a short lerp, so waits
 * come before the reads. Some tests instead write straight into the client's record to reach
 * states that the server does not hold.
 */
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/scene/node.h"
#include "pets/growth/intimacy/intimacy_inherit_ui.h"
#include "pets/growth/intimacy/intimacy_lerp_data.h"
#include "pets/growth/intimacy/intimary_inherit_sort_container.h"
#include "pets/growth/intimacy/pet_intimacy_info_module.h"
#include "pets/growth_tab_test.h"
#include "pets/tables/pet_intimacy_config.h"
#include "protocol/pets/intimacy.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/features/pets.h"
#include "support/game/wire.h"
#include "support/log_check.h"
#include "ui/framework/multi_row_wrap_content.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

/// The intimacy page over the first Cindlamb, with lockets and keys for the re-rolls.
class PetIntimacyGallery : public test::GrowthTabTest {
protected:
    // The price labels count down from these 30: after one wash the first shows 29, while locking
    // alone uses nothing up, so the third still shows 30.
    PetIntimacyGallery()
        : GrowthTabTest({"openfunc 1", "openfunc 56", "additem 42030 30", "additem 42031 30"}) {}

    void Wash() {
        TapAndSync("IntimacyContainer/DownContainer/WashButton");
        RunFor(PetIntimacyInfoModule::kLerpSeconds);
    }

    // Widget names count stats from 1 and the record's lists from 0, so locking stat 6 protects
    // intimacyAttrValue[5].
    void Lock(int stat) { TapAndSync(Format("CenterContainer/AttrTitleLabel{0}/LockOnButton", stat)); }

    // Counts the requests since the test began, so the expected numbers are running totals and not
    // new requests per step.
    int LevelUps() { return server.Wire().Count(MSG_PETINTIMACY_UPLV_REQ); }
};

TEST_F(PetIntimacyGallery, ReRollsClimbWhileLockedBonusesStayAndFullBonusesOpenTheNextLevel) {
    Open(ePetUITabType::ePUITT_Intimacy);
    EXPECT_EQ(TextOf("UpContainer/MaxLabel/Label"), "100");
    Wash();
    EXPECT_EQ(TextOf("CenterContainer/AttrTitleLabel6/NumberLabel"), "MAX");
    EXPECT_EQ(TextOf("CenterContainer/AttrTitleLabel1/NumberLabel"), "16");

    Lock(6);
    EXPECT_TRUE(IsShown("CenterContainer/AttrTitleLabel6/LockOffButton"));
    EXPECT_EQ(TextOf("DownContainer/RwdItemWidget1/NumberLabel"), "29/2") << "one lock, the second price";
    EXPECT_EQ(TextOf("DownContainer/RwdItemWidget3/NumberLabel"), "30/1");
    ShotAtEveryShape("pet_intimacy");

    // The chart moves to a new roll over a few frames.
    Tap("IntimacyContainer/DownContainer/WashButton");
    // Wash() would run the whole lerp, so the tap and the wait for the reply are done by hand, and
    // two frames then leave stat 1 short of 32.
    test::Settle(server);
    Step(2);
    EXPECT_NE(TextOf("CenterContainer/AttrTitleLabel1/NumberLabel"), "32") << "on its way";
    RunFor(PetIntimacyInfoModule::kLerpSeconds);
    EXPECT_EQ(TextOf("CenterContainer/AttrTitleLabel1/NumberLabel"), "32");
    EXPECT_EQ(Shown()->intimacyAttrValue[5], 100U) << "locked";

    // Stat 1 gained 16 in each of the two washes so far. At that pace six washes give 96 and the
    // seventh passes 100, so five more are enough to fill it.
    for (int round = 0; round < 5; ++round) {
        Wash();
    }
    // No tap asks for the next level: the page sends the request itself once the bonuses are full.
    // A total of 1 shows that no earlier roll sent it and that it was not repeated.
    EXPECT_EQ(LevelUps(), 1);
    EXPECT_EQ(Shown()->intimacyLv, 2U);
    EXPECT_EQ(TextOf("UpContainer/LvLabel/Label"), "2");
    EXPECT_TRUE(IsShown("IntimacyContainer/TipContainer"));
    ShotAtEveryShape("pet_intimacy_level_up");
}

TEST_F(PetIntimacyGallery, AtMostFiveBonusesLock) {
    Open(ePetUITabType::ePUITT_Intimacy);
    for (int stat = 1; stat <= PetIntimacyInfoModule::kMaxLocks; ++stat) {
        Lock(stat);
    }
    // With five of the six bonuses locked this press is refused on the client: the hint appears
    // and the request count below stays at kMaxLocks.
    Lock(6);
    EXPECT_TRUE(Shows("At least one bonus must stay free."));
    EXPECT_EQ(server.Wire().Count(MSG_PETINTIMACY_LOCKATTR_REQ), PetIntimacyInfoModule::kMaxLocks);
    TapAndSync("CenterContainer/AttrTitleLabel3/LockOffButton");
    EXPECT_FALSE(Shown()->intimacyAttrLock[2]) << "unlocking is always sent";
}

TEST_F(PetIntimacyGallery, AFullLevelIsAskedForOnEveryRefreshUntilItsSync) {
    Open(ePetUITabType::ePUITT_Intimacy);
    // The server's record is not full, so it refuses without a word.
    const auto pet = PetMgr::Instance().GetTeamPetInfo(1);
    // The page reads this same record, so the write makes the bonuses look full to the client
    // alone. The server still holds lower values and sends no level sync, which keeps the page
    // asking.
    pet->intimacyAttrValue = {100, 100, 100, 100, 100, 100};
    SelectSlot(1);
    Settle(server);
    EXPECT_EQ(LevelUps(), 1);
    SelectSlot(1);
    Settle(server);
    EXPECT_EQ(LevelUps(), 2) << "asked again while the level stays";

    pet->intimacyLv = PetIntimacyConfigMgrTool::GetMaxLevel();
    pet->intimacyAttrValue = {1000, 1000, 1000, 1000, 1000, 1000};
    SelectSlot(1);
    Settle(server);
    EXPECT_EQ(LevelUps(), 2) << "the highest level asks for nothing";
    EXPECT_FALSE(IsShown("IntimacyContainer/DownContainer"));
}

TEST_F(PetIntimacyGallery, ALevelWithoutARowOrAShortRecordUpsetsNothing) {
    // The stat formulas log the bonuses that a record lacks.
    test::AllowErrors("lacks stat");
    Open(ePetUITabType::ePUITT_Intimacy);
    const auto pet = PetMgr::Instance().GetTeamPetInfo(1);
    // Two values and one lock take the place of six each. The page must not index past the ends,
    // so stat 6 has to read as 0.
    pet->intimacyAttrValue = {40, 50};
    pet->intimacyAttrLock = {true};
    SelectSlot(1);
    EXPECT_EQ(TextOf("CenterContainer/AttrTitleLabel2/NumberLabel"), "50");
    EXPECT_EQ(TextOf("CenterContainer/AttrTitleLabel6/NumberLabel"), "0");
    EXPECT_TRUE(IsShown("CenterContainer/AttrTitleLabel1/LockOffButton"));
    EXPECT_EQ(LevelUps(), 0);

    // Its missing row is logged by the stat formulas too.
    test::AllowErrors("no config key 99");
    pet->intimacyLv = 99;
    SelectSlot(1);
    EXPECT_FALSE(IsShown("IntimacyContainer/DownContainer"));
    EXPECT_FALSE(IsShown("IntimacyContainer/CenterContainer"));
}

TEST_F(PetIntimacyGallery, IntimacyPassesToAPetOfLowerLevelForDiamonds) {
    Gm("addpet 7 10");
    Gm("addpet 1 10");
    server.WithSession([](sandbox::Session& session) {
        // The level is raised in the server's session and then sent, because the server handles
        // the transfer and would not know of a change in the client's record alone.
        const auto giver = sandbox::PetInPlace(session, 1, 2);
        giver->intimacyLv = 3;
        sandbox::SendPet(session, giver->petObjId);
    });
    Settle(server);
    const auto giver = PetMgr::Instance().GetTeamPetInfo(2);
    Open(ePetUITabType::ePUITT_Intimacy);
    TapAndSync("UpContainer/IntimacyButton");
    EXPECT_TRUE(Shows("Only intimacy above the first level can be passed on."));
    SelectSlot(2);
    TapAndSync("UpContainer/IntimacyButton");
    IntimacyInheritUI& window = IntimacyInheritUI::Instance();
    ASSERT_TRUE(window.IsVisible());
    EXPECT_TRUE(Shows("Costs 30 diamonds"));
    const Handle<Node> cells = Find("IntimacyInheritUI/LeftContainer/ScrollView/WrapContent");
    EXPECT_EQ(cells->FindByName(Format("ID_{0}", giver->petObjId)), nullptr) << "the giver is no candidate";
    Tap("IntimacyInheritUI/RightContainer/DownContainer/ConverButton");
    Settle();
    EXPECT_TRUE(Shows("Choose the pet that receives it first."));
    Tap(cells->FindByName(Format("ID_{0}", PetMgr::Instance().GetTeamPetInfo(3)->petObjId)));
    ASSERT_TRUE(window.GetToPetInfo());
    ShotAtEveryShape("intimacy_inherit");
    // The press without a chosen pet has just disabled the button for a while; a second tap before
    // this time has passed could be ignored.
    RunFor(UILogicToolMgr::MAX_BUTTON_DISABLED_TIME);
    Tap("RightContainer/DownContainer/ConverButton");
    Settle();
    TapText("OK");
    Settle(server);
    EXPECT_TRUE(Shows("The intimacy has been passed on."));
    EXPECT_EQ(PetMgr::Instance().GetTeamPetInfo(3)->intimacyLv, 3U);
}

TEST_F(PetIntimacyGallery, TwoFullRowsOfCandidatesLeaveAnEmptyRowBelow) {
    IntimacyInheritUI& window = IntimacyInheritUI::Instance();
    ASSERT_TRUE(window.CheckLoadResource());
    const Handle<MultiRowWrapContent> grid =
        window.GetSceneNode()->Get<MultiRowWrapContent>("LeftContainer/ScrollView/WrapContent");
    // The giver is no candidate.
    for (int added = PetMgr::Instance().GetAllPetInfo(true).Count(); added < 2 * grid->RowNum + 1; ++added) {
        Gm("addpet 7 10");
    }
    Settle(server);
    ASSERT_EQ(PetMgr::Instance().GetAllPetInfo(true).Count(), 2 * grid->RowNum + 1);
    const auto giver = PetMgr::Instance().GetTeamPetInfo(1);
    giver->intimacyLv = 3;
    window.Show(giver);
    Settle();
    // Row indices run downwards from 0, so the two full rows are 0 and -1, and -2 is the empty one
    // below them.
    EXPECT_EQ(grid->minIndex, -2);
}

struct ChartCase {
    std::uint32_t value, minValue, maxValue;
    float expected;
};

class IntimacyChart : public testing::TestWithParam<ChartCase> {};

TEST_P(IntimacyChart, PlacesAValueInItsLevelsRange) {
    const ChartCase& point = GetParam();
    EXPECT_FLOAT_EQ(IntimacyLerpData::ChartValue(point.value, point.minValue, point.maxValue),
                    point.expected);
}

// A range that starts at 0 gives a plain share, as 50 of 100 is 0.5. A range that starts higher
// puts its minimum, and anything below, at 0.4 and its maximum at 1. With equal or reversed bounds
// a value past the maximum still gives 1, as 150 does for 200 to 100, and equal bounds must not
// lead to a division by zero.
INSTANTIATE_TEST_SUITE_P(Values, IntimacyChart,
                         testing::Values(ChartCase{50, 0, 100, 0.5F}, ChartCase{100, 100, 200, 0.4F},
                                         ChartCase{50, 100, 200, 0.4F}, ChartCase{200, 100, 200, 1.0F},
                                         ChartCase{150, 100, 100, 1.0F}, ChartCase{50, 100, 100, 0.4F},
                                         ChartCase{150, 200, 100, 1.0F}, ChartCase{150, 200, 300, 0.4F}));

TEST(IntimacyLerp, ChartCornersFollowTheirStatsAndTheColourItsTier) {
    PetIntimacyConfig level;
    level.IntimacyLv = 7;
    level.MinValue = 0;
    level.MaxValue = 100;
    MSG::MsgPetInfo pet;
    pet.intimacyAttrValue = {10, 20, 30, 40, 50, 60};
    const IntimacyLerpData data = IntimacyLerpData::FromPet(level, pet);
    // The corners take the stats in the order 0, 4, 3, 5, 2, 1 and not in list order: corner 1
    // draws the fifth value, 50, as 0.5.
    const std::array<float, 6> corners = {0.1F, 0.5F, 0.4F, 0.6F, 0.3F, 0.2F};
    for (int corner = 0; corner < 6; ++corner) {
        EXPECT_FLOAT_EQ(data.Values[corner], corners[corner]) << corner;
    }
    // Level 7 is in the second tier, a little way from the third's colour.
    const Color expected =
        Lerp(IntimacyLerpData::LERP_COLORS[1], IntimacyLerpData::LERP_COLORS[2], 5.0F / 6 * 0.35F);
    EXPECT_FLOAT_EQ(data.Color.g, expected.g);

    MSG::MsgPetInfo shortRecord;
    shortRecord.intimacyAttrValue = {100};
    EXPECT_EQ(IntimacyLerpData::FromPet(level, shortRecord).Attrs[5], 0U) << "a missing value is 0";
}

TEST(IntimacyLerp, NumbersCountEitherWayAndTheChartStopsAtTheEnd) {
    IntimacyLerpData start;
    IntimacyLerpData end;
    start.Attrs[0] = 50;
    end.Attrs[0] = 20;
    start.Lv = end.Lv = 4;
    end.Values[0] = 1;
    end.Color = {1, 1, 1, 1};
    IntimacyLerpData shown;
    // Halfway from 50 to 20 is 35. The numbers are unsigned, so a plain end minus start would wrap
    // around here instead of giving -30.
    IntimacyLerpData::LerpTo(start, end, 0.5F, shown);
    EXPECT_EQ(shown.Attrs[0], 35U) << "a falling value counts down";
    EXPECT_EQ(shown.Lv, 4U);
    IntimacyLerpData::LerpTo(start, end, 1.5F, shown);
    EXPECT_FLOAT_EQ(shown.Values[0], 1.0F);
    EXPECT_FLOAT_EQ(shown.Color.r, 1.0F);
    EXPECT_EQ(IntimacyLerpData::UIntLerp(20, 50, 1.5F), 65U) << "the numbers' fraction is not clamped";
}

TEST(IntimacySortChooser, ANewChoiceIsReportedAndEveryPressClosesIt) {
    const Handle<Node> root = Node::Create("SortContainer");
    for (int number = 1; number <= IntimaryInheritSortContainer::kButtonCount; ++number) {
        Node::Create(Format("SortButton{0}", number), root)->Add<Button>();
    }
    // A press hides the root, so it is shown again first; the handler is then called directly,
    // without any input events.
    const auto press = [&root](int number) {
        root->SetActive(true);
        root->Find(Format("SortButton{0}", number))->Get<Button>()->onClick();
    };
    List<int> reported;
    const IntimaryInheritSortContainer chooser(
        root, [&reported](eIntimacyInheritSortType type) { reported.push_back(static_cast<int>(type)); });
    EXPECT_EQ(chooser.GetSortType(), eIntimacyInheritSortType::eIIST_Level);
    press(2);
    EXPECT_TRUE(reported.empty()) << "the current type again";
    EXPECT_FALSE(root->ActiveSelf());
    press(1);
    press(3);
    EXPECT_EQ(reported, (List<int>{1, 3}));
    EXPECT_EQ(chooser.GetSortType(), eIntimacyInheritSortType::eIIST_Star);

    // This chooser is built over the same buttons. The root stays shown after the press, so its
    // handlers have replaced those of the first chooser, which would have closed it.
    const IntimaryInheritSortContainer deaf(root, nullptr);
    press(1);
    EXPECT_TRUE(root->ActiveSelf()) << "without a listener a press does nothing";
}

}  // namespace
}  // namespace wm
