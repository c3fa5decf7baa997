#include "engine/base/format.h"
#include "login/login_mgr.h"
#include "protocol/pets/dex.pb.h"
#include "protocol/world/fishing.pb.h"
#include "support/game/hud_clear.h"
#include "support/game/journey.h"
#include "support/game/wire.h"
#include "world/field/fishing/fish_mgr.h"
#include "world/field/grass_hint/grass_hint_ui.h"
#include "world/movement/walk_mgr.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using enum eFishingState;

using test::Journey;

constexpr std::uint32_t kFerryman = 100006;
constexpr Vec3 kNearTheFerryman{-9.8F, 0, -3.2F};
constexpr char kFirstSkill[] = "FightUI/SkillContainer/Skill1";

// A small step, as the joystick makes, so that the walking notices where the player is.
void Nudge() {
    const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject();
    if (player) {
        WalkMgr::Instance().SetPosition(player->GetPosition() + Vec3(0.05F, 0, 0));
    }
}

bool CanWalk() {
    return WalkMgr::Instance().IsCanWalk();
}

bool IsShowing() {
    return FishMgr::Instance().GetShow().HasRod();
}

bool IsIn(eFishingState state) {
    return FishMgr::Instance().GetFishingState() == state;
}

// Each journey stands on the meadow's bank. Inside a test, `this` taps.
#define WM_GO_FISHING()                                                                        \
    EnterWorld();                                                                              \
    Gm("scene 2 -2 -12");                                                                      \
    WaitUntilGone("LoadingUI");                                                                \
    WaitUntil("the bank", [] {                                                                 \
        Nudge();                                                                               \
        return FishMgr::Instance().GetFishAreaCfgId() != 0;                                    \
    });                                                                                        \
    const auto cast = [this] {                                                                 \
        WaitFor("FishContainer/FishingButton");                                                \
        Tap("FishContainer/FishingButton");                                                    \
        WaitUntil("the cast", [] { return IsIn(eFS_Start); });                                 \
    };                                                                                         \
    const auto pull = [this] {                                                                 \
        const int pulls = Server().Wire().Count(MSG_SCENE_FISH_ACTION_RES);                    \
        Tap("FishContainer/FishHookButton");                                                   \
        WaitUntil("the catch", [&] {                                                           \
            return Server().Wire().Count(MSG_SCENE_FISH_ACTION_RES) > pulls && IsIn(eFS_None); \
        });                                                                                    \
    }

TEST_F(Journey, Fishing) {
    WM_GO_FISHING();
    WaitFor("GrassHintUI/RodContainer");
    Shot("bank");
    Tap("GrassHintUI/BlueButton");
    Shot("rods");
    Tap("GrassHintUI/RodButton2");
    EXPECT_EQ(GrassHintUI::Instance().GetChosenRod(), 3);
    Shot("super_rod");

    cast();
    EXPECT_FALSE(CanWalk());
    Shot("cast");
    pull();
    WaitForText("Only weeds on the hook.");
    Shot("nothing");
    WaitUntil("the end of the show", [] { return CanWalk(); });
    TapAt({0, -380});

    cast();
    WaitUntil("the bite", [] { return IsIn(eFS_Hook); });
    Shot("bite");
    pull();
    EXPECT_FALSE(Server().Wire().Last<MSG::MsgSceneFishActionRes>(MSG_SCENE_FISH_ACTION_RES)->isNoThing);
    // What was landed is shown; the reply alone would leave the pull silent.
    WaitFor("RewardFlyUI");
    EXPECT_TRUE(Shows("Lantern Seed"));
    Shot("landed");
    WaitUntil("the end of the show", [] { return CanWalk(); });

    cast();
    WaitUntil("the bite", [] { return IsIn(eFS_Hook); });
    pull();
    WaitUntil("the fight", [] { return StageMgr::Instance().IsInGameStage(eGameStage::eGS_Fight); });
    Shot("fight");
    // The catch writes to the dex while the player is away; the hint shows again what lives here from the
    // first step after the fight.
    WaitFor(kFirstSkill);
    while (!IsShown("FightCatchPetUI")) {
        if (IsShown(kFirstSkill)) {
            Tap("FightUI/BallButton");
        }
        WaitForText("Lantern Seed");
        TapText("Lantern Seed");
        WaitUntilGone("FightUI/MiddleRightContainer");
        WaitUntil("the end of the round", [this] {
            return IsShown("FightUI/ItemContainer") || IsShown(kFirstSkill) || IsShown("FightCatchPetUI");
        });
    }
    Tap("FightCatchPetUI/NextButton");
    LeaveBattle();
    WaitUntil("the hint", [] {
        Nudge();
        return GrassHintUI::Instance().IsVisible();
    });
    WaitFor("GrassHintUI/RodContainer");
    Shot("bank_after_the_fight");
}

