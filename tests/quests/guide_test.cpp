/*
 * Drives the guide module through a simulated world and checks the overlay it puts up, the steps
 * it moves through and the reports it sends to the server. A test fills the guide table with a few
 * rows, sets a guide off by a trigger or by its type number, lets time run, and then reads the
 * shown step, the copied control and the queue. The module, the overlay and the tables are
 * singletons, so a guide left running makes later ones wait; tests that start several in a row
 * clear the earlier one with ForceGuideFinish. The gallery tests at the end take screenshots
 * instead of checking values.
 */
#include "app/values/misc_mgr.h"
#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/gui/hole_shade.h"
#include "login/login_mgr.h"
#include "protocol/activity/friend.pb.h"
#include "protocol/system/guide.pb.h"
#include "protocol/system/value.pb.h"
#include "quests/guide/guide_config.h"
#include "quests/guide/guide_mgr.h"
#include "quests/guide/guide_state.h"
#include "quests/guide/guide_ui.h"
#include "quests/guide/normal_guide_module.h"
#include "quests/store/quest_info.h"
#include "quests/store/quest_mgr.h"
#include "social/friends/friend_pages.h"
#include "social/friends/friend_rows.h"
#include "social/friends/friend_ui.h"
#include "support/game/npc_world.h"
#include "support/game/tables.h"
#include "support/game/wire.h"
#include "ui/framework/ui_mgr.h"
#include "ui/hud/icons/main_icon_ui.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using enum eGuideTriggerType;

// Cells are matched to these columns by position, so a run of bars skips columns that then take
// the default after =. The lit radius is 120 unless a row sets its own, which is why rows without
// one still light their control.
constexpr char kColumns[] =
    "ID|GuideType|TriggerType|TriggerParam1=0|WaitingUIName=-1|UIName=-1|UICtrlPath=-1|GuideTip=-1|"
    "IsClickPath=0|IsTips=0|ExtendParam1=0|ExtendParam2=0|ExtendParam3=0|EndCondition=0|AfterGuideTalk=-1|"
    "IsHand=0|HandPosition|NoticeType=1|IsBlackBg=1|IsLeft=1|HandRotation=0|LightRadius=120|SingleGuideTalk="
    "0|"
    "JumpLocation=560;405;0|TalkWidgetPosition=0;-300;0";

constexpr char kBag[] = "RightBottomContainer/BottomPanel/Container/BagButton";

class Guides : public test::NpcWorld {
protected:
    Guides() {
        // As the start-up does with the windows it preloads.
        GuideUI::Instance().Init();
        GuideUI::Instance().SetVisible(true);
        Show<MainIconUI>();
    }

    static NormalGuideModule& Module() { return *GuideMgr::Instance().GetGuideModule<NormalGuideModule>(); }
    static GuideUI& Window() { return GuideUI::Instance(); }
    // Counts what has reached the server since the world was set up, so tests compare running
    // totals rather than differences.
    std::uint32_t Reported() { return server.Wire().Count(MSG_GUIDE_TYPE_FINISH_REQ); }

    // A step is not up at the moment its trigger is checked, so the world runs for a fifth of a
    // second before the caller looks at the overlay.
    void Trigger(eGuideTriggerType trigger, std::uint32_t param) {
        Module().CheckGuideTriggerEvent(trigger, param);
        Run(0.2F);
    }

    // Each pair is a guide type and its isOpen value. An empty list is a valid message too, and
    // the tests of kept tips use it to set up the guide states.
    void Sync(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> types) {
        MSG::GuideInfoSync sync;
        for (const auto& [type, isOpen] : types) {
            const auto info = MakeRef<MSG::GuideTypeInfo>();
            info->guideType = type;
            info->isOpen = isOpen;
            sync.guideTypeInfos.push_back(info);
        }
        Receive(MSG_GUIDE_INFO_SYNC, sync);
    }

