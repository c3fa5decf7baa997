/*
 * Checks the hunting zone by passing server messages to Receive and reading the outcome from
 * HuntingZoneMgr, from the config tables or from the nodes of the open windows. Info syncs set the
 * day and the number of pets met, the exit reply clears both and starts the farewell, meet replies
 * and one-key syncs keep the list of met pets, and the day reply fills HuntingZoneUI. The manager
 * and the windows are singletons, so what one message leaves behind is the starting point for the
 * next, and the order of calls within a test matters. The gallery suite shares the fixture and
 * takes pictures.
 */
#include "activities/hunting/hunting_config.h"
#include "activities/hunting/hunting_info_ui.h"
#include "activities/hunting/hunting_zone_catch_ui.h"
#include "activities/hunting/hunting_zone_mgr.h"
#include "activities/hunting/hunting_zone_panels.h"
#include "activities/hunting/hunting_zone_scene_ui.h"
#include "activities/hunting/hunting_zone_ui.h"
#include "app/values/value_mgr.h"
#include "config/const_value_config.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/gui/panel.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "engine/scene/prefab_xml.h"
#include "engine/scene/scene_manager.h"
#include "login/login_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/world/hunting_field.pb.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

// Species id of the legendary pet in the messages; one test also relies on its rank being orange.
constexpr std::uint32_t kLegend = 17;
constexpr std::uint32_t kHollow = 1;

class HuntingZone : public test::WindowTest {
protected:
    HuntingZone() { HuntingZoneSceneUI::Instance().Init(); }

    // Sends the sync that puts the player in the zone or takes him out: day 0 and above means
    // inside, a negative day outside. With legendSeconds left at 0 the message carries no
    // legendary pet at all, which is how a test makes that pet go away.
    void SyncInside(std::int32_t day, std::uint32_t met, std::uint32_t legendSeconds = 0) {
        MSG::MsgHuntingFieldInfoSync sync;
        sync.day = day;
        sync.meetPetCnt = met;
        if (legendSeconds != 0) {
            sync.lendaryPetInfo = Legend(legendSeconds);
        }
        Receive(MSG_HUNTINGFIELD_INFO_SYNC, sync);
    }

    static Ref<MSG::MsgHuntingFiledLendaryPetInfo> Legend(std::uint32_t seconds) {
        const auto legend = MakeRef<MSG::MsgHuntingFiledLendaryPetInfo>();
        legend->petCfgId = kLegend;
        legend->leftTime = seconds;
        legend->huntingArea = kHollow;
        return legend;
    }

    // The index is the pet's identity within a meet; the species may change under the same index.
    // The level follows from the index, so index 3 gives level 13.
    static Ref<MSG::MsgHuntingOneKeyMeetPetInfo> Met(std::uint32_t index, std::uint32_t species) {
        const auto pet = MakeRef<MSG::MsgHuntingOneKeyMeetPetInfo>();
        pet->index = index;
        pet->petCfgId = species;
        pet->lv = 10 + index;
        return pet;
    }

    // Returns the species in the order the manager holds them, so that comparing lists checks
    // positions as well as contents.
    static List<std::uint32_t> MetSpecies() {
        List<std::uint32_t> species;
        for (const auto& pet : HuntingZoneMgr::Instance().GetPetInfoList()) {
            species.push_back(pet->petCfgId);
        }
        return species;
    }

    // Builds a day open from 9:00 to 21:30, with the legendary pet staying an hour. One running
    // index serves both lists: Day(2, 3) makes species 1 and 4 good and 7, 10 and 13 normal. Past
    // seven pets the species start over, and the areas cycle through 0, 1 and 2.
    static Ref<MSG::MsgHuntingFieldDayInfoRes> Day(int goodPets, int normalPets) {
        const auto day = MakeRef<MSG::MsgHuntingFieldDayInfoRes>();
        day->huntingSeconds = 600;
        day->beginTime = MakeRef<MSG::MsgHuntingFiledTimeInfo>();
        day->beginTime->hour = 9;
        day->endTime = MakeRef<MSG::MsgHuntingFiledTimeInfo>();
        day->endTime->hour = 21;
        day->endTime->minutes = 30;
        // Set above 100 so that the luck gauge has something to cap.
        day->huntingNumber = 130;
        day->lendaryPetInfo = Legend(3600);
        const std::uint32_t species[] = {1, 4, 7, 10, 13, 16, 11};
        for (int pet = 0; pet < goodPets + normalPets; ++pet) {
            const auto shown = MakeRef<MSG::MsgHuntingFiledPetInfo>();
            shown->petCfgId = species[pet % std::size(species)];
            shown->huntingAreaId = pet % 3;
            (pet < goodPets ? day->showGoodPet : day->showNormalPet).push_back(shown);
        }
        return day;
    }

