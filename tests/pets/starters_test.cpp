/*
 * Checks the choice of a first pet: the overlay with its three buttons, the detail window, the
 * single page, and the manager that waits for the stage's scene before it shows the overlay. The
 * windows are filled by species id, and an id without a config logs one error and leaves the shown
 * texts alone. Stage switches are reported to StageMgr directly, so the wait can be started and
 * ended without loading a stage. Starters and StartersGallery are the same fixture under two suite
 * names.
 */
#include "engine/gui/sprite.h"
#include "engine/gui/ui_root.h"
#include "pets/acquisition/select_pet_main_ui.h"
#include "pets/acquisition/select_pet_mgr.h"
#include "pets/acquisition/select_pet_new_ui.h"
#include "pets/acquisition/select_pet_ui.h"
#include "protocol/pets/pet_collection.pb.h"
#include "support/game/window_test.h"
#include "support/log_check.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

// These species pick the colour themes: 1 is green, 4 and 5 are red, and 7 is blue.
constexpr int kMossmuff = 1;
constexpr int kCindlamb = 4;
constexpr int kKilnram = 5;
constexpr int kBrookle = 7;

/// A detail panel leaves a band of the scene above and below it, and never meets the screen's edge.
constexpr float kEdgeMargin = 60;

using Starters = test::WindowTest;
using StartersGallery = Starters;

TEST_F(Starters, AThemeShowsItsOwnChildrenAndHidesTheOtherThemesOnly) {
    const Handle<Node> node = Node::Create("Themed");
    for (const char* name : {"GreenSprite", "RedSprite", "BlueLine", "Title"}) {
        Node::Create(name, node)->SetActive(false);
    }
    // One node goes through all the cases, so each has to undo the one before: Brookle must turn
    // RedSprite off as well as BlueLine on. Species 99 has no theme of its own and gets the blue
    // one. Title belongs to no theme and stays inactive.
    const struct {
        int species;
        List<bool> shown;
    } cases[] = {{kCindlamb, {false, true, false, false}},
                 {kBrookle, {false, false, true, false}},
                 {99, {false, false, true, false}},
                 {kMossmuff, {true, false, false, false}}};
    for (const auto& [species, shown] : cases) {
        SelectPetNewUI::SetColorByPetTheme(node, species);
        for (int i = 0; i < shown.Count(); ++i) {
            EXPECT_EQ(node->Child(i)->ActiveSelf(), shown[i]) << species << " " << node->Child(i)->Name();
        }
    }
}

TEST_F(Starters, TheDetailShowsTheSecondTypeFirstAndTheLineFromLevelOne) {
    SelectPetNewUI& window = SelectPetNewUI::Instance();
    window.ShowByPetCfgId(kKilnram);
    Settle();
    EXPECT_EQ(TextOf("WhiteSprite/PetNameLabel"), "Kilnram");
    EXPECT_EQ(Get<Sprite>("RightContainer/AttrSprite1")->SpriteName(), "PetAttr5") << "the second of 10;5";
    EXPECT_EQ(Get<Sprite>("RightContainer/AttrSprite2")->SpriteName(), "PetAttr10");
    EXPECT_EQ(TextOf("ModelContainer/LevelLabel1"), "Lv.1");
    // The form line begins at level 1 even though the window was opened for Kilnram, whose own
    // stage is the one at level 16.
    EXPECT_EQ(TextOf("ModelContainer/LevelLabel2"), "Lv.16");
    EXPECT_EQ(TextOf("ModelContainer/NameLabel3"), "") << "a line of two forms";
    EXPECT_TRUE(IsShown("ArrowContainer/RedSprite/Arrow2")) << "the arrows are the layout's, in the theme";

    window.ShowByPetCfgId(kBrookle);
    Settle();
    // Brookle has a single type, so the second sprite left from Kilnram has to be hidden.
    EXPECT_FALSE(IsShown("RightContainer/AttrSprite2"));
    EXPECT_EQ(TextOf("AttrValueSprite/Life/Value"), "56");

    window.ShowByPetCfgId(12345);
    Settle();
    // Counts the logged errors that contain the text and accepts them; an error that no test
    // expects would fail it.
    EXPECT_EQ(test::ExpectError("12345"), 1);
    EXPECT_TRUE(window.IsVisible());
    EXPECT_EQ(TextOf("WhiteSprite/PetNameLabel"), "Brookle") << "left as it was, but cleared of its models";
}