    static std::uint32_t ShownId() { return Window().ShownStep() ? Window().ShownStep()->ID : 0; }
    // Moves on a step that has no control of its own to press. A step with a copied control is
    // pressed on the copy instead.
    void TapAnywhere() {
        Tap(UIMgr::Instance().GetUI("GuideUI")->GetSceneNode()->Find("BlurButton"));
        Run(0.2F);
    }

    // Either part is enough, so a false result means that both the shade and the talk box are
    // gone.
    bool OverlayShown() { return IsShown("GuideUI/Background") || IsShown("GuideUI/TalkWidget"); }
    // The overlay puts its copy of the lit control under this node. No child means that nothing is
    // lit, and one child is the copy.
    static Handle<Node> CopyParent() {
        return UIMgr::Instance().GetUI("GuideUI")->GetSceneNode()->Find("ButtonContainer/GuideButtonParent");
    }

    void OpenBag() {
        UIMgr::Instance().GetUI("BagUI")->SetVisible(true);
        Settle();
        Run(0.2F);
    }

    // The copy follows its control a frame after the screen's shape has moved it.
    void ShotFollowed(std::string_view name) {
        for (const test::ScreenShape& shape : {test::kScreen16x9, test::kScreen20x9, test::kScreen4x3}) {
            SetScreen(shape);
            Run(0.1F);
            Shot(Format("{0}_{1}", name, shape.name));
        }
        // The screen is shared by what runs next, so the usual shape is put back after the last
        // shot.
        SetScreen(test::kScreen16x9);
    }

    static Ref<QuestInfo> Quest(std::uint32_t id, eQuestStatus status) {
        auto quest = MakeRef<QuestInfo>();
        quest->questId = id;
        quest->questStatus = status;
        return quest;
    }
};

using GuidesGallery = Guides;

TEST_F(Guides, TheTableGroupsRowsByTypeAndABadExtraCellCostsOnlyThatField) {
    // All four rows are of type 5. Their AfterGuideTalk values are the default -1, then 5, 7 and
    // -1, so the guide keeps 7. The x stands in ExtendParam1 of the first row, and that row still
    // counts among the four.
    test::FillTable<GuideConfigMgr>(kColumns, {"1|5|6||BagUI||||||x", "2|5|13||||||||||||5",
                                               "3|5|1||||||2||||||7||||2", "4|5|1||||||||||||-1"});
    EXPECT_EQ(test::ExpectError("extra number is unreadable"), 1);
    const Ref<GuideProcessConfig> guide = GuideConfigMgr::Instance().GetGuideProcessCfg(5);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->TriggerType, eGTT_FirstOpenUI) << "the first row's trigger";
    EXPECT_EQ(guide->AfterGuideTalk, 7) << "the last row above 0";
    EXPECT_EQ(guide->guideConfigList.Count(), 4);
    // The third row holds 2 in both IsClickPath and IsBlackBg, so one number shows that the two
    // flags are read by different rules.
    const Ref<GuideConfig> third = guide->guideConfigList[2];
    EXPECT_FALSE(third->IsClickPath) << "only exactly 1";
    EXPECT_TRUE(third->IsBlackBg) << "any number but 0";
    // The guide is listed under its first row's trigger alone; the triggers on the later rows do
    // not add it to other lists.
    EXPECT_TRUE(GuideConfigMgr::Instance().GetGuideProcessCfgListByTriggerType(eGTT_PlayerLv).empty());
    EXPECT_FALSE(GuideConfigMgr::Instance().GetGuideProcessCfg(99));
    EXPECT_EQ(test::ExpectError("no guide type 99"), 1);
    EXPECT_FALSE(GuideMgr::Instance().IsGuideTypeComplete(5));
}