    HuntingZoneMgr& zone = HuntingZoneMgr::Instance();
};

using HuntingZoneGallery = HuntingZone;

TEST_F(HuntingZone, TheDayFollowsTheSyncsAndTheExitReplyAlone) {
    // Needs a manager that has not yet received a sync.
    EXPECT_FALSE(zone.IsInHuntingZone());
    SyncInside(0, 4);
    EXPECT_TRUE(zone.IsInHuntingZone());
    EXPECT_EQ(zone.GetMeetPetCnt(), 4U);

    Receive(MSG_HUNTINGFIELD_EXIT_RES, MSG::MsgHuntingFieldExitRes());
    EXPECT_FALSE(zone.IsInHuntingZone());
    EXPECT_EQ(zone.GetMeetPetCnt(), 0U);
    // The reply starts the farewell at once, even with no world loaded to show its tips in.
    EXPECT_TRUE(zone.GetLeaveAction().IsShowingTip());
    RunFor(0.5F);
    EXPECT_TRUE(zone.GetLeaveAction().IsShowingTip()) << "until the tips end";

    SyncInside(6, 9);
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_TRUE(zone.IsInHuntingZone()) << "a dropped connection resets nothing";
    EXPECT_EQ(zone.GetMeetPetCnt(), 9U);

    // A negative day ends the stay through an ordinary sync, without an exit reply.
    SyncInside(-5, 1);
    EXPECT_FALSE(zone.IsInHuntingZone());
}

// The tips wait for the world, and the player stays put until they have been tapped through, however long.
TEST_F(HuntingZone, TheFarewellHoldsThePlayerUntilItsTipsAreRead) {
    Receive(MSG_HUNTINGFIELD_EXIT_RES, MSG::MsgHuntingFieldExitRes());
    RunFor(1);
    EXPECT_FALSE(Shows("You leave the hunting ground."));
    // Walking is already barred while the tips are still waiting to appear.
    EXPECT_FALSE(WalkMgr::Instance().IsCanWalk());

    // Any scene name now yields an empty scene, so the switch to the main stage can finish without
    // real scene data.
    SceneManager::SetSceneFinder([](const std::string&) { return ParsePrefab("<Scene/>"); });
    const Ref<SceneLoad> world = StageMgr::Instance().ForceSwitchStage(eGameStage::eGS_Main, "Field");
    ASSERT_TRUE(RunUntil([&] { return world->isDone; }));
    Settle();
    EXPECT_TRUE(Shows("You leave the hunting ground."));
    RunFor(40);
    EXPECT_FALSE(WalkMgr::Instance().IsCanWalk()) << "no time lets the player go";
    EXPECT_FALSE(WalkMgr::Instance().IsCanChangeScene());

    // Two taps bring the farewell to its end; only then may the player walk again.
    for (int line = 0; line < 2; ++line) {
        TapAt({0, -380});
    }
    Settle();
    EXPECT_FALSE(zone.GetLeaveAction().IsShowingTip());
    EXPECT_TRUE(WalkMgr::Instance().IsCanWalk());
}

TEST_F(HuntingZone, AMeetReplacesThePetsAndASyncChangesThemInPlace) {
    MSG::MsgHuntingFieldOneKeyMeetRes meet;
    // Index 3 comes twice. The later entry takes over the place of the earlier one, so the list
    // reads 7, 4 and not 4, 7 or three pets.
    meet.petInfo = {Met(3, 1), Met(1, 4), Met(3, 7)};
    Receive(MSG_HUNTINGFIELD_ONEKEYMEET_RES, meet);
    EXPECT_EQ(MetSpecies(), (List<std::uint32_t>{7, 4}));

    MSG::MsgHuntingOneKeySync sync;
    // Index 1 is known and changes from species 4 to 10 where it stands; index 5 is new and goes
    // to the end.
    sync.petInfo = {Met(1, 10), Met(5, 13)};
    Receive(MSG_HUNTINGFIELD_ONEKEY_SYNC, sync);
    EXPECT_EQ(MetSpecies(), (List<std::uint32_t>{7, 10, 13}));

    Receive(MSG_HUNTINGFIELD_EXIT_RES, MSG::MsgHuntingFieldExitRes());
    EXPECT_EQ(MetSpecies().Count(), 3) << "the exit keeps them";
    // A meet without pets still replaces the list, and so empties it.
    Receive(MSG_HUNTINGFIELD_ONEKEYMEET_RES, MSG::MsgHuntingFieldOneKeyMeetRes());
    EXPECT_EQ(MetSpecies(), List<std::uint32_t>{});
}

