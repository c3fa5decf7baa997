/*
 * Plays the hunting ground from end to end: by the hunter or the challenge menu, through the
 * legend's fight and out again, and by the quick hunt, which meets its pets in a window. The steps
 * tap and wait on the screen as a player would, while HuntingZoneMgr, StageMgr and WalkMgr are
 * asked for the state behind it. Each test carries its state forward, so a step relies on the
 * window, scene or fight that the one before it has waited for. The Gm commands stand in for
 * progress and for won fights.
 */
#include "activities/hunting/hunting_zone_catch_ui.h"
#include "activities/hunting/hunting_zone_mgr.h"
#include "activities/hunting/hunting_zone_ui.h"
#include "engine/gui/ui_root.h"
#include "engine/render/camera.h"
#include "login/login_mgr.h"
#include "protocol/world/hunting_field.pb.h"
#include "sandbox/features/inventory.h"
#include "support/game/journey.h"
#include "world/movement/walk_mgr.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using test::Journey;

constexpr int kHuntingScene = 210;

bool IsInside() {
    return HuntingZoneMgr::Instance().IsInHuntingZone();
}

bool IsFighting() {
    return StageMgr::Instance().IsInGameStage(eGameStage::eGS_Fight);
}

// Also needs the scene switch to be over, so a wait built on it does not end while a scene is
// still being exchanged.
bool IsInWorld() {
    return StageMgr::Instance().IsMainSceneAndNoInSwitching();
}

// The scene id alone is not enough: it is combined with IsInWorld, so a fight or a running switch
// does not pass as having arrived.
bool IsInScene(int sceneId) {
    return WalkMgr::Instance().IsInSceneId(sceneId) && IsInWorld();
}

constexpr std::uint32_t kHunter = 100009;
constexpr std::uint32_t kLanternSeed = 100000;

// The hunter in the village opens the way in.
#define WM_ENTER_THE_HUNTING_GROUND()                                                       \
    EnterWorld();                                                                           \
    TapNpc(kHunter);                                                                        \
    WaitForText("The hunting ground opens at dawn.");                                       \
    TapAt({0, -380});                                                                       \
    WaitFor("NpcTalkUI/ButtonContainer/Button9");                                           \
    Shot("hunter");                                                                         \
    Tap("NpcTalkUI/ButtonContainer/Button9");                                               \
    WaitFor("HuntingZoneUI/EnterButton");                                                   \
    Shot("entry");                                                                          \
    Tap("HuntingZoneUI/EnterButton");                                                       \
    WaitUntil("the hunting ground", [] { return IsInside() && IsInScene(kHuntingScene); }); \
    WaitUntilGone("LoadingUI")

// The challenge menu opens the hunting ground as the hunter does: with the day's hours and pets filled in.
TEST_F(Journey, HuntingZone_FromTheChallengeMenu) {
    EnterWorld();
    ReachLevel(26);
    Gm("openfunc 16");
    WaitFor("FuncOpenUI");
    // The window that announces the opened feature is closed and waited out first, so the next tap
    // goes to the main screen's button.
    Tap("FuncOpenUI/BgContainer/BlurButton");
    WaitUntilGone("FuncOpenUI");
    WaitFor("MainIconUI/RightBottomContainer/RightPanel/Container/FightButton");
    Tap("MainIconUI/RightBottomContainer/RightPanel/Container/FightButton");
    WaitFor("ChallengeEnterUI/NewScrollView/16");
    Tap("ChallengeEnterUI/NewScrollView/16");
    WaitFor("HuntingZoneUI/EnterButton");
    Settle();
    Shot("entry_from_the_menu");
    // Only emptiness is checked, here and for the next label, which keeps the test independent of
    // the hours and pets in the configuration.
    EXPECT_FALSE(TextOf("RightContainer/HuntingInfoWidget/Info1Widget/OpenTimeWidget/NumberLabel").empty());
    EXPECT_FALSE(
        TextOf("RightContainer/HuntingInfoWidget/Info1Widget/HuntingTimeWidget/NumberLabel").empty());
}

TEST_F(Journey, HuntingZone) {
    WM_ENTER_THE_HUNTING_GROUND();
    WaitFor("HuntingZoneSceneUI/LendaryButton");
    // Read before the legend is tapped, so both of the two chances are still there.
    EXPECT_EQ(TextOf("HuntingZoneSceneUI/LeftTimeContainer/NumberLabel"), "2/2");
    EXPECT_EQ(TextOf("MiniMapUI/_Content/TitleWidget/SceneNameLabel"), "Hunting Ground")
        << "not the village's name";
    Shot("inside");

    Tap("HuntingZoneSceneUI/LendaryButton");
    WaitUntil("the legend", [] { return IsFighting(); });
    WaitForText("Flee");
    Shot("legend");
    Gm("endfight 5");
    WaitUntil("the way back", [this] {
        // The condition also does the tapping. After closing a tip it reports false, so the scene
        // is judged only on a later call, when no tip was left to close.
        if (TapAwayTip()) {
            return false;
        }
        if (Shows("Continue")) {
            TapText("Continue");
        }
        return IsInScene(kHuntingScene);
    });
    WaitUntilGone("LoadingUI");
    WaitFor("HuntingZoneSceneUI/ExitButton");
    Shot("legend_caught");

    Tap("HuntingZoneSceneUI/ExitButton");
    WaitForText("Leave the hunting ground?");
    TapText("OK");
    WaitForText("You leave the hunting ground.");
    // The exit's texts hold the player still. The two taps below move through them, and only then
    // does the wait for walking succeed.
    EXPECT_FALSE(WalkMgr::Instance().IsCanWalk());
    Shot("leaving");
    TapAt({0, -380});
    TapAt({0, -380});
    WaitUntil("walking", [] { return WalkMgr::Instance().IsCanWalk(); });
    EXPECT_FALSE(IsInside());

    // The entry window comes back, and goes on showing the day's legend, now marked as caught.
    WaitFor("HuntingZoneUI/EnterButton");
    EXPECT_TRUE(IsShown("HuntingZoneUI/LeftContainer/LendaryWidget/CatchSprite"));
    Shot("entry_after_the_catch");
}