// Every window and control that the sample guides name is there, so none of them ends itself at once.
TEST_F(Guides, EverySampleStepNamesAWindowAndAControlOfThisClient) {
    test::LoadSampleTables({"guide"});
    ASSERT_FALSE(GuideConfigMgr::Instance().config.empty());
    for (const auto& [id, step] : GuideConfigMgr::Instance().config) {
        if (step->WaitingUIName != kGuideNone) {
            EXPECT_TRUE(UIMgr::Instance().GetUI(step->WaitingUIName)) << "step " << id;
        }
        // A step with no window or no control path has nothing more to look up: it is only a tip,
        // or it waits for a window.
        if (step->UIName == kGuideNone || step->UICtrlPath == kGuideNone) {
            continue;
        }
        const Handle<BaseUI> window = UIMgr::Instance().GetUI(step->UIName);
        // The window has to be loaded before its nodes can be searched, and a missing one stops
        // the test here rather than being used on the next line.
        ASSERT_TRUE(window && window->CheckLoadResource()) << "step " << id;
        EXPECT_TRUE(window->GetSceneNode()->Find(step->UICtrlPath))
            << "step " << id << ": " << step->UICtrlPath;
    }
    // No table row has to name these two buttons, as the module adds steps for them itself when
    // icons are folded. They are therefore checked apart from the loop.
    const Handle<Node> hud = UIMgr::Instance().GetUI("MainIconUI")->GetSceneNode();
    EXPECT_TRUE(hud->Find("TopContainer/HideShowButton") && hud->Find("MainItemBtnContainer/HideShowButton"))
        << "the steps that unfold the HUD";
}

TEST_F(Guides, AGuideGoesStepByStepAndIsReportedAsItTriggersAlsoWhenItWaitsOrIsIgnored) {
    test::FillTable<GuideConfigMgr>(
        kColumns,
        {"1|51|3|2||||Look around", Format("2|51|3|2|MainIconUI|MainIconUI|{0}|Open the bag|1", kBag).c_str(),
         "3|52|3|2||||Never this one", "4|53|4|2||||Queued"});
    // Types 51 and 52 both match this trigger and number, but only 51 starts. Type 53 answers to
    // another trigger, so it can be queued behind 51 later.
    Trigger(eGTT_AcceptQuest, 2);
    EXPECT_EQ(ShownId(), 1U) << "the first guide of the trigger only";
    EXPECT_EQ(Reported(), 1U);
    EXPECT_TRUE(Module().IsGuiding(51));

    Trigger(eGTT_FinishedQuest, 2);
    EXPECT_EQ(Module().WaitingCount(), 1);
    EXPECT_EQ(Reported(), 2U) << "a queued guide too";
    Trigger(eGTT_AcceptQuest, 2);
    EXPECT_EQ(Reported(), 3U) << "and one ignored as the type last started";
    EXPECT_EQ(ShownId(), 1U);

    TapAnywhere();
    Run(0.2F);
    // Step 1 had no control, so a tap anywhere ended it and the second row of type 51 followed.
    ASSERT_EQ(ShownId(), 2U);
    ASSERT_EQ(CopyParent()->ChildCount(), 1);
    const Handle<Node> copy = CopyParent()->Child(0);
    const Handle<Node> bag = UIMgr::Instance().GetUI("MainIconUI")->GetSceneNode()->Find(kBag);
    EXPECT_NEAR(glm::length(copy->Position() - bag->Position()), 0, 0.01F);
    EXPECT_GT(Get<HoleShade>("GuideUI/Background")->HoleRadius(), 0) << "lit over the copy";

    // Pressing the copy does two things: it passes the press on to the real bag button, and it
    // ends the step. As this was the last step of 51, the queue moves on to 53.
    Tap(copy);
    Run(0.5F);
    EXPECT_TRUE(UIMgr::Instance().GetUI("BagUI")->IsVisible()) << "the button's own action ran";
    EXPECT_EQ(ShownId(), 4U) << "the queued guide, a frame after the first ended";
    EXPECT_EQ(Reported(), 3U) << "not again as it starts";
}