// The set-up waits for the stage's scene however long it takes, says once that it is late, and another stage
// ends the wait.
TEST_F(Starters, TheSetUpWaitsForASlowStageAndEndsWithTheStage) {
    // The first argument is the stage entered and the second the one left. The first call starts
    // the wait and the second ends it, so running past the overdue time must log nothing.
    StageMgr& stages = StageMgr::Instance();
    stages.OnSwitchGameStageSuccessAction(eGameStage::eGS_SelectPet, eGameStage::eGS_Main);
    stages.OnSwitchGameStageSuccessAction(eGameStage::eGS_Fight, eGameStage::eGS_SelectPet);
    // An error now, which nothing expects, would fail the test.
    RunFor(SelectPetMgr::kFindBallPosOverdue + 1);

    // Entering twice must not start two waits. Running for twice the overdue time also shows that
    // the report is made once and not repeated.
    stages.OnSwitchGameStageSuccessAction(eGameStage::eGS_SelectPet, eGameStage::eGS_Main);
    stages.OnSwitchGameStageSuccessAction(eGameStage::eGS_SelectPet, eGameStage::eGS_Main);
    RunFor(2 * SelectPetMgr::kFindBallPosOverdue);
    EXPECT_EQ(test::ExpectError("BallPos"), 1) << "one set-up at a time, and one report";
    EXPECT_FALSE(SelectPetMainUI::Instance().IsVisible());

    // The node appears only after the wait was reported as late. Its three anchors are all added
    // before Settle runs a frame, so the set-up finds them complete.
    const Handle<Node> ballPos = Node::Create("BallPos");
    for (const char* anchor : {"Left", "Center", "Right"}) {
        Node::Create(anchor, ballPos);
    }
    Settle();
    EXPECT_TRUE(SelectPetMainUI::Instance().IsVisible()) << "a late scene still gets its choice";
}

TEST_F(Starters, TheSinglePageKeepsWhatItShowedWhenASpeciesIsMissing) {
    SelectPetUI& page = SelectPetUI::Instance();
    page.ShowByPetCfgId(kBrookle);
    Settle();
    EXPECT_EQ(TextOf("PetDescContainer/TitleLabel"), "Brookle");
    EXPECT_EQ(TextOf("HeightSprite/ContentLabel"), "0.8m");
    EXPECT_EQ(TextOf("WeightSprite/ContentLabel"), "6.0kg");
    page.ShowByPetCfgId(12345);
    EXPECT_EQ(test::ExpectError("12345"), 1);
    EXPECT_EQ(TextOf("PetDescContainer/TitleLabel"), "Brookle");
    Tap("SelectPetUI/ConfirmButton");
    Settle();
    EXPECT_FALSE(page.IsVisible());
}

TEST_F(Starters, AChoiceReplyOutsideTheStageReloadsNothing) {
    MSG::MsgPetTeamSelectStartPetRes reply;
    reply.petCfgId = kBrookle;
    Receive(MSG_PET_TEAM_SELECT_START_PET_RES, reply);
    // Gives a switch that starts with a delay the time to show itself; the stage is not the choice
    // of a pet here, so none may begin.
    RunFor(1);
    EXPECT_FALSE(StageMgr::Instance().IsInSwitchStage());
}

TEST_F(StartersGallery, Overlay) {
    Show<SelectPetMainUI>();
    ShotAtEveryShape("starter_overlay");
}

TEST_F(StartersGallery, Detail) {
    // The choice overlay stays below the detail and shows through its shade.
    Show<SelectPetMainUI>();
    SelectPetNewUI::Instance().ShowByPetCfgId(kCindlamb);
    Settle();
    RunFor(1);
    const Rect confirm = Get<Widget>("SelectPetNewUI/LeftContainer/ConfirmButton")->WorldRect();
    for (const char* name : {"GrassButton", "FireButton", "WaterButton"}) {
        const Rect below = Get<Widget>(Format("SelectPetMainUI/{0}", name))->WorldRect();
        // Two rectangles are apart if one lies wholly to the left, right, above or below the
        // other, so one true comparison is enough. Edges that merely touch count as meeting. The
        // overlay shows behind the detail, and its buttons must not run into the confirm button.
        EXPECT_TRUE(confirm.max.x < below.min.x || below.max.x < confirm.min.x ||
                    confirm.max.y < below.min.y || below.max.y < confirm.min.y)
            << name;
    }
    for (const test::ScreenShape& shape : {test::kScreen16x9, test::kScreen20x9, test::kScreen4x3}) {
        // The layout follows the screen, so the panel and the screen's rectangle are both read
        // again after each change of shape.
        SetScreen(shape);
        const Rect panel = Get<Widget>("SelectPetNewUI/RightContainer/Panel")->WorldRect();
        EXPECT_GE(GuiSpace::ScreenRect().max.y - panel.max.y, kEdgeMargin) << shape.name;
        EXPECT_GE(panel.min.y - GuiSpace::ScreenRect().min.y, kEdgeMargin) << shape.name;
    }
    ShotAtEveryShape("starter_detail");
    // The detail is closed first so that the pictures of the single page do not have it on top.
    SelectPetNewUI::Instance().SetVisible(false);
    SelectPetUI::Instance().ShowByPetCfgId(kBrookle);
    Settle();
    RunFor(1);
    ShotAtEveryShape("starter_page");
}

}  // namespace
}  // namespace wm
