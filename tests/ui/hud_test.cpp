/*
 * Drives the HUD from both ends: function states, pets and nearby objects come in through synced
 * messages and manager actions raised by hand, taps go to nodes by path, and the outcome is read
 * back from visibility, positions and texts. Tests that need a function open sync it before they
 * show MainIconUI. The two fold helpers work as a pair: the first sets red points between the two
 * folds, the second checks what is left on screen. The gallery tests at the end bring a screen
 * into one state and take its picture.
 */
#include <functional>
#include <initializer_list>

#include "engine/gui/controls/button.h"
#include "pets/info/pet_new_ui.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "social/head/select_head_image_ui.h"
#include "support/game/functions.h"
#include "support/game/window_test.h"
#include "ui/hud/context/main_item_button_mgr.h"
#include "ui/hud/icons/main_icon_item.h"
#include "ui/hud/icons/main_icon_ui.h"
#include "ui/redpoint_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/objects/scene_object.h"

namespace wm {
namespace {

using enum eFunctionTokenType;
using test::SyncFunctions;

class HudTest : public test::WindowTest {
protected:
    /// Folds the top row, runs `mark`, then folds the bottom row.
    void FoldBothRowsMarkingBetween(const std::function<void()>& mark) {
        // The marks come after the top fold is tapped and before the bottom one, so one call
        // covers both orders: a red point that reaches a row already told to fold, and a fold over
        // a point already set.
        Tap("TopContainer/HideShowButton");
        mark();
        Tap("MainItemBtnContainer/HideShowButton");
        RunFor(0.5F);
    }

    /// The icons are folded away, and both folding buttons pass on their red points.
    void ExpectFoldedRowsMarked(std::initializer_list<const char*> icons) {
        for (const char* icon : icons) {
            EXPECT_FALSE(IsShown(icon)) << icon;
        }
        EXPECT_TRUE(IsShown("TopContainer/HideShowButton/RedSprite"));
        EXPECT_TRUE(IsShown("MainItemBtnContainer/HideShowButton/RedSprite"));
    }