TEST_F(Guides, AStepOnAFoldedHudIconUnfoldsTheIconsFirst) {
    test::FillTable<GuideConfigMgr>(
        kColumns, {Format("1|57|3|2|MainIconUI|MainIconUI|{0}|Open the bag|1", kBag).c_str()});
    // The first tap folds the icons, so the bag button that the step wants is hidden when the
    // guide starts.
    Tap("MainIconUI/MainItemBtnContainer/HideShowButton");
    Run(0.5F);
    Module().GuideHandle(57);
    Run(0.2F);
    ASSERT_TRUE(Window().ShownStep());
    EXPECT_EQ(Window().ShownStep()->UICtrlPath, "MainItemBtnContainer/HideShowButton");
    EXPECT_FALSE(Module().IsGuiding(57)) << "the added step belongs to no guide type";

    // The copy of the fold button works like the button itself, so the icons open and the step
    // from the table takes its turn.
    Tap(CopyParent()->Child(0));
    Run(0.5F);
    EXPECT_EQ(ShownId(), 1U);
}

TEST_F(Guides, TheHandStandsAtItsStepsPlacesInTheOverlayWhereverTheControlIs) {
    test::FillTable<GuideConfigMgr>(
        kColumns,
        {Format("1|58|3||MainIconUI|MainIconUI|{0}|Open the bag|1|||||||1|100;200;0", kBag).c_str()});
    // HandPosition is 100;200;0 and is used as a place inside the overlay. It is not derived from
    // the bag button, so another screen shape must leave it alone.
    Module().GuideHandle(58);
    Run(0.2F);
    const Handle<Node> hand = UIMgr::Instance().GetUI("GuideUI")->GetSceneNode()->Find("HandContainer");
    ASSERT_TRUE(hand->ActiveSelf());
    EXPECT_NEAR(glm::length(hand->LocalPosition() - Vec3{100, 200, 0}), 0, 0.01F);
    SetScreen(test::kScreen20x9);
    Run(0.2F);
    EXPECT_NEAR(glm::length(hand->LocalPosition() - Vec3{100, 200, 0}), 0, 0.01F)
        << "the bag moved, the hand not";
    SetScreen(test::kScreen16x9);
}

TEST_F(Guides, TheCopyFollowsAControlThatMovesAndTheLitHoleStaysWhereItWasLit) {
    test::FillTable<GuideConfigMgr>(
        kColumns, {Format("1|58|3||MainIconUI|MainIconUI|{0}|Open the bag|1", kBag).c_str()});
    Module().GuideHandle(58);
    Run(0.2F);
    ASSERT_EQ(CopyParent()->ChildCount(), 1);
    // The centre is noted before the button moves. Afterwards the copy must stand at the button's
    // new place, 120 to the left and 80 up, while the hole must still match this noted value.
    const Vec2 lit = Get<HoleShade>("GuideUI/Background")->HoleCenter();
    const Handle<Node> bag = UIMgr::Instance().GetUI("MainIconUI")->GetSceneNode()->Find(kBag);
    bag->SetPosition(bag->Position() + Vec3{-120, 80, 0});
    Run(0.2F);
    EXPECT_NEAR(glm::length(CopyParent()->Child(0)->Position() - bag->Position()), 0, 0.01F);
    EXPECT_NEAR(glm::length(Get<HoleShade>("GuideUI/Background")->HoleCenter() - lit), 0, 0.01F);
}

