/*
 * Checks the main page of the expedition window and its award page against state that the test
 * supplies. Sync and SyncPetHp hand the client the run and its pets, Open shows the main tab, and
 * the tests then tap buttons and look for the label, sprite or hint that the state should lead to.
 * Some tests replace a config table first, which must happen before the window draws from it.
 * Replies such as the one to a sweep are handed in the same way, so a test decides when, or
 * whether, an answer comes.
 */
#include <gmock/gmock.h>

#include "engine/gui/controls/button.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderable.h"
#include "items/rewards/windows/reward_ui.h"
#include "login/login_mgr.h"
#include "protocol/pets/item_number.pb.h"
#include "protocol/world/expedition.pb.h"
#include "pvp/expedition/expedition_config.h"
#include "pvp/expedition/train_challenge_ui.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"
#include "support/log_check.h"
#include "ui/hud/main_scene_open_ui_mgr.h"

namespace wm {
namespace {

constexpr char kMain[] = "TrainChallengeUI/MainContainer/";
// Cells below this path are named by their layer in two digits, so layer 4 is "04".
constexpr char kCells[] = "TrainChallengeUI/MainContainer/RightContainer/NewScrollView/Grid/";

// The defaults let a test name only the fields that matter to it. A difficulty of 0 means that no
// run has begun, and the begin button then reads "Start".
struct RunState {
    std::uint32_t diffculty = 0;
    std::uint32_t curLevel = 0;
    std::uint32_t passDiffculty = 0;
    std::uint32_t todayResetNumber = 0;
    // One depth per difficulty; the first entry belongs to difficulty 1.
    List<std::uint32_t> passMaxLayer;
};

/// The sample game's expedition: period 1, a sweep costing 50 diamonds that stays 3 layers short, 3 resets a
/// day.
class ExpeditionWindow : public test::WindowTest {
protected:
    // Replaces the whole state: a field left out of the argument goes out as 0 or empty and does
    // not keep its value from an earlier call. An open window redraws while this settles.
    void Sync(const RunState& run) {
        MSG::MsgExpeditionInfoSync info;
        info.timePeriod = 1;
        info.diffculty = run.diffculty;
        info.curLevel = run.curLevel;
        info.passDiffculty = run.passDiffculty;
        info.todayResetNumber = run.todayResetNumber;
        info.passMaxLayer = run.passMaxLayer;
        Receive(MSG_EXPEDITION_INFO_SYNC, info);
        Settle();
    }

    // Gives hit points to pets 500, 501 and so on, without naming a team. It does not settle, so
    // callers open or sync the window afterwards.
    void SyncPetHp(const List<std::uint32_t>& hitPoints) {
        MSG::MsgExpeditionPetDataSync data;
        for (int place = 0; place < hitPoints.Count(); ++place) {
            const auto pet = MakeRef<MSG::MsgExpeditionPetData>();
            pet->petId = 500 + place;
            pet->curHp = hitPoints[place];
            data.petData.push_back(pet);
        }
        Receive(MSG_EXPEDITION_PETDATA_SYNC, data);
    }

    void Open() {
        TrainChallengeUI::Instance().ShowUI(TrainChallengeUI::kMainTab);
        Settle();
    }