TEST_F(HuntingZone, TheDayTableSplitsFishingAreasAndEachLookupTakesItsKind) {
    // The PetArea column holds two kinds of area. A value up to 999 stays a pet area; from 1000 on
    // it is a fishing area with the last digit dropped, so 1000 becomes 100 and 12345 becomes
    // 1234, and PetArea is then 0. Rows 1 and 4 share day and area to show which of them a lookup
    // returns.
    test::FillTable<HuntingDayAreaPetConfigMgr>("ID|Day|PetArea|PetAreaPetId",
                                                {"1|2|999|5;6", "2|2|1000|7", "3|2|12345|5", "4|2|999|8"});
    const HuntingDayAreaPetConfigMgr& days = HuntingDayAreaPetConfigMgr::Instance();
    EXPECT_EQ(days.GetConfig(1)->PetArea, 999U);
    EXPECT_EQ(days.GetConfig(2)->FishArea, 100U);
    EXPECT_EQ(days.GetConfig(3)->FishArea, 1234U);
    EXPECT_EQ(days.GetConfig(3)->PetArea, 0U);
    // Row 4 matches too, but the first row wins.
    EXPECT_EQ(days.GetConfigByDayAndAreaId(2, 999), days.GetConfig(1));
    EXPECT_FALSE(days.GetConfigByDayAndAreaId(3, 999));
    EXPECT_EQ(days.GetConfigByDayAndFishAreaId(2, 1234), days.GetConfig(3));
    // Pet 5 stands in both a pet area row and a fishing row of day 2, and each lookup must see
    // only its own kind.
    EXPECT_EQ(days.GetPetAreaConfigByPetAreaPetId(2, 5), 999U);
    EXPECT_EQ(days.GetFishAreaConfigByPetAreaPetId(2, 5), 1234U);
    // Pet 7 occurs only in a fishing row, so the pet area lookup answers 0 for not found.
    EXPECT_EQ(days.GetPetAreaConfigByPetAreaPetId(2, 7), 0U);
    EXPECT_FALSE(HuntingQuickCatchConfigMgr::GetConfigByItemId(1));
    EXPECT_EQ(HuntingQuickCatchConfigMgr::GetConfigByItemId(100002)->PetRank, ePetRank::ePR_Purple);
}

// Both ends count as open. In minutes of the day the span is 540 to 1290, so 21:30 is in and
// 21:31, at 1291, is out. The cases at 15:00 and 22:00 have a minute below the closing 30, which
// catches a check that compares hours and minutes separately.
TEST_F(HuntingZone, TheZoneIsOpenFromTheBeginMinuteToTheEndMinute) {
    const auto day = Day(0, 0);
    const struct {
        int hour;
        int minute;
        bool isOpen;
    } cases[] = {{8, 59, false}, {9, 0, true},    {15, 0, true},
                 {21, 30, true}, {21, 31, false}, {22, 0, false}};
    for (const auto& moment : cases) {
        EXPECT_EQ(HuntingZoneDownContainer::isInTime(day.Get(), moment.hour, moment.minute), moment.isOpen)
            << moment.hour << ":" << moment.minute;
    }
    // Without a day reply there are no hours to compare, and the zone counts as closed.
    EXPECT_FALSE(HuntingZoneDownContainer::isInTime(nullptr, 12, 0));
}

// Reopening after a battle must not restart the legendary pet's stay.
TEST_F(HuntingZone, TheLegendsCountdownRunsFromItsSync) {
    SyncInside(0, 12, 3600);
    Show<HuntingZoneSceneUI>();
    const auto& legend = HuntingZoneSceneUI::Instance().GetLendaryPetContainer();
    EXPECT_EQ(TextOf("HuntingZoneSceneUI/LeftTimeContainer/NumberLabel"), "0/2");
    RunFor(10);
    HuntingZoneSceneUI::Instance().SetVisible(false);
    Settle();
    Show<HuntingZoneSceneUI>();
    // 3600 seconds less the 10 that passed. A countdown restarted by the reopening would read
    // about 3600 and fall outside the tolerance of 1.
    EXPECT_NEAR(legend->GetLeftTime(), 3590, 1);

    // A sync that carries no legendary pet hides its container while the window is open.
    SyncInside(0, 12);
    EXPECT_FALSE(legend->GetSceneNode()->ActiveSelf());
}