TEST_F(Guides, TheSkipDropsTheGuideAndTheQueueAndThatGuideDoesNotComeBack) {
    test::FillTable<GuideConfigMgr>(kColumns,
                                    {"1|51|3|2||||First", "2|51|3|2||||Second", "3|52|4|2||||Queued"});
    Trigger(eGTT_AcceptQuest, 2);
    // The second trigger fills the queue, so the skip has both a running guide and a waiting one
    // to drop.
    Trigger(eGTT_FinishedQuest, 2);
    Tap("GuideUI/PassGuideButton");
    Run(0.2F);
    EXPECT_FALSE(Module().IsGuiding());
    EXPECT_EQ(Module().WaitingCount(), 0);
    EXPECT_FALSE(OverlayShown());

    // Starting by type number is refused as well, so the rule of the last started type does not
    // depend on a trigger.
    Module().GuideHandle(51);
    Run(0.2F);
    EXPECT_FALSE(Module().IsGuiding()) << "the last type started stays ignored";
}

// Such a guide stays until something clears it, and later guides wait behind it.
TEST_F(Guides, AGuideWhoseWindowCannotBeHadOrThatHasNoStepsStaysUntilCleared) {
    test::FillTable<GuideConfigMgr>(
        kColumns, {"1|51|3|2|NoSuchUI|||Lost", "2|52|3|3||||Next", "3|90001|3|4||||Evolve"});
    Trigger(eGTT_AcceptQuest, 2);
    EXPECT_EQ(test::ExpectError("NoSuchUI"), 1) << "the window manager's";
    EXPECT_TRUE(Module().IsGuiding());
    EXPECT_EQ(ShownId(), 0U);
    Trigger(eGTT_AcceptQuest, 3);
    EXPECT_EQ(Module().WaitingCount(), 1) << "behind the stalled guide";
    EXPECT_EQ(ShownId(), 0U);
    // Clearing also drops type 52 from the queue. Otherwise it would start now, and type 90001
    // would have to wait behind it instead of becoming the current guide.
    Module().ForceGuideFinish();
    Run(0.2F);

    Trigger(eGTT_AcceptQuest, 4);
    EXPECT_TRUE(Module().Steps().empty());
    EXPECT_TRUE(Module().IsGuiding()) << "a guide left with no steps";
    // Unlike the guide that waits for its window, one with no steps does not hold the next one
    // back: type 52 is shown without another clearing.
    Trigger(eGTT_AcceptQuest, 3);
    EXPECT_EQ(ShownId(), 2U) << "the next guide starts at once";
}

TEST_F(Guides, AStepWaitsSilentlyForItsControlHoweverLongAndLightsItOnceItComes) {
    test::FillTable<GuideConfigMgr>(kColumns, {"1|52|3|3|MainIconUI|MainIconUI|TopContainer/Later|Late"});
    Trigger(eGTT_AcceptQuest, 3);
    // Half a minute passes with neither a copy nor an end to the guide, so no time limit gives the
    // step up.
    Run(30);
    EXPECT_TRUE(Module().IsGuiding());
    EXPECT_EQ(CopyParent()->ChildCount(), 0);

    // The node only has to appear under the path the step names. The copy takes over its name,
    // which is how the test knows it.
    Node::Create("Later", UIMgr::Instance().GetUI("MainIconUI")->GetSceneNode()->Find("TopContainer"));
    Run(0.2F);
    ASSERT_EQ(CopyParent()->ChildCount(), 1);
    EXPECT_EQ(CopyParent()->Child(0)->Name(), "Later");
    EXPECT_TRUE(Module().IsGuiding());
}

TEST_F(Guides, AStepWaitsForItsWindowHoweverLongAndShowsOnceItOpens) {
    test::FillTable<GuideConfigMgr>(kColumns, {"1|54|3|5|QuestInfoUI|||Late window"});
    Trigger(eGTT_AcceptQuest, 5);
    Run(60);
    EXPECT_TRUE(Module().IsGuiding()) << "it holds the world's pop-ups meanwhile";
    EXPECT_EQ(ShownId(), 0U);
    // The step is tied to the window being open, not to a new trigger: opening it is enough to
    // bring up the guide that has waited for a minute.
    UIMgr::Instance().GetUI("QuestInfoUI")->SetVisible(true);
    Settle();
    Run(0.2F);
    EXPECT_EQ(ShownId(), 1U);
    EXPECT_TRUE(Module().IsGuiding());
}