TEST_F(Journey, HuntingZone_OneKey) {
    EnterWorld();
    Gm("openfunc 71");
    // Opened directly, without the hunter, so the player stays in the ordinary world. That is why
    // the way back from the fight below checks IsInWorld and not the hunting scene.
    HuntingZoneUI::ShowUI();
    WaitFor("HuntingZoneUI/OneKeyButton");
    Tap("HuntingZoneUI/OneKeyButton");
    WaitFor("HuntingZoneCatchUI/BlueButton");
    Shot("quick_hunt");

    Tap("HuntingZoneCatchUI/BlueButton");
    // The quick hunt fills the manager's list with five pets, and the fight and the catch below
    // both work on these same five.
    WaitUntil("five pets", [] { return HuntingZoneMgr::Instance().GetPetInfoList().Count() == 5; });
    RunFor(2);
    Shot("met");

    Tap("HuntingZoneCatchUI/PetButton1");
    WaitUntil("the fight", [] { return IsFighting(); });
    WaitForText("Flee");
    Gm("endfight 1");
    WaitUntil("the way back", [this] {
        if (TapAwayTip()) {
            return false;
        }
        if (Shows("Continue")) {
            TapText("Continue");
        }
        // Being back in the world is not enough, as the next steps tap a button in the catch
        // window, which must be showing again.
        return IsInWorld() && HuntingZoneCatchUI::Instance().IsVisible();
    });
    WaitFor("HuntingZoneCatchUI/YellowButton");
    Tap("HuntingZoneCatchUI/YellowButton");
    // The day's remaining count and the marks on the pets are separate state, so each gets its own
    // wait.
    WaitUntil("the catch", [] { return HuntingZoneCatchUI::LeftToday() == 0; });
    WaitUntil("the caught pets", [] {
        return HuntingZoneMgr::Instance()
                   .GetPetInfoList()
                   .FindAll([](const auto& pet) { return pet->isCatched; })
                   .Count() == 4;
    });
    // The met pets come up again, marked caught: that is the catch's result.
    RunFor(2);
    EXPECT_TRUE(IsShown("HuntingZoneCatchUI/PetButton2/CatchSprite"));
    Shot("caught");

    // The market sells lantern seeds.
    Tap("HuntingZoneCatchUI/Widget1/AddButton");
    WaitFor("BuyItemUI");
    EXPECT_TRUE(Shows("Lantern Seed"));
    Tap("BuyItemUI/BgContainer/CloseButton");
    WaitUntilGone("BuyItemUI");

    // The warning below names exactly 10 seeds, so the amount taken here and that text have to
    // change together.
    Server().WithSession([](sandbox::Session& session) { sandbox::TakeItem(session, kLanternSeed, 10); });
    HuntingZoneCatchUI::Instance().SetVisible(false);
    // The caught pets' share pages come up once the HUD is back, and go again.
    Settle();
    HuntingZoneUI::ShowUI();
    WaitFor("HuntingZoneUI/EnterButton");
    Tap("HuntingZoneUI/EnterButton");
    WaitForText("You have only 10 seeds with you. Enter anyway?");
    Shot("few_seeds");
    TapText("OK");
    WaitUntil("the hunting ground", [] { return IsInside() && IsInScene(kHuntingScene); });
}

// Only the syncs and the exit reply move the stay; a dropped connection leaves it as the server last said.
TEST_F(Journey, HuntingZone_ADisconnectKeepsTheStay) {
    WM_ENTER_THE_HUNTING_GROUND();
    // Taken before the disconnect, so the comparison holds whatever number the server has given.
    const std::uint32_t met = HuntingZoneMgr::Instance().GetMeetPetCnt();
    // The handler is called directly and the connection itself is left alone, so its effect can be
    // checked at once without a wait.
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_TRUE(IsInside());
    EXPECT_EQ(HuntingZoneMgr::Instance().GetMeetPetCnt(), met);
    // The farewell texts belong to a real exit, so a disconnect must not start them.
    EXPECT_FALSE(HuntingZoneMgr::Instance().GetLeaveAction().IsShowingTip());
}

}  // namespace
}  // namespace wm