TEST_F(HuntingZone, TheDayPanelsLeaveThePetsBeyondTheListAsTheyWere) {
    HuntingZoneUI::ShowUI();
    // At least six pets of each kind, so that widgets 1 to 6 of both panels are filled before the
    // shorter reply comes.
    Receive(MSG_HUNTINGFIELD_DAYINFO_RES, Day(7, 6));
    Settle();
    // The day's hunting number is 130; the gauge stops at its size of 100.
    EXPECT_EQ(TextOf("HuntingZoneUI/LuckyProgressBar/Label"), "100/100");
    EXPECT_EQ(Find("HuntingZoneUI/LendaryWidget/PetTexture")->Get<TextureWidget>()->Size(), Vec2(600));
    const Vec2 picture =
        Find("HuntingZoneUI/LowRatePetWidget/PetWidget1/PetTexture")->Get<TextureWidget>()->Size();
    EXPECT_LE(picture.y, 200) << "a seldom-seen pet keeps to its slot";
    const auto iconOf = [&](int widget) {
        return Find(Format("HuntingZoneUI/HighRatePetWidget/PetWidget{0}/PetSprite", widget))
            ->Get<Sprite>()
            ->SpriteName();
    };
    const auto modelOf = [&](int widget) {
        return Find(Format("HuntingZoneUI/LowRatePetWidget/PetWidget{0}/PetTexture", widget))
            ->Get<TextureWidget>()
            ->GetTexture();
    };
    const std::string fifthIcon = iconOf(5);
    // Two empty names would compare equal further down, so the icon must be there to begin with.
    ASSERT_FALSE(fifthIcon.empty());

    // At most three pets of a kind, so this reply has nothing for widgets 4 and up. They must stay
    // shown with the icon or model the first reply gave them.
    Receive(MSG_HUNTINGFIELD_DAYINFO_RES, Day(2, 3));
    Settle();
    EXPECT_TRUE(IsShown("HuntingZoneUI/HighRatePetWidget/PetWidget5"));
    EXPECT_EQ(iconOf(5), fifthIcon);
    for (int widget = 4; widget <= 6; ++widget) {
        EXPECT_TRUE(IsShown(Format("HuntingZoneUI/LowRatePetWidget/PetWidget{0}", widget))) << widget;
        EXPECT_TRUE(modelOf(widget)) << widget;
    }
}

// A gauge of no size must not divide by it.
TEST_F(HuntingZone, ALuckGaugeOfNoSizeShowsEmpty) {
    // The gauge's size is read from this constant, so it has to change before the window draws.
    // The day's 130 is then capped to 0.
    ConstValueConfigMgr::Instance().GetConfig("HuntingNumberRefreshCnt")->Value = "0";
    HuntingZoneUI::ShowUI();
    Receive(MSG_HUNTINGFIELD_DAYINFO_RES, Day(1, 1));
    Settle();
    EXPECT_EQ(TextOf("HuntingZoneUI/LuckyProgressBar/Label"), "0/0");
}

// A redraw without the animation, as a bag change after a meet brings, leaves the met pets' entrance going.
TEST_F(HuntingZone, TheMetPetsEntranceOutlastsAStillRedraw) {
    // The effect looked for at the end belongs to a legendary pet, so the test means nothing if
    // the table ranks this species otherwise.
    ASSERT_EQ(PetConfigMgr::Instance().GetConfig(kLegend)->Rank, ePetRank::ePR_Orange);
    HuntingZoneCatchUI::ShowUI();
    Settle();
    MSG::MsgHuntingFieldOneKeyMeetRes meet;
    // The legendary pet goes last, at index 5, which puts it on PetButton5.
    meet.petInfo = {Met(1, 1), Met(2, 4), Met(3, 7), Met(4, 10), Met(5, kLegend)};
    Receive(MSG_HUNTINGFIELD_ONEKEYMEET_RES, meet);
    // Comes straight after the meet, with no Settle between, so that the redraw falls while the
    // entrance is still running.
    ValueMgr::Instance().OnValueChangeAction();
    const Handle<Node> last = Find("HuntingZoneCatchUI/RightContainer/PetContainer/PetButton5");
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(last->FindByName("UI_HuntingPetLegend")); }, 3));
}