// The role's name comes back as the world loads and the starter choice follows: a stage over the world,
// behind which the HUD's flag may be left set. The welcome waits for the world itself.
TEST_F(Guides, TheWelcomeWaitsBehindTheStarterChoiceForTheWorld) {
    test::FillTable<GuideConfigMgr>(kColumns, {"1|55|5||MainIconUI|||Welcome"});
    StageMgr& stages = StageMgr::Instance();
    stages.SwitchStage(eGameStage::eGS_SelectPet);
    // The trigger is checked directly, without the helper's run, so it falls while the stage is
    // still switching.
    Module().CheckGuideTriggerEvent(eGTT_CreateRole, 0);
    ASSERT_TRUE(RunUntil(
        [&] { return stages.IsInGameStage(eGameStage::eGS_SelectPet) && !stages.IsInSwitchStage(); }));
    // The HUD is the window this step waits for. Showing it here proves that an open window alone
    // is not enough while another stage is in front.
    Show<MainIconUI>();
    Run(1);
    EXPECT_TRUE(Module().IsGuiding());
    EXPECT_EQ(ShownId(), 0U) << "not over the starters";

    stages.SwitchScene(WalkMgr::Instance().GetSceneConfig());
    ASSERT_TRUE(RunUntil([&] { return stages.IsMainSceneAndNoInSwitching(); }));
    Show<MainIconUI>();
    Run(1);
    EXPECT_EQ(ShownId(), 1U);
}

TEST_F(Guides, AStepIntoAListFindsItsCellByWhatTheCellShows) {
    // The first two paths end at a list, not at a button. The module has to pick a cell by itself
    // and then take the control to light from inside that cell.
    test::FillTable<GuideConfigMgr>(
        kColumns, {"1|51|3|2|FriendUI|FriendUI|FriendContainer/FindContainer/ScrollView/Grid|Ask her",
                   "2|52|3|3|MainIconUI|MainIconUI|ComputerPanel/PetContainer/PetScrollView/WrapContent|Pick",
                   "3|53|3|4|-1|MainIconUI|MechineContainer/Mechine|Spin"});
    FriendUI& friends = FriendUI::Instance();
    friends.ShowUIByTabType(eFriendTabType::eFTT_Find);
    Settle();
    MSG::MsgFriendSearchPlayerListRes found;
    for (const auto& [id, name] : {std::pair(21U, "Cy"), std::pair(22U, "Dee")}) {
        const auto player = MakeRef<MSG::MsgFriendBaseInfo>();
        player->friendId = id;
        player->name = name;
        found.playerList.push_back(player);
    }
    Receive(MSG_FRIEND_SEARCH_PLAYER_LIST_RES, found);
    Settle();
    // The expected cell is asked of the friend window itself, so the test does not depend on the
    // order in which the two results are laid out.
    const Ref<FriendFindWidget> top = friends.GetFriendModule<FriendFindUIModule>()->GetTopestFindWidget();
    ASSERT_TRUE(top);
    Trigger(eGTT_AcceptQuest, 2);
    ASSERT_EQ(ShownId(), 1U);
    ASSERT_EQ(CopyParent()->ChildCount(), 1);
    EXPECT_EQ(CopyParent()->Child(0)->Name(), "ApplyButton");
    EXPECT_EQ(CopyParent()->Child(0)->Position(),
              top->GetSceneNode()->Find("ButtonContainer/ApplyButton")->Position())
        << "the apply button of the highest result";
    // The friend guide has to be cleared first, or the storage guide would only be queued behind
    // it. Each part also uses its own type, since the last started type is ignored.
    Module().ForceGuideFinish();
    friends.SetVisible(false);
    Settle();

    Trigger(eGTT_AcceptQuest, 3);
    EXPECT_FALSE(Module().IsGuiding()) << "a storage with no pet cell has no target";
    EXPECT_EQ(test::ExpectError("PetScrollView/WrapContent"), 1);

    // The machine is not waited for: without it the guide ends.
    Trigger(eGTT_AcceptQuest, 4);
    EXPECT_FALSE(Module().IsGuiding());
    test::ExpectError("MechineContainer/Mechine");
}

