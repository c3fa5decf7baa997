#include "engine/gui/sprite.h"
#include "social/head/select_head_image_ui.h"
#include "support/game/journey.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/hud/main_scene_open_ui_mgr.h"

namespace wm {
namespace {

using test::Journey;
using HudJourneyGallery = Journey;

TEST_F(Journey, Hud_GivesWayToWindows) {
    EnterWorld();
    WaitFor("MainIconUI/BagButton");
    EXPECT_EQ(TextOf("PlayerHeadUI/RoleNameLabel"), kRoleName);

    SelectHeadImageUI::Instance().SetVisible(true);
    WaitUntilGone("MainIconUI");
    WaitFor("SelectHeadImageUI");
    Tap("SelectHeadImageUI/ImageButton9");
    Tap("SelectHeadImageUI/YesButton");
    WaitFor("PlayerHeadUI");
    EXPECT_EQ(Get<Sprite>("PlayerHeadUI/HeadSprite")->SpriteName(), "role9");
}

TEST_F(Journey, Hud_PopUpsTakeTurns) {
    EnterWorld();
    WaitFor("MainIconUI");
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, "One at a time.", nullptr, nullptr,
                                          false);
    MainSceneOpenUIMgr::Instance().OpenUI(&SelectHeadImageUI::Instance());
    MainSceneOpenUIMgr::Instance().OpenUI(&SelectHeadImageUI::Instance());
    WaitForText("One at a time.");
    WaitUntilGone("MainIconUI");
    EXPECT_FALSE(IsShown("SelectHeadImageUI"));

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
    ASSERT_TRUE(SelectHeadImageUI::Instance().IsUIAnimating());
    MainSceneOpenUIMgr::Instance().OpenUI(&SelectHeadImageUI::Instance());
    WaitUntilGone("SelectHeadImageUI");
    WaitFor("SelectHeadImageUI");
}

TEST_F(HudJourneyGallery, Village) {
    EnterWorld();
    WaitFor("MainIconUI");
    Shot("hud_village");

    for (const int function : {1, 3, 7, 13, 15, 17, 19, 21, 22, 24, 33, 44, 68, 69, 76, 81, 82}) {
        Gm(Format("openfunc {0}", function));
    }
    // Friends and challenges announce themselves, and the HUD waits for that.
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    WaitFor("ShortcutUI/ShortcutButton");
    Tap("ShortcutUI/ShortcutButton");
    RunFor(0.5F);
    Tap("ShortcutUI/RideButton");
    ShotAtEveryShape("hud_unlocked");
}

}  // namespace
}  // namespace wm
