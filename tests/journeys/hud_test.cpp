/*
 * Checks how the HUD shares the screen with windows, pop-ups, name plates and the player. The
 * early tests cover order: the HUD hides for a window, queued windows wait their turn, and one
 * asked for during its own closing opens again. The later ones cover space, repeating the overlap
 * checks on several screen shapes, and the gallery takes pictures of a plain and of an unlocked
 * HUD. Windows are opened straight through their singletons or by GM commands, and the results are
 * read from the node tree.
 */
#include "engine/base/format.h"
#include "engine/gui/sprite.h"
#include "items/rewards/windows/reward_ui.h"
#include "sandbox/features/world.h"
#include "social/head/select_head_image_ui.h"
#include "support/game/hud_clear.h"
#include "support/game/journey.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/hud/main_scene_open_ui_mgr.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {
namespace {

using test::Journey;
using HudJourneyGallery = Journey;

constexpr int kMeadowSceneId = 2;
constexpr std::uint32_t kNurse = 100002;
// Set off from the NPC's own position, so the player stands next to it and both are in view.
constexpr Vec3 kBesideAnNpc{1.6F, 0, -0.4F};

// Compares the NPC objects present with the configured rows of the scene: with 6 rows for scene 2,
// it turns true at 6 objects. Name plates are worth checking only after that, since an NPC still
// to come could be overlapped unnoticed.
bool AreTheTownsfolkHere(int sceneId) {
    const auto& rows = NpcConfigMgr::Instance().config.Values();
    const auto inTheScene = [sceneId](const auto& row) { return row->SceneId == sceneId; };
    return SceneObjectMgr::Instance().GetAllObjects(eSceneNodeType::eGOT_Npc).Count() ==
           rows.FindAll(inTheScene).Count();
}

TEST_F(Journey, Hud_GivesWayToWindows) {
    EnterWorld();
    WaitFor("MainIconUI/BagButton");
    EXPECT_EQ(TextOf("PlayerHeadUI/RoleNameLabel"), kRoleName);

    // Opened directly, without the queue of MainSceneOpenUIMgr that the next tests go through.
    SelectHeadImageUI::Instance().SetVisible(true);
    WaitUntilGone("MainIconUI");
    WaitFor("SelectHeadImageUI");
    Tap("SelectHeadImageUI/ImageButton9");
    Tap("SelectHeadImageUI/YesButton");
    WaitFor("PlayerHeadUI");
    // The chosen button's number is the number in the sprite's name: button 9 gives role9.
    EXPECT_EQ(Get<Sprite>("PlayerHeadUI/HeadSprite")->SpriteName(), "role9");
}

TEST_F(Journey, Hud_PopUpsTakeTurns) {
    EnterWorld();
    WaitFor("MainIconUI");
    // The box is up before the window is asked for, so the queue has something to wait behind.
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, "One at a time.", nullptr, nullptr,
                                          false);
    MainSceneOpenUIMgr::Instance().OpenUI(&SelectHeadImageUI::Instance());
    // Asked for twice on purpose. One press of the No button must be enough to bring the HUD back,
    // with no second copy waiting in the queue.
    MainSceneOpenUIMgr::Instance().OpenUI(&SelectHeadImageUI::Instance());
    WaitForText("One at a time.");
    WaitUntilGone("MainIconUI");
    EXPECT_FALSE(IsShown("SelectHeadImageUI"));

    // Closing the box is what frees the turn. Nothing else asks for the window between here and
    // its appearance.
    MessageBoxUI::Instance().SetVisible(false);
    WaitFor("SelectHeadImageUI");
    Tap("SelectHeadImageUI/NoButton");
    WaitFor("MainIconUI");
    EXPECT_FALSE(IsShown("SelectHeadImageUI"));
}

TEST_F(Journey, Hud_AWindowAskedForWhileClosingComesBack) {
    EnterWorld();
    WaitFor("MainIconUI");
    MainSceneOpenUIMgr::Instance().OpenUI(&SelectHeadImageUI::Instance());
    WaitFor("SelectHeadImageUI");
    Tap("SelectHeadImageUI/NoButton");
    // Makes sure the next request falls within the closing animation. Were the window already
    // closed, the test would pass as a plain reopening and prove nothing about this case.
    ASSERT_TRUE(SelectHeadImageUI::Instance().IsUIAnimating());
    MainSceneOpenUIMgr::Instance().OpenUI(&SelectHeadImageUI::Instance());
    // The window has to go first and then return, so the order of the two waits tells a real
    // reopening from a window that never closed.
    WaitUntilGone("SelectHeadImageUI");
    WaitFor("SelectHeadImageUI");
}