// The first pet chosen decides, not the pet that leads the team now.
TEST_F(Guides, AStepOfTheStartersGuidePointsAtTheChildOfTheFirstPetChosen) {
    test::FillTable<GuideConfigMgr>(kColumns, {"1|78|3|2|MainIconUI|MainIconUI|Starters|Pick|0|0|11|12|13"});
    // A child named 0 stands beside the three the row names. A lookup that came out as 0 would
    // thus find a node too, so the name of the copy decides the test and not its presence.
    const Handle<Node> starters =
        Node::Create("Starters", UIMgr::Instance().GetUI("MainIconUI")->GetSceneNode());
    for (const char* child : {"0", "11", "12", "13"}) {
        Node::Create(child, starters);
    }
    ReceiveTeam({MakeTeamPet(1, 1, 5)});
    MSG::MsgMiscInfoSync misc;
    // The row's extra numbers are 11, 12 and 13. With 4 as the first pet chosen, the second of
    // them is taken, so the child named 12 is lit.
    misc.firstPetCfgId = 4;
    Receive(MSG_MISC_INFO_SYNC, misc);
    Trigger(eGTT_AcceptQuest, 2);
    ASSERT_EQ(CopyParent()->ChildCount(), 1);
    EXPECT_EQ(CopyParent()->Child(0)->Name(), "12");
}

TEST_F(Guides, AStepThatIsOverIsNotBroughtBackByItsLateControlOrItsWaitingTask) {
    test::FillTable<GuideConfigMgr>(kColumns, {"1|51|3|2|MainIconUI|MainIconUI|TopContainer/Later|Late",
                                               "2|52|3|3|BagUI|||Waits for the bag", "3|53|3|4||||Next guide",
                                               "4|53|3|4||||Its second step"});
    Trigger(eGTT_AcceptQuest, 2);
    Module().ForceGuideFinish();
    // The control arrives only after its guide has been cleared. The search for it must have ended
    // with the guide, or a copy would now appear over an idle screen.
    Node::Create("Later", UIMgr::Instance().GetUI("MainIconUI")->GetSceneNode()->Find("TopContainer"));
    Run(0.5F);
    EXPECT_EQ(CopyParent()->ChildCount(), 0);
    EXPECT_FALSE(OverlayShown());

    Trigger(eGTT_AcceptQuest, 3);
    Module().ForceGuideFinish();
    Trigger(eGTT_AcceptQuest, 4);
    // Opening the bag is what the cleared step of type 52 was waiting for, while type 53 is
    // already on screen.
    OpenBag();
    EXPECT_EQ(ShownId(), 3U) << "the old step stays away";
    // The process number still belongs to the first of the two steps, so the old task has not
    // moved the new guide on either.
    EXPECT_EQ(Module().CurProcess(), 1);
}

TEST_F(Guides, ATimedStepAtTheQuestTargetFinishesByItself) {
    test::FillTable<GuideConfigMgr>(kColumns, {"1|51|12|1001||||You are here|||1|3", "2|51|12|1001||||Next"});
    Trigger(eGTT_ReachQuestTarget, 1001);
    // The 3 in ExtendParam2 is the time in seconds. With the 0.2 run by the trigger, 2.7 seconds
    // have passed here and the step still stands; one more second makes 3.7 and the next step is
    // up.
    RunFor(2.5F);
    EXPECT_EQ(ShownId(), 1U);
    RunFor(1);
    EXPECT_EQ(ShownId(), 2U);
}