    // Owner passed along with the handler in Add. GoogleTest builds a fresh fixture for each test,
    // so no two tests share it.
    Tracked listener;
};

TEST_F(HudTest, OnlyNewsOfOpenFunctionsIsAnnounced) {
    FunctionTokenMgr& functions = FunctionTokenMgr::Instance();
    std::vector<eFunctionTokenType> announced;
    functions.OnSystemFuncOpenAction.Add(&listener,
                                         [&](eFunctionTokenType opened) { announced.push_back(opened); });
    // Without the flag, a sync opens functions silently. The flagged one below announces Friend
    // (1) and FightNpc (5) in message order, but not PvpLeague, which falls from 1 to 0.
    SyncFunctions({{eFTT_BagUI, 1}, {eFTT_PvpLeague, 1}});
    SyncFunctions({{eFTT_Friend, 1}, {eFTT_PvpLeague, 0}, {eFTT_FightNpc, 5}}, true);
    EXPECT_EQ(announced, (std::vector{eFTT_Friend, eFTT_FightNpc}));
    // BagUI is absent from the second sync and stays open: a sync changes only the functions that
    // it names.
    EXPECT_TRUE(FunctionTokenTool::CheckFuncIsOpen(eFTT_BagUI));
    EXPECT_FALSE(FunctionTokenTool::CheckFuncIsOpen(eFTT_PvpLeague));
    RunFor(0.5F);
    EXPECT_TRUE(Shows("Opens at level 22: League."));

    // Stands in for a lost connection: the synced states are dropped, so even BagUI, open until
    // here, reads as closed.
    functions.OnDisConnecAction();
    EXPECT_FALSE(functions.IsOpenSysFunc(eFTT_BagUI));
}

TEST_F(HudTest, IconsCloseUpAndFoldedRowsPassOnTheirRedPoints) {
    // Only these two are synced as open, so the positions below show whether the icons left out
    // still take up room.
    SyncFunctions({{eFTT_Activity, 1}, {eFTT_BagUI, 1}});
    MainIconUI& icons = Show<MainIconUI>();
    EXPECT_EQ(Find("MainIconUI/ActivityButton")->LocalPosition().x, 195);
    EXPECT_EQ(Find("MainIconUI/BagButton")->LocalPosition().x, 100);

    FoldBothRowsMarkingBetween([&] {
        // One point is set on the icon item itself, the other through RedpointMgr, so the way from
        // the manager to the folding button is covered too.
        icons.GetTopIconItem(eMainTopIconItemType::eMTIIT_Activity)->SetRedPoint(true);
        RedpointMgr::Instance().SetValue(eRedpointType::Bag, true);
    });
    ExpectFoldedRowsMarked({"MainIconUI/ActivityButton", "MainIconUI/BagButton"});
}

// A folded row's button counts every icon's red point, shown or not.
TEST_F(HudTest, FoldedRowsPassOnTheRedPointsOfHiddenIcons) {
    MainIconUI& icons = Show<MainIconUI>();
    FoldBothRowsMarkingBetween([&] {
        icons.GetTopIconItem(eMainTopIconItemType::eMTIIT_LuckWheel)->SetRedPoint(true);
        icons.GetBottomIconItem(eMainBottomIconItemType::eMBIIT_Friend)->SetRedPoint(true);
    });
    ExpectFoldedRowsMarked({"MainIconUI/LuckWheelButton", "MainIconUI/FriendButton"});
}

// The outfits have their bottom icon; the store's top icon is never shown.
TEST_F(HudTest, TheOutfitStoreHasNoIcon) {
    SyncFunctions({{eFTT_Stylish, 1}});
    Show<MainIconUI>();
    // Two nodes are called StylishButton; only the container in the path tells them apart.
    EXPECT_TRUE(IsShown("BottomPanel/Container/StylishButton"));
    EXPECT_FALSE(IsShown("TopContainer/DownContainer/Container/StylishButton"));
}

TEST_F(HudTest, TheCornerFollowsWhatIsNearest) {
    Show<MainIconUI>();
    const auto npc = MakeRef<SceneObject>(1, eSceneNodeType::eGOT_Npc);
    const auto plot = MakeRef<SceneObject>(2, eSceneNodeType::eGOT_BerrySoftSoil);
    WalkMgr::Instance().OnNearSceneObjectAction(npc);
    EXPECT_TRUE(IsShown("MainIconUI/NpcTalkButton"));
    EXPECT_FALSE(IsShown("MainIconUI/ConsortiaButton"));

    // The plot comes near before the NPC is left, so the two overlap. Leaving the older one must
    // not empty the corner, which now belongs to the plot.
    WalkMgr::Instance().OnNearSceneObjectAction(plot);
    WalkMgr::Instance().OnLeaveSceneObjectAction(npc);
    EXPECT_TRUE(IsShown("MainIconUI/PlantButton"));
    EXPECT_FALSE(IsShown("MainIconUI/NpcTalkButton"));

    // With nothing near, the corner goes back to ConsortiaButton. No pet team was received in this
    // test, so the tap ends in the text about a first pet.
    WalkMgr::Instance().OnLeaveSceneObjectAction(plot);
    Tap("MainIconUI/ConsortiaButton");
    RunFor(3);
    EXPECT_TRUE(Shows("your first pet"));
}

// This client's script library has none of these windows, and the player with a pet is told nothing.
TEST_F(HudTest, IconsOfWindowsTheLibraryLacksOpenNothing) {
    // A team of one pet, so that the taps below do not end in the first-pet text as in the corner
    // test.
    const auto member = MakeRef<MSG::MsgTeamPetInfo>();
    member->posIndex = 1;
    member->petInfo = MakeRef<MSG::MsgPetInfo>();
    member->petInfo->petObjId = 7;
    member->petInfo->petCfgId = 16;
    MSG::MsgTeamPetSync team;
    team.teamPetInfos.push_back(member);
    Receive(MSG_PET_TEAM_INFO_SYNC, team);
    SyncFunctions({{eFTT_Team, 1},
                   {eFTT_Stylish, 1},
                   {eFTT_Consortia, 1},
                   {eFTT_Strength, 1},
                   {eFTT_WarToken, 1},
                   {eFTT_AtyGiftBag, 1}});
    Show<MainIconUI>();
    for (const char* icon : {"TeamButton", "StylishButton", "ConsortiaButton", "StrengthenButton",
                             "WarTokenButton", "AtyGiftBagButton"}) {
        Tap(Format("MainIconUI/{0}", icon));
        RunFor(0.5F);
        EXPECT_FALSE(Shows("not open")) << icon;
    }
}

// Unlike the icons of the two containers, it does not ask for a pet first.
TEST_F(HudTest, TheLoneComputerIconOpensThePetsWithoutATeam) {
    const Handle<Node> icon = Node::Create("ComputerIcon");
    Node::Create("RedSprite", icon);
    icon->Add<Button>();
    // The item takes a finished node, so the sprite and the button are added first. The test sets
    // no onClick of its own: the call below relies on the item having hooked it.
    const MainIconItem item(icon, eMainIconItemType::eMITT_Computer);
    icon->Get<Button>()->onClick();
    Settle();
    EXPECT_TRUE(PetNewUI::Instance().IsVisible());
}

using HudGallery = HudTest;

TEST_F(HudGallery, Fishing) {
    Show<MainIconUI>().GetMainItemBtnMgr()->OnEnterFishAreaAction();
    Shot("hud_fishing");
}

TEST_F(HudGallery, HeadPictures) {
    Show<SelectHeadImageUI>();
    Tap("SelectHeadImageUI/ImageButton5");
    // The second pick must take the mark off the first, so the picture shows a single choice.
    Tap("SelectHeadImageUI/ImageButton9");
    EXPECT_FALSE(IsShown("SelectHeadImageUI/ImageButton5/MarkSprite"));
    Shot("hud_head_pictures");
}

}  // namespace
}  // namespace wm