// Only steps tell where the player stands: arriving on the bank by a teleport, the first step finds it, once.
TEST_F(Journey, Fishing_TheBankIsFoundByTheFirstStep) {
    EnterWorld();
    Tracked lifetime;
    int enters = 0;
    FishMgr::Instance().OnEnterFishAreaAction.Add(&lifetime, [&enters] { ++enters; });
    Gm("scene 2 -2 -12");
    WaitUntilGone("LoadingUI");
    Settle();
    EXPECT_EQ(enters, 0);
    EXPECT_EQ(FishMgr::Instance().GetFishAreaCfgId(), 0U);
    Nudge();
    Nudge();
    EXPECT_EQ(enters, 1);
    WaitFor("FishContainer/FishingButton");
    FishMgr::Instance().OnEnterFishAreaAction.RemoveAll(&lifetime);
}

// A dex sync forgets the area shown, so at the same spot the hint hides, and the next step brings it back
// with the new marks; each list springs back to its start.
TEST_F(Journey, Fishing_TheHintWaitsForAStepAfterTheDex) {
    WM_GO_FISHING();
    WaitFor("GrassHintUI/RodContainer");
    const Vec3 listAt = Find("GrassHintUI/NewScrollView")->LocalPosition();
    EXPECT_EQ(listAt, Vec3(0, -38, 0));
    GrassHintUI::Instance().RefreshByPlayerPostion();
    test::Deliver(MSG_PETDEX_SYNC, MSG::MsgPetDexSync{});
    GrassHintUI::Instance().RefreshByPlayerPostion();
    Settle();
    EXPECT_FALSE(GrassHintUI::Instance().IsVisible());
    EXPECT_FALSE(GrassHintUI::Instance().IsInPetArea());
    Nudge();
    WaitFor("GrassHintUI/RodContainer");
    Settle();
    EXPECT_EQ(Find("GrassHintUI/NewScrollView")->LocalPosition(), listAt);
    (void)cast;
    (void)pull;
}

// The end of one show must not end the cast that follows it, and a dropped connection ends any show.
TEST_F(Journey, Fishing_ACastRightAfterAPullKeepsItsShowUntilTheConnectionDrops) {
    WM_GO_FISHING();
    cast();
    WaitUntil("the bite", [] { return IsIn(eFS_Hook); });
    pull();
    // At once, before the show of the pull has ended; the HUD may be covered by what was caught.
    FishMgr::Instance().FishReq();
    WaitUntil("the cast", [] { return IsIn(eFS_Start); });
    RunFor(2);
    EXPECT_FALSE(CanWalk());
    EXPECT_TRUE(IsShowing());

    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_TRUE(CanWalk());
    EXPECT_FALSE(IsShowing());
    EXPECT_EQ(FishMgr::Instance().GetFishingState(), eFS_None);
}

// The village pond, where the ferryman stands: on its shore nearest him the Fish button, not Talk, and the
// rods of both strips clear of the rest of the HUD at every shape of the screen.
TEST_F(Journey, Fishing_AtTheFerryPond) {
    EnterWorld();
    WaitUntil("the ferryman",
              [] { return SceneObjectMgr::Instance().GetNpcObjectByCfgId(kFerryman) != nullptr; });
    // The end of the fishing shore nearest to him.
    PlayerMgr::Instance().GetPlayerObject()->SetPosition(kNearTheFerryman);
    WalkMgr::Instance().SetPosition(kNearTheFerryman, true);
    WaitUntil("the shore", [] {
        Nudge();
        return FishMgr::Instance().GetFishAreaCfgId() != 0;
    });
    WaitFor("FishContainer/FishingButton");
    EXPECT_FALSE(IsShown("MainIconUI/NpcTalkButton"));
    WaitFor("FishingButton/RodItemContainer/HintLabel");
    WaitFor("GrassHintUI/RodContainer");
    Tap("GrassHintUI/BlueButton");
    WaitFor("GrassHintUI/RodButton2");
    for (const test::ScreenShape& shape : {test::kScreen16x9, test::kScreen20x9, test::kScreen4x3}) {
        SetScreen(shape);
        RunFor(0.5F);
        EXPECT_EQ(test::OverlappingControls(), "") << shape.name;
        EXPECT_EQ(test::WhatLiesOver(Find("MainIconUI/FishContainer")), "") << shape.name;
        Shot(Format("ferry_pond_{0}", shape.name));
    }
    SetScreen(test::kScreen16x9);
    Tap("FishContainer/FishingButton");
    WaitUntil("the cast", [] { return IsIn(eFS_Start); });
    Shot("ferry_pond_cast");
}

}  // namespace
}  // namespace wm