TEST_F(Guides, AKeptTipShowsBetweenItsQuestsAndAReleasedOneNeverShows) {
    test::FillTable<GuideConfigMgr>(kColumns, {"1|40|13|0||||Held||1|1|101|102", "2|41|9|0||||Nothing||1"});
    Sync({});
    Run(0.2F);
    EXPECT_EQ(GuideMgr::Instance().GuideStates().Count(), 1) << "the empty state finishes at once";

    QuestMgr& quests = QuestMgr::Instance();
    // The row keeps 101 and 102 in its second and third extra numbers: accepting the first brings
    // the tip up, and finishing the second takes it down and removes its state.
    quests.OnQuestAcceptAction(Quest(101, eQuestStatus::eQS_InComplete));
    Run(0.2F);
    EXPECT_EQ(ShownId(), 1U);
    quests.OnQuestFinishedAction(Quest(102, eQuestStatus::eQS_Over));
    Run(0.2F);
    EXPECT_TRUE(GuideMgr::Instance().GuideStates().empty());
    EXPECT_FALSE(OverlayShown());

    test::FillTable<GuideConfigMgr>(kColumns, {"3|42|13|0|BagUI|||Bag tip||1|1|101|102"});
    Sync({});
    quests.OnQuestAcceptAction(Quest(101, eQuestStatus::eQS_InComplete));
    Run(0.2F);
    // The tip is waiting for the bag at this point, with its quest already accepted. The
    // disconnect releases it, so opening the bag afterwards must not bring it up.
    LoginMgr::Instance().OnDisConnecAction();
    OpenBag();
    EXPECT_NE(ShownId(), 3U);
}

TEST_F(Guides, ASubStepSwaysItsArrowByTheClipOfItsSide) {
    test::FillTable<GuideConfigMgr>(kColumns,
                                    {"1|56|3|||||Left||||||||||2|0|1", "2|57|3|||||Right||||||||||2|0|0"});
    // The same animation serves both sides, so it is fetched once. The rows differ in IsLeft, 1
    // and then 0, and that picks the clip.
    const Handle<Animation> sway = Get<Animation>("GuideUI/TalkWidget/Sub");
    Module().GuideHandle(56);
    Run(0.2F);
    EXPECT_EQ(sway->CurrentStateName(), "UI_GuideArrowLeft");
    Module().ForceGuideFinish();
    Module().GuideHandle(57);
    Run(0.2F);
    EXPECT_EQ(sway->CurrentStateName(), "UI_GuideArrowRight");
    EXPECT_LT(Find("GuideUI/TalkWidget/Sub/ArrowSprite")->LocalScale().x, 0) << "turned to the right";
}

TEST_F(GuidesGallery, StepOverTheHudAndOverTheBag) {
    test::LoadSampleTables({"guide"});
    Module().GuideHandle(2);
    Run(0.5F);
    ShotFollowed("guide_hud");
    Module().ForceGuideFinish();
    OpenBag();
    // This row gives its own hand place, turns the hand by 180 and lights a radius of 140 instead
    // of the default 120, so the shots show these settings at each screen shape.
    test::FillTable<GuideConfigMgr>(kColumns,
                                    {"1|55|3||BagUI|BagUI|TabContainer/TabButton1|Tonics and other"
                                     " supplies are kept on this page.|1|||||||1|-760;350;0||||180|140"});
    Module().GuideHandle(55);
    Run(0.5F);
    ShotFollowed("guide_bag");
}

TEST_F(GuidesGallery, ASubStepWithItsArrow) {
    // NoticeType 2 selects the talk box with the arrow, and IsBlackBg 0 leaves the shade out. No
    // control is named, so the shots show the box alone.
    test::FillTable<GuideConfigMgr>(
        kColumns, {"1|56|3|||||Each pet has its stats, skills and nature here.||||||||||2|0"});
    Module().GuideHandle(56);
    Run(0.5F);
    ShotFollowed("guide_sub");
}

}  // namespace
}  // namespace wm