TEST_F(HuntingZone, TodaysPetsOpenAtTheStartOfTheirList) {
    HuntingZoneCatchUI::ShowUI();
    Settle();
    const Handle<Node> list = Find("HuntingZoneCatchUI/LeftContainer/NewScrollView");
    const Vec3 start = list->LocalPosition();
    list->Get<ScrollView>()->MoveRelative(Vec2(0, 150));
    // Proves that the list really moved; otherwise the checks after reopening would pass without
    // any reset.
    ASSERT_NE(list->Get<Panel>()->ClipOffset(), Vec2(0));
    HuntingZoneCatchUI::Instance().SetVisible(false);
    Settle();
    HuntingZoneCatchUI::ShowUI();
    // Checked with no frame run after ShowUI, so opening itself must put the list back. Node
    // position and clip offset move together in scrolling, and both have to return.
    EXPECT_EQ(list->LocalPosition(), start);
    EXPECT_EQ(list->Get<Panel>()->ClipOffset(), Vec2(0));
}

TEST_F(HuntingZoneGallery, TheSeldomSeenPetsStayInsideTheirCells) {
    HuntingZoneUI::ShowUI();
    // The crystal beetle, the widest, comes first.
    Receive(MSG_HUNTINGFIELD_DAYINFO_RES, Day(4, 6));
    // Gives the models time to arrive, since they are not all there in the first frame.
    RunFor(0.5F);
    Shot("hunting_zone_seldom_seen");
    for (int cell = 1; cell <= 6; ++cell) {
        const std::string path = Format("LowRatePetWidget/PetWidget{0}", cell);
        const Rect frame = Find(path + "/FrameSprite")->Get<Sprite>()->WorldRect();
        const Rect picture = Find(path + "/PetTexture")->Get<TextureWidget>()->VisibleRect();
        // With both opposite corners inside the frame, the whole visible picture is inside it.
        EXPECT_TRUE(frame.Contains(picture.min) && frame.Contains(picture.max)) << path;
    }
}

TEST_F(HuntingZoneGallery, TheRulesReadFromTheTopAtEachOpening) {
    constexpr char kView[] = "HuntingInfoUI/DetailContainer/ScrollView";
    Show<HuntingInfoUI>();
    ShotAtEveryShape("hunting_info");
    Drag(kView, {0, 300});
    RunFor(1);
    // Unless the text has moved, the check for position 0 after reopening would prove nothing.
    ASSERT_GT(Find(kView)->LocalPosition().y, 10) << "the rules are longer than their view";
    Tap("HuntingInfoUI/BgContainer/CloseButton");
    Settle();
    EXPECT_FALSE(HuntingInfoUI::Instance().IsVisible());
    Show<HuntingInfoUI>();
    RunFor(1);
    EXPECT_NEAR(Find(kView)->LocalPosition().y, 0, 1);
}

TEST_F(HuntingZoneGallery, Windows) {
    SyncInside(0, 1, 2700);
    Show<HuntingZoneSceneUI>();
    ShotAtEveryShape("hunting_zone_scene");
    // Each window is hidden before the next one opens, so that it does not appear in the next
    // picture.
    HuntingZoneSceneUI::Instance().SetVisible(false);
    HuntingZoneUI::ShowUI();
    Receive(MSG_HUNTINGFIELD_DAYINFO_RES, Day(5, 6));
    // The seldom-seen pets' models come one a frame.
    RunFor(0.5F);
    ShotAtEveryShape("hunting_zone");
    // The same day again, differing only in the caught mark, so the two pictures can be compared
    // for that state alone.
    const Ref<MSG::MsgHuntingFieldDayInfoRes> caught = Day(5, 6);
    caught->isCatched = true;
    Receive(MSG_HUNTINGFIELD_DAYINFO_RES, caught);
    RunFor(0.5F);
    Shot("hunting_zone_legend_caught");
    HuntingZoneUI::Instance().SetVisible(false);

    MSG::MsgHuntingFieldOneKeyMeetRes meet;
    meet.petInfo = {Met(1, 1), Met(2, 7), Met(3, 17), Met(4, 11), Met(5, 14)};
    // Positions here count from 0 while the pets' own indexes start at 1: the battled pet is index
    // 2 and the caught one index 4.
    meet.petInfo[1]->isBattled = true;
    meet.petInfo[3]->isCatched = true;
    Receive(MSG_HUNTINGFIELD_ONEKEYMEET_RES, meet);
    // The meet arrives before the window opens here, so opening has to draw the pets from the list
    // the manager already holds.
    HuntingZoneCatchUI::ShowUI();
    Settle();
    ShotAtEveryShape("quick_hunt");
}

}  // namespace
}  // namespace wm