// As the player arrives: in the village at the start, and in the meadow from the east gate. A long-time
// player's fuller HUD is the journey veteran-hud.
TEST_F(Journey, Hud_LeavesTheTownsfolksNamesInTheClearAtTheFirstView) {
    EnterWorld();
    const auto lookAround = [this](int sceneId) {
        // Waits for the scene's NPCs before the first shape, since the checks look at whatever is
        // there at that moment.
        WaitUntil(Format("the townsfolk of scene {0}", sceneId),
                  [sceneId] { return AreTheTownsfolkHere(sceneId); });
        for (const test::ScreenShape& shape : {test::kScreen16x9, test::kScreen20x9, test::kScreen4x3}) {
            SetScreen(shape);
            // Gives the layout time to follow the new shape before it is measured.
            RunFor(0.5F);
            // The helpers return text, and an empty one means that nothing was found. On a failure
            // the text says what was in the way.
            EXPECT_EQ(test::HiddenNamePlate(), "") << shape.name << " in scene " << sceneId;
            EXPECT_EQ(test::OverlappingNamePlates(), "") << shape.name << " in scene " << sceneId;
            EXPECT_EQ(test::OverlappingControls(), "") << shape.name << " in scene " << sceneId;
        }
    };
    lookAround(sandbox::kVillageSceneId);
    Gm(Format("scene {0}", kMeadowSceneId));
    lookAround(kMeadowSceneId);
}

// The level-up, function-notice, reward and message boxes leave the player and whom the player talks to in
// sight.
TEST_F(Journey, Hud_PopUpsLeaveThePlayerInSight) {
    EnterWorld();
    WaitFor("MainIconUI");
    const Vec3 besideTheNurse = Npc(kNurse)->GetPosition() + kBesideAnNpc;
    // Moves the player on the client, beside the nurse, so that one view holds both figures that
    // the pop-ups must not cover.
    PlayerMgr::Instance().GetPlayerObject()->SetPosition(besideTheNurse);
    RunFor(2);
    // Measures and pictures one window on each shape. The node is looked up again each time round,
    // and the screen goes back to 16:9 at the end so that the taps that follow work on the usual
    // layout.
    const auto lookAt = [this](const char* window) {
        WaitFor(window);
        for (const test::ScreenShape& shape : {test::kScreen16x9, test::kScreen20x9, test::kScreen4x3}) {
            SetScreen(shape);
            RunFor(0.5F);
            const Handle<Node> node = Find(window);
            EXPECT_EQ(test::WhatHides(*PlayerMgr::Instance().GetPlayerObject(), node), "")
                << window << " " << shape.name;
            EXPECT_EQ(test::WhatHides(*Npc(kNurse), node), "") << window << " " << shape.name;
            Shot(Format("popup_{0}_{1}", window, shape.name));
        }
        SetScreen(test::kScreen16x9);
    };
    Gm("setlv 5");
    lookAt("PlayerChangeLvUI");
    Tap("PlayerChangeLvUI/BlurButton");
    // Each pop-up must be gone before the next is opened, or the next check would see two of them.
    WaitUntilGone("PlayerChangeLvUI");

    Gm("openfunc 7");
    lookAt("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    WaitUntilGone("FuncOpenUI");

    // One reward each of gold, item and pet, so the box is measured with a mixed row and not with
    // a single entry.
    const RewardList rewards = {MakeRef<RewardItem>(eRewardItemType::eRTT_Gold, 0, 500),
                                MakeRef<RewardItem>(eRewardItemType::eRTT_Item, 100000, 3),
                                MakeRef<RewardItem>(eRewardItemType::eRTT_Pet, 13, 1)};
    RewardUI::Instance().ShowRewardUI(rewards, true);
    lookAt("RewardUI");
    Tap("RewardUI/BlurButton");
    WaitUntilGone("RewardUI");

    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                          "Your pet storage is nearly full. Make some room for new friends.",
                                          nullptr, nullptr, true);
    // The last look, so the box is left open when the test ends.
    lookAt("MessageBoxUI");
}

// The same fixture under a second suite name, which keeps the pictures apart from the journeys.
TEST_F(HudJourneyGallery, Village) {
    EnterWorld();
    WaitFor("MainIconUI");
    Shot("hud_village");

    // Opens a spread of functions one by one, so that the second picture shows the HUD with many
    // more of its buttons.
    for (const int function : {1, 3, 7, 13, 15, 17, 19, 21, 22, 24, 33, 44, 68, 69, 76, 81, 82}) {
        Gm(Format("openfunc {0}", function));
    }
    // Friends and challenges announce themselves, and the HUD waits for that.
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    WaitFor("ShortcutUI/ShortcutButton");
    Tap("ShortcutUI/ShortcutButton");
    // Lets the shortcuts finish opening before the ride button inside them is pressed.
    RunFor(0.5F);
    Tap("ShortcutUI/RideButton");
    ShotAtEveryShape("hud_unlocked");
}

}  // namespace
}  // namespace wm