    // The first wait ends as soon as the text shows; the four seconds after it let the hint fade,
    // so a later call cannot match an old one.
    void ExpectHint(std::string_view text) {
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(Shows(text)); }, 1)) << text;
        RunFor(4);
    }

    static std::string Main(std::string_view path) { return kMain + std::string(path); }

    // Counts direct children by their own active flag. A hidden parent does not lower the count,
    // so tests check separately that the grid itself is shown.
    int ShownChildren(std::string_view path) {
        const Handle<Node> parent = Find(std::string(path));
        int shown = 0;
        for (int index = 0; index < parent->ChildCount(); ++index) {
            shown += parent->Child(index)->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

using ExpeditionWindowGallery = ExpeditionWindow;

// The window must open without any run data. It then lists no cells, lights none of the 15 layers
// and refuses even the first difficulty.
TEST_F(ExpeditionWindow, BeforeTheFirstSyncNothingIsListedAndBothDifficultiesAreLocked) {
    Open();
    EXPECT_FALSE(IsShown(std::string(kCells) + "01"));
    for (int layer = 1; layer <= 15; ++layer) {
        EXPECT_FALSE(IsShown(Main(Format("LeftContainer/FigureContainer/Num{0}/LightSprite", layer))))
            << layer;
    }
    EXPECT_TRUE(IsShown(Main("LeftContainer/PatternContainer/EasyLockSprite")));
    EXPECT_TRUE(IsShown(Main("LeftContainer/PatternContainer/HardLockSprite")));
    Tap(Main("LeftContainer/PatternContainer/EasyButton"));
    ExpectHint("Beat the run on Normal first.");
}

TEST_F(ExpeditionWindow, LayersLightUpToThePassLevelAndCellsFollowTheLayers) {
    Sync({.diffculty = 1, .curLevel = 4});
    Open();
    EXPECT_TRUE(IsShown(Main("LeftContainer/FigureContainer/Num4/LightSprite")));
    EXPECT_TRUE(IsShown(Main("LeftContainer/SnakeContainer/SnakeSprite4")));
    EXPECT_FALSE(IsShown(Main("LeftContainer/FigureContainer/Num5/LightSprite")));
    // The lookup needs the grid itself, so the slash at the end of the prefix is cut off.
    const Handle<Node> grid = Find(std::string(kCells).substr(0, std::string(kCells).size() - 1));
    // The children stand in layer order, so index 14 is layer 15.
    ASSERT_EQ(grid->Child(0)->Name(), "01");
    EXPECT_EQ(grid->Child(14)->Name(), "15");
    EXPECT_EQ(TextOf(std::string(kCells) + "01/NewLabel"), "Layer 1: Scout Pell");
    EXPECT_TRUE(IsShown(std::string(kCells) + "04/ResultWinSprite"));
    EXPECT_FALSE(IsShown(std::string(kCells) + "05/ResultWinSprite"));
    EXPECT_TRUE(IsShown(std::string(kCells) + "01/PetContainer/Pet2/PetHeadSprite")) << "two pets";
    EXPECT_FALSE(IsShown(std::string(kCells) + "01/PetContainer/Pet3/PetHeadSprite"));
    EXPECT_TRUE(IsShown(std::string(kCells) + "01/PetContainer/Pet3/UnknownSprite"));
    EXPECT_EQ(TextOf(Main("LeftContainer/BeginButton/NewLabel")), "Continue");

    // The two taps are refused for different reasons. The hard button is locked because no
    // difficulty has been beaten, and that hint comes before the one about the run; the easy
    // button is stopped by the run already at layer 4.
    Tap(Main("LeftContainer/PatternContainer/HardButton"));
    ExpectHint("Beat the run on Normal first.");
    Tap(Main("LeftContainer/PatternContainer/EasyButton"));
    ExpectHint("Reset the run to change the difficulty.");
}

TEST_F(ExpeditionWindow, ACellShowsSixPetsOfALongerLineUp) {
    // Keeper 101 gets seven pets for a cell with six slots. The new rows replace the whole table,
    // so the keeper of layer 2 has none, and its cell must not borrow those of layer 1.
    test::FillTable<ExpeditionNpcPetConfigMgr>(
        "ID|NpcId|PetId|Level",
        {"1|101|1|5", "2|101|4|5", "3|101|7|5", "4|101|10|5", "5|101|13|5", "6|101|16|5", "7|101|19|5"});
    Sync({.diffculty = 1});
    Open();
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_TRUE(IsShown(Format("{0}01/PetContainer/Pet{1}/PetHeadSprite", kCells, slot))) << slot;
    }
    EXPECT_FALSE(IsShown(std::string(kCells) + "02/PetContainer/Pet1/PetHeadSprite")) << "no pets of its own";
}

// Each keeper's portrait takes in the whole head, hat and all: the model rises no higher than its camera
// sees, and its head stands at the top of the view, where the row shows it. The first six layers wear every
// model.
TEST_F(ExpeditionWindow, APortraitTakesInTheWholeHead) {
    // The furthest, in world units, that the top of a model may lie below the top of its camera's
    // view.
    constexpr float kMostHeadRoom = 0.3F;
    Sync({.diffculty = 1});
    Open();
    // The models stand in the scene, not below the window's own nodes, so they are looked up by
    // the name of their common parent.
    const Handle<Node> stages = Node::FindInScenes("ModelViewParentGO");
    // With no stages the loop would check nothing and the test would pass.
    ASSERT_GT(stages->ChildCount(), 0);
    for (int index = 0; index < stages->ChildCount(); ++index) {
        const Handle<Node> stage = stages->Child(index);
        // Grows to enclose every renderable of the stage, so a hat that is a separate part counts
        // towards the height.
        Bounds model;
        for (const Handle<Renderable>& part : stage->GetAllInChildren<Renderable>()) {
            model.Include(part->WorldBounds());
        }
        ASSERT_FALSE(model.IsEmpty()) << index;
        const Handle<Camera> camera = stage->GetInChildren<Camera>();
        // The orthographic size is half the height of the view. A camera at height 1.0 with size
        // 0.5 sees up to 1.5, so the top of the model must lie between 1.2 and 1.5.
        const float viewTop = camera->GetNode()->Position().y + camera->orthographicSize;
        EXPECT_LE(model.max.y, viewTop) << index;
        // A short keeper's head sits as high as a tall one's, above the row's lower edge.
        EXPECT_GE(model.max.y, viewTop - kMostHeadRoom) << index;
    }
}

TEST_F(ExpeditionWindow, AModelNameThatLeavesItsFolderLoadsNothing) {
    // The row ends after the model name; the columns marked "=0" supply its remaining values.
    test::FillTable<ExpeditionNpcConfigMgr>(
        "ID|PeriodNumber|Diffculty|NpcIndex|NpcName|Model|FightEffectId=0|GetExp=0|GetGold=0|GetDiamond=0",
        {"101|1|1|1|Scout Pell|../../../secrets/key"});
    Sync({.diffculty = 1});
    Open();
    EXPECT_TRUE(IsShown(std::string(kCells) + "01/NewLabel")) << "the cell stands, with an empty head";
}

// The run is of difficulty 2 with no layer passed. The tap on the other difficulty must not stick,
// so layer 1 keeps the keeper of difficulty 2.
TEST_F(ExpeditionWindow, AChoiceOfDifficultyDuringAFreshRunFallsBackToTheRunsOwn) {
    Sync({.diffculty = 2, .passDiffculty = 1});
    Open();
    Tap(Main("LeftContainer/PatternContainer/EasyButton"));
    Settle();
    EXPECT_EQ(TextOf(std::string(kCells) + "01/NewLabel"), "Layer 1: Stormscout Pell");
}

// Only a count that meets the allowance keeps the box shut; one beyond it is the server's to refuse, and the
// label does not count below nought.
TEST_F(ExpeditionWindow, TheResetBoxIsShutOnlyWhenTheResetsLeftAreNought) {
    // The label shows the allowance less the resets used: 3 - 1 = 2, then 3 - 3 = 0. With 5 used
    // the difference is below zero; the label stays at 0, but the button opens the message box
    // again.
    Sync({.todayResetNumber = 1});
    Open();
    EXPECT_EQ(TextOf(Main("RightContainer/TopContainer/EverydayLabel")), "Resets today: 2/3");
    EXPECT_EQ(TextOf(Main("LeftContainer/BeginButton/NewLabel")), "Start");
    Sync({.todayResetNumber = 3});
    EXPECT_EQ(TextOf(Main("RightContainer/TopContainer/EverydayLabel")), "Resets today: 0/3");
    Tap(Main("RightContainer/TopContainer/ResetButton"));
    ExpectHint("No resets are left today.");
    EXPECT_FALSE(IsShown("MessageBoxUI"));
    Sync({.todayResetNumber = 5});
    EXPECT_EQ(TextOf(Main("RightContainer/TopContainer/EverydayLabel")), "Resets today: 0/3");
    Tap(Main("RightContainer/TopContainer/ResetButton"));
    Settle();
    EXPECT_TRUE(IsShown("MessageBoxUI"));
}

// The begin button waits for its reply however long it takes, and a redraw does not wake it.
TEST_F(ExpeditionWindow, TheBeginButtonWaitsForTheContinueReply) {
    Sync({.diffculty = 1, .curLevel = 3});
    // One pet with hit points is needed, or the tap would end in the hint that no pet can fight
    // and no request would be waiting.
    SyncPetHp({20});
    Open();
    const Handle<Button> begin = Find(Main("LeftContainer/BeginButton"))->Get<Button>();
    Tap(begin->GetNode());
    Settle();
    EXPECT_FALSE(begin->IsInteractable());
    RunFor(12);
    // The same state again, only to force a redraw while the request is still open.
    Sync({.diffculty = 1, .curLevel = 3});
    EXPECT_FALSE(begin->IsInteractable());
    Receive(MSG_EXPEDITION_CONTINUE_BATTLE_RES, MSG::MsgExpeditionContinueBattleRes());
    EXPECT_TRUE(begin->IsInteractable());
}

// With a margin of 3, a depth of 3 leaves 3 - 3 = 0 layers to sweep, so layer 4 is the first that
// unlocks it. A depth of 10 reaches layer 7: a run at 7 gains nothing, while a run at 2 is offered
// the sweep.
TEST_F(ExpeditionWindow, TheSweepNeedsADepthBeyondTheMarginAndARunShortOfIt) {
    const struct {
        std::uint32_t deepest;
        std::uint32_t passLevel;
        const char* says;
    } cases[] = {
        {3, 0, "Reach layer 4 once to unlock the sweep."},
        {10, 7, "The sweep reaches layer 7, and this run is at layer 7 already."},
        {10, 2, "Spend 50 diamonds to sweep up to layer 7?"},
    };
    Open();
    // The window stays open throughout and follows each sync. The case that asks a question comes
    // last, so no other tap has to get past it.
    for (const auto& [deepest, passLevel, says] : cases) {
        Sync({.diffculty = 1, .curLevel = passLevel, .passMaxLayer = {deepest}});
        Tap(Main("LeftContainer/SweepButton"));
        ExpectHint(says);
    }
}

// Both pets stay at 0 hit points for the second half. At layer 15 the hint is nevertheless about
// the layers, so that check comes before the one on the pets.
TEST_F(ExpeditionWindow, ContinueNeedsALayerLeftAndAPetThatCanFight) {
    Sync({.diffculty = 1, .curLevel = 3});
    SyncPetHp({0, 0});
    Open();
    Tap(Main("LeftContainer/BeginButton"));
    ExpectHint("No pet of the run can fight. Reset the run.");
    Sync({.diffculty = 1, .curLevel = 15});
    Tap(Main("LeftContainer/BeginButton"));
    ExpectHint("Every layer is beaten. Reset to climb again.");
}

TEST_F(ExpeditionWindow, TheAwardPageListsExperienceGoldDiamondsAndItemsInThatOrder) {
    // Layer 1 gives gold and two item entries, of which id 0 is skipped: two rewards. Layer 2
    // gives experience, diamonds and two ids with a single count, so the second id is dropped:
    // three rewards.
    test::FillTable<ExpeditionNpcConfigMgr>(
        "ID|PeriodNumber|Diffculty|NpcIndex|NpcName|FightEffectId=0|GetExp=0|GetGold=0|GetDiamond=0|ItemId|"
        "ItemNumber",
        {"101|1|1|1|Scout Pell|0|0|500|0|0;42001|5;2", "102|1|1|2|Hiker Rona|0|40|0|5|7001;100600|1"});
    Sync({.diffculty = 1, .curLevel = 1});
    Open();
    Tap(std::string(kCells) + "01/AwardButton");
    Settle();
    const std::string page = "TrainChallengeUI/AwardLookContainer/";
    ASSERT_TRUE(IsShown(page + "NewScrollView/Grid"));
    EXPECT_EQ(TextOf(page + "CustomsLabel"), "Layer 1");
    // The run has passed layer 1, so its page bears the seal for a beaten layer; layer 2, opened
    // below, bears the other.
    EXPECT_TRUE(IsShown(page + "SealYesSprite"));
    EXPECT_EQ(ShownChildren(page + "NewScrollView/Grid"), 2) << "gold, then the item with a count";
    Tap(page + "BgContainer/CloseButton");
    Settle();
    EXPECT_TRUE(TrainChallengeUI::Instance().IsVisible()) << "over the main page, only the page closes";

    // An id without a count is a table error: the item is left out, and the rest shown.
    TrainChallengeUI::Instance().ShowAwardUIWithoutBg(ExpeditionNpcConfigMgr::Instance().GetConfig(102));
    Settle();
    EXPECT_EQ(ShownChildren(page + "NewScrollView/Grid"), 3);
    EXPECT_TRUE(IsShown(page + "SealNoSprite"));
    // Opened without its background, the award page brings no back button, so its own close button
    // is the way out.
    EXPECT_FALSE(IsShown("TrainChallengeUI/BgContainer/BackButton1"));
    Tap(page + "BgContainer/CloseButton");
    Settle();
    EXPECT_FALSE(IsShown(page + "NewScrollView/Grid"));
    EXPECT_TRUE(TrainChallengeUI::Instance().IsVisible()) << "alone too, only the page closes";
    // The short list of counts must be reported once, and not again for each redraw.
    EXPECT_EQ(test::ExpectError("lists 2 items but only 1 counts"), 1);
}

TEST_F(ExpeditionWindow, ASweepsRewardsComeAsItemsThenDiamondsThenGold) {
    Open();
    MSG::MsgExpeditionSweepRes reply;
    for (const std::uint32_t item : {42001U, 7001U}) {
        reply.itemInfo.push_back(MakeRef<MSG::MsgItemNumberInfo>());
        reply.itemInfo.back()->itemId = item;
        reply.itemInfo.back()->itemNumber = 2;
    }
    // The gold stays at 0, so the reply carries only the items and the diamonds.
    reply.getDiamond = 50;
    Receive(MSG_EXPEDITION_SWEEP_RES, reply);
    // The rewards do not pop up at once: they wait in the queue of main scene windows, which is
    // busy because of them. The test therefore shows the reward window itself.
    ASSERT_FALSE(MainSceneOpenUIMgr::Instance().IsCanOpenMainSceneUI()) << "it waits its turn in the world";
    RewardUI::Instance().SetVisible(true);
    Settle();
    EXPECT_TRUE(Shows("Heart Charm"));
    EXPECT_TRUE(Shows("Lucky Acorn"));
    EXPECT_TRUE(Shows("50"));
}

// Open is not called here, unlike in the test above. Neither an empty reply nor one with 300 gold
// may put anything in the queue, so the main scene stays free to open a window.
TEST_F(ExpeditionWindow, ASweepReplyToAClosedWindowShowsNothing) {
    Receive(MSG_EXPEDITION_SWEEP_RES, MSG::MsgExpeditionSweepRes());
    MSG::MsgExpeditionSweepRes reply;
    reply.getGold = 300;
    Receive(MSG_EXPEDITION_SWEEP_RES, reply);
    RunFor(1);
    EXPECT_TRUE(MainSceneOpenUIMgr::Instance().IsCanOpenMainSceneUI());
}

TEST_F(ExpeditionWindowGallery, MainPage) {
    // A state with something in each part of the page: four layers passed, a deepest layer of 9,
    // which makes a sweep to 6 possible, and one reset used.
    Sync({.diffculty = 1, .curLevel = 4, .passDiffculty = 1, .todayResetNumber = 1, .passMaxLayer = {9, 0}});
    Open();
    ShotAtEveryShape("expedition_main");
    // Layer 5 is the next to fight, so the award page is pictured for a layer not yet beaten.
    Tap(std::string(kCells) + "05/AwardButton");
    Settle();
    ShotAtEveryShape("expedition_award");
}

}  // namespace
}  // namespace wm
