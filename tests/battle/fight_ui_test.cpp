/*
 * Drives the battle windows through a sample battle and reads the outcome from the scene: which
 * nodes are shown, their texts, sprites and positions. The fixture starts the scripts and windows;
 * Choose then enters a battle and moves it to command selection, from where a test taps, drags or
 * feeds in server messages. Several tests write into the begin message or a pet and refresh the
 * window, which reads those objects afresh. Time passes through helpers such as RunFor and Step,
 * so a check placed before them sees what the last call left. Tests under the gallery name also
 * take pictures.
 */
#include "battle/ui/fight_ui.h"

#include "battle/fight_mgr.h"
#include "battle/modules/fight_auto_room_module.h"
#include "battle/objects/pet_object.h"
#include "battle/objects/pet_object_modules.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_dialog_ui.h"
#include "battle/ui/fight_hunting_ui.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_pet_attr_container.h"
#include "battle/ui/fight_pet_info_container.h"
#include "battle/ui/fight_power_tip_ui.h"
#include "battle/ui/fight_press_tips.h"
#include "battle/ui/fight_select_item_container.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/ui_root.h"
#include "hotupdate/il_app.h"
#include "login/login_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/battle/command_result.pb.h"
#include "protocol/battle/fight_command.pb.h"
#include "protocol/battle/fight_pet.pb.h"
#include "protocol/battle/fight_round.pb.h"
#include "protocol/pets/item.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "support/game/battle_test.h"
#include "support/game/functions.h"
#include "world/input_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

/// Shows that take no time.
constexpr char kShows[] = R"(
    local Open = class('Hot.FightOpenShowRoomModule')
    function Open:Construct(room) end
    function Open:Start(done) done() end
    local Command = class('Hot.FightCommandShowRoomModule')
    function Command:Construct(room, allDone) end
    function Command:IsHandling() return false end
)";

class FightWindow : public test::BattleTest {
protected:
    FightWindow() {
        // The scripts have to be in place before a battle starts its shows. The opening show calls
        // done inside Start and the command show reports IsHandling as false, so neither holds a
        // test up.
        ILApp::Instance().Start(kShows);
        FightUI::Instance().Init();
        FightHuntingUI::Instance().Init();
    }

    // A test can change the begin message before passing it in, as the hunt does with its room
    // type. The battle is left at command selection with one second run, so that what this state
    // opens has had time to appear.
    void Choose(const MSG::FightBegin& begin = WildBegin()) {
        EnterBattle(begin);
        SwitchState(eFightRoomState::eFRS_SelectCommand);
        RunFor(1);
    }

    static void OpenFunctions() {
        using enum eFunctionTokenType;
        // The call is qualified because inside the class the plain name finds this member, which
        // takes no arguments and hides the one in test.
        test::OpenFunctions({eFTT_BagUI, eFTT_FightSwitchPet, eFTT_AutoFight, eFTT_Acclerate});
    }

    /// Gives the first of three kinds of ball.
    Handle<Node> OpenBallList() {
        // The items, 12 of each kind, and the functions are in place before the battle, so the
        // ball button has something to list when it is tapped. The name of the returned node ends
        // in 100000, the id of the first ball.
        MSG::MsgItemSync bag;
        for (const std::uint32_t itemId : {100000, 100001, 100002}) {
            bag.itemInfo.push_back(MakeRef<MSG::MsgItemInfo>());
            bag.itemInfo.back()->itemId = itemId;
            bag.itemInfo.back()->overlap = 12;
        }
        Receive(MSG_ITEM_SYNC, bag);
        OpenFunctions();
        Choose();
        Tap("MiddleRightContainer/BallButton");
        RunFor(1);
        return Find("ItemScrollView/Grid/1100100000");
    }
};

using FightWindowGallery = FightWindow;

TEST_F(FightWindow, TheCountdownWaitsForTheClocksSecondToShow) {
    Choose();
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    // GetFightBein gives the message the battle runs on, so writing its roomType changes the kind
    // of battle in place, without a new entrance. Several tests below rely on this too.
    FightMgr::Instance().GetFightBein()->roomType = 101;
    room->SetWaitingSeconds(7);
    // Hiding and showing the window puts the countdown back to waiting: it is off right after the
    // show and comes on within a second. With 7 seconds set, what is left has one digit, hence the
    // check on the prefix 00:00:0 instead of an exact text.
    FightUI::Instance().SetVisible(false);
    Step();
    FightUI::Instance().SetVisible(true);
    const Handle<Node> countdown = Find("TopLeftContainer/CountDownContainer");
    EXPECT_FALSE(countdown->ActiveSelf());
    RunFor(1);
    EXPECT_TRUE(countdown->ActiveSelf());
    EXPECT_TRUE(TextOf("CountDownContainer/TimeLabel").starts_with("00:00:0"));
}

TEST_F(FightWindow, ABubbleOutlivesTheWindowsClosingUntilItsTimeRunsOut) {
    Choose();
    MSG::MsgFightSendEmojiRes reply;
    reply.emoji = 2;
    // The sender is the player, whose bubble is DialogContainer1.
    reply.sendUserId = PlayerMgr::Instance().GetDBID();
    Receive(MSG_FIGHT_SEND_EMOJI_RES, reply);
    const Handle<Node> bubble = Find("FightUI/DialogContainer1");
    FightUI::Instance().SetVisible(false);
    FightUI::Instance().SetVisible(true);
    EXPECT_TRUE(bubble->ActiveSelf());
    // Closing the window must not end the bubble, but it must not make it last for good either:
    // its time still runs out within these four seconds.
    RunFor(4);
    EXPECT_FALSE(bubble->ActiveSelf());
}

TEST_F(FightWindow, ALineOutlivesItsBattle) {
    Choose();
    int finished = 0;
    // The callback holds finished by reference, so the line has to end before the test does; the
    // last run sees to that.
    FightInfoUI::Instance().AddText("Parting words", [&] { ++finished; });
    RunFor(0.5F);
    // Dropping the connection ends the battle half a second into the line. The line stays up for
    // its time and still calls back once, so neither step may depend on the room being there.
    LoginMgr::Instance().OnDisConnecAction();
    ASSERT_FALSE(FightMgr::Instance().IsInFight());
    RunFor(0.5F);
    EXPECT_TRUE(Shows("Parting words"));
    RunFor(FightInfoUI::kLineSeconds);
    EXPECT_EQ(finished, 1);
}

TEST_F(FightWindow, AStageListForAPetOffTheFieldKeepsItsLook) {
    Choose();
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    const auto stage = MakeRef<MSG::FightPetFightStatusInfo>();
    // Type 10 is the one drawn in AttackState, as the label check shows. The value is signed, and
    // -1 has to reach the label with its sign.
    stage->statusType = 10;
    stage->statusValue = -1;
    room->GetPetByPetId(1)
        ->GetCamp()
        ->GetPetObjectByPetId(1)
        ->GetObjectModule<PetFightStatusObjectModule>()
        ->AddPetFightStatus(stage);
    FightUI::Instance().RefreshUI();
    const Ref<PetAttrStateContainer> stages = FightUI::Instance().GetPetAttrStateContainer(1);
    const Handle<Node> attack = stages->GetSceneNode()->Find("ScrollView/Grid/AttackState");
    ASSERT_TRUE(stages->GetSceneNode()->ActiveSelf());
    EXPECT_EQ(attack->Get<Label>("ValueLabel")->Text(), "-1");

    // Pet 2 is in the room but not on the field. Refreshing with it switches the stage off yet
    // leaves the container on and tied to pet 1, so GetPetObjId does not tell which pet was passed
    // in last.
    stages->Refresh(*room->GetPetByPetId(2));
    EXPECT_FALSE(attack->ActiveSelf());
    EXPECT_TRUE(stages->GetSceneNode()->ActiveSelf());
    EXPECT_EQ(stages->GetPetObjId(), 1);
}

TEST_F(FightWindow, TheHuntsSpeedButtonFollowsItsFunction) {
    Show<FightHuntingUI>();
    const Handle<Node> speed = Find("FightHuntingUI/TopLeftContainer/SpeedButton");
    // The button is moved to the origin first, so that its position at the end proves the widget
    // placed it.
    speed->SetLocalPosition({0, 0, 0});
    // The widget is built over the window's own container and its handler is called by hand. While
    // the function is closed the handler switches the button off; once it is open, the same call
    // shows the button and sets its place.
    FightHuntingTopLeftWidget widget(Find("FightHuntingUI/TopLeftContainer"));
    widget.OnSystemFunctionUpdateAction();
    EXPECT_FALSE(speed->ActiveSelf());
    test::OpenFunctions({eFunctionTokenType::eFTT_Acclerate});
    widget.OnSystemFunctionUpdateAction();
    EXPECT_TRUE(speed->ActiveSelf());
    EXPECT_EQ(speed->LocalPosition(), Vec3(100, -100, 0));
}

TEST_F(FightWindow, TheHitPointBarChangesColourByBand) {
    Choose();
    const auto info = FightUI::Instance().GetPetUIContainer(kWildPetId);
    const Handle<Node> hp = info->GetSceneNode()->Find("HpContainer");
    const auto bar = hp->Get<Sprite>("HpProgressBar/ForeGroundSprite");
    // The cases sit on the edges of the bands: 29 of 100 is still Hong, 30 is already Huang and 50
    // is already Lv. One container takes them in turn, so the sprite has to change with each call.
    for (const auto& [hitPoints, sprite] :
         {std::pair{29, "XueTiao_Hong"}, {30, "XueTiao_Huang"}, {50, "XueTiao_Lv"}}) {
        info->SetHp(hitPoints, 100);
        EXPECT_EQ(bar->SpriteName(), sprite);
        EXPECT_FLOAT_EQ(hp->Get<ProgressBar>("HpProgressBar")->Value(), hitPoints / 100.0F);
    }
    // The loop leaves the bar at its last case, 50 of 100.
    EXPECT_EQ(hp->Get<Label>("NumberLabel")->Text(), "50/100");
    EXPECT_EQ(hp->ChildCount(), 2) << "the bar and its number, with no trail of what was lost";
}

TEST_F(FightWindow, OnlyAWildBattleHidesTheFoesBallRow) {
    Choose();
    constexpr char kOwnBalls[] = "FightInfoContainer1/BallContainer/BgSprite/BallSprite{0}";
    // The player's two pets light ball 2 and leave ball 3 off.
    EXPECT_TRUE(IsShown(Format(kOwnBalls, 2)));
    EXPECT_FALSE(IsShown(Format(kOwnBalls, 3)));
    constexpr char kWildBall[] = "FightInfoContainer2/BallContainer/BgSprite/BallSprite1";
    EXPECT_FALSE(IsShown(kWildBall));
    // SetPetInfoVisible takes no account of the kind of battle, so it brings the wild pet's row
    // back. A RefreshUI has to follow it wherever that row must stay hidden.
    FightUI::Instance().SetPetInfoVisible(true);
    EXPECT_TRUE(IsShown(kWildBall)) << "showing the blocks shows both rows, and the refresh picks";
    FightUI::Instance().RefreshUI();
    EXPECT_FALSE(IsShown(kWildBall));

    // The same refresh now leaves the row on, so the choice is made from roomType at each refresh
    // and not once at the entrance.
    FightMgr::Instance().GetFightBein()->roomType = static_cast<std::uint32_t>(eFightRoomType::eFRT_Npc);
    FightUI::Instance().RefreshUI();
    EXPECT_TRUE(IsShown(kWildBall));
}

TEST_F(FightWindow, ASkillSlotShowsItsSkillOrAnEmptySlotOfTheNormalType) {
    Choose();
    // Pet 1 has three skills, so slot 2 is filled and slot 4 is not.
    EXPECT_EQ(TextOf("Skill2/PPSprite/NumberLabel"), "20/20");
    EXPECT_TRUE(IsShown("Skill2/CategorySprite"));
    EXPECT_FALSE(IsShown("Skill2/EmptyLabel"));

    const Handle<Node> empty = Find("SkillContainer/Skill4");
    EXPECT_TRUE(IsShown(empty->Find("EmptyLabel")));
    EXPECT_EQ(empty->Get<Label>("NameLabel")->Text(), "");
    EXPECT_EQ(empty->Get<Label>("AttrLabel")->Text(), "");
    EXPECT_FALSE(IsShown(empty->Find("PPSprite")));
    EXPECT_FALSE(IsShown(empty->Find("CategorySprite")));
    // An empty slot still draws its tag and its background, both with the sprite numbered 1. They
    // have to be set on purpose, or a slot emptied later would keep the colours of its former
    // skill.
    const Handle<Sprite> tag = empty->Get<Sprite>("BgContainer/AttrBgSprite");
    EXPECT_TRUE(IsShown(tag));
    EXPECT_EQ(tag->SpriteName(), "Petxy1");
    EXPECT_EQ(empty->Get<Sprite>("BgContainer/BgSprite")->SpriteName(), "Petdy1");
}

TEST_F(FightWindow, APetTipNamesEachSkillsTypeWithoutItsBadge) {
    Choose();
    FightPetPressUI::Instance().Show({-390, 0, 0}, FightMgr::Instance().GetFightRoom()->GetPetByPetId(1));
    const Handle<Node> tip = Find("FightPetPressUI");
    // The tip stands 200 to the left of the x it is given: -390 becomes -590. Its y and its height
    // of 419 go with the number of skills, so a sample pet with more or fewer than three would
    // need other numbers here.
    EXPECT_EQ(tip->LocalPosition(), Vec3(-590, -86, 0)) << "three skills";
    EXPECT_EQ(tip->Get<Sprite>("Container/BgSprite")->Height(), 419);
    const Handle<Node> row = tip->Find("Container/Skill2");
    EXPECT_TRUE(row->ActiveSelf());
    EXPECT_EQ(row->Get<Label>("AttrSprite/AttrLabel")->Text(), "Flame");
    EXPECT_EQ(row->Get<Sprite>("AttrSprite")->SpriteName(), "");
    EXPECT_FALSE(tip->Find("Container/Skill4")->ActiveSelf());
}

TEST_F(FightWindow, APetWithoutAbilitiesHasNoAbilityButton) {
    Choose();
    EXPECT_TRUE(IsShown("FightUI/AbilityButton1"));
    // The list is emptied in the config object itself, which the window reads again on the
    // refresh.
    FightMgr::Instance().GetFightRoom()->GetPetByPetId(1)->GetPetCfg()->Ability.clear();
    FightUI::Instance().RefreshUI();
    EXPECT_FALSE(IsShown("FightUI/AbilityButton1")) << "it would describe the ability of the pet before";
}

TEST_F(FightWindow, ANewTurnAfterThePetListOpensThePanelOnTheSkills) {
    OpenFunctions();
    Choose();
    Tap("MiddleRightContainer/PetButton");
    RunFor(1);
    ASSERT_TRUE(IsShown("PetContainer/PetScrollView"));
    // Leaving command selection and coming back makes a new turn. The pet list was open when the
    // old turn ended, and the panel must not keep it: the skills come first again.
    SwitchState(eFightRoomState::eFRS_UseCommand);
    SwitchState(eFightRoomState::eFRS_SelectCommand);
    RunFor(1);
    EXPECT_FALSE(IsShown("PetContainer/PetScrollView"));
    EXPECT_TRUE(IsShown("SkillContainer/Skill1"));
}

TEST_F(FightWindow, TheRoundShowsInGuildGymAndPvpBattlesAlone) {
    Choose();
    // The battle leaves command selection first, so that the sync, which also carries the round
    // number, brings it back as a real change of state.
    SwitchState(eFightRoomState::eFRS_UseCommand);
    MSG::FightSwitchStateSync sync;
    sync.roomState = static_cast<std::uint32_t>(eFightRoomState::eFRS_SelectCommand);
    sync.roundInfo = MakeRef<MSG::FightRoundInfo>();
    sync.roundInfo->roundNumber = 3;
    Receive(MSG_FIGHT_SWITCH_STATE_SYNC, sync);
    RunFor(1);
    const struct {
        std::uint32_t roomType;
        bool isShown;
    } cases[] = {{static_cast<std::uint32_t>(eFightRoomType::eFRT_Npc), false},
                 {static_cast<std::uint32_t>(eFightRoomType::eFRT_ConsortiaGym), true},
                 {101, true},
                 {static_cast<std::uint32_t>(eFightRoomType::eFRT_FieldPet), false}};
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    // Only the room type differs between the cases. The text is 3 in each, so the refresh writes
    // the number even where the label is hidden, and the type decides its visibility alone.
    for (const auto& [roomType, isShown] : cases) {
        FightMgr::Instance().GetFightBein()->roomType = roomType;
        FightUI::Instance().RefreshRoundLabel(room);
        EXPECT_EQ(TextOf("FightUI/FightRoundLabel"), "3") << roomType;
        EXPECT_EQ(IsShown("FightUI/FightRoundLabel"), isShown) << roomType;
        EXPECT_FALSE(IsShown("FightUI/FightDamage")) << roomType;
    }
}

TEST_F(FightWindow, LinesShowInTurnAndFinishOnce) {
    Choose();
    int finished = 0;
    FightInfoUI::Instance().AddText(List<std::string>{"One", "Two"}, [&] { ++finished; });
    RunFor(0.5F);
    EXPECT_TRUE(Shows("One"));
    // The tap cuts One short and brings Two without calling back, because the callback belongs to
    // the whole list. It comes when the time of the last line is over, and the further wait shows
    // that it does not come again.
    Tap("FightInfoUI/NextButton");
    RunFor(0.5F);
    EXPECT_TRUE(Shows("Two"));
    EXPECT_EQ(finished, 0);
    RunFor(FightInfoUI::kLineSeconds);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Shows("Two"));
    RunFor(FightInfoUI::kLineSeconds);
    EXPECT_EQ(finished, 1);
}

TEST_F(FightWindow, ADraggedCellFollowsTheFingerAndGoesBack) {
    const Handle<Node> node = OpenBallList();
    const Vec3 home = node->Position();
    const auto cell = MakeRef<FightItemUI>();
    // This cell is made over a node the window already shows. The Ref keeps it alive while the
    // list works with the plain pointer it gets from SetDraggingItem.
    cell->Init(node);
    const auto list = MakeRef<FightSelectItemContainer>(Find("FightUI/ItemContainer"), [] {});
    list->SetDraggingItem(&*cell);

    InputMgr& input = InputMgr::Instance();
    // OnDraggingAction takes screen points, so GUI positions go through ToScreen first. The checks
    // allow 1 unit for the conversion there and back.
    input.OnDraggingAction(Vec3(GuiSpace::ToScreen({home.x + 50, home.y}), 0), 0, 0);
    EXPECT_NEAR(node->Position().x, home.x + 50, 1);
    // At this point the dragged cell is hidden while the drag goes on. Letting go has to show it,
    // put it back home and clear the dragged item, although the end point passed in is zero.
    input.OnDraggingAction(Vec3(GuiSpace::ToScreen({0, 200}), 0), 0, 0);
    EXPECT_FALSE(cell->IsVisible());
    input.OnDragEndAction(Vec3());
    Step(2);
    EXPECT_TRUE(cell->IsVisible());
    EXPECT_FALSE(list->IsDraggingItem());
    EXPECT_NEAR(node->Position().x, home.x, 1);
}

TEST_F(FightWindow, ADraggedCellsDepthsMoveOnlyOutsideTheirBands) {
    const Handle<Node> node = OpenBallList();
    const auto cell = MakeRef<FightItemUI>();
    cell->Init(node);
    const Handle<Sprite> icon = node->Get<Sprite>("ItemSprite");
    struct Case {
        int start;
        int up;
        int down;
    };
    // Up lifts depths to 99; down lowers depths from 101, so 100 stays in both.
    for (const Case& c : {Case{5, 105, 5}, Case{99, 199, 99}, Case{100, 100, 100}, Case{101, 101, 1}}) {
        // The depth is set again before each direction, so both results start from the same
        // number. Each way moves by 100, and the bounds keep repeated calls from adding up: up
        // takes 5 to 105, and a second up would leave 105 alone; down takes 101 to 1, and a second
        // down would leave 1 alone.
        icon->SetDepth(c.start);
        cell->childDepthUp();
        EXPECT_EQ(icon->Depth(), c.up) << c.start;
        icon->SetDepth(c.start);
        cell->childDepthDown();
        EXPECT_EQ(icon->Depth(), c.down) << c.start;
    }
}

TEST_F(FightWindow, AMissingLineStillFinishesOnce) {
    Choose();
    int finished = 0;
    // An empty list has no line whose end could call back, so the window has to do it by itself. A
    // caller that goes on only from its callback would otherwise wait for good.
    FightInfoUI::Instance().AddText(List<std::string>{}, [&] { ++finished; });
    RunFor(1);
    EXPECT_EQ(finished, 1);
    RunFor(FightInfoUI::kLineSeconds);
    EXPECT_EQ(finished, 1);
}

TEST_F(FightWindow, AutoFightSurvivesHavingNoSkillOrNoTargetToPick) {
    constexpr std::uint32_t kManualOnlySkill = 7009;
    Choose();
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    const auto autoFight = room->GetRoomModule<FightAutoRoomModule>();
    // The skill objects are changed in place, so all three slots of pet 1 hold a skill that auto
    // fight does not pick, and it is left without a choice.
    for (const std::uint32_t slot : {1, 2, 3}) {
        room->GetPetByPetId(1)->GetSkill(slot)->skillId = kManualOnlySkill;
    }
    EXPECT_NO_THROW(autoFight->SetIsAuto(true));
    // Now the foe has no hit points left, so there is no target either. Auto fight is switched on
    // a second time without having been switched off, and that must not throw.
    room->GetPetByPetId(kWildPetId)->AddHp(-1000);
    EXPECT_NO_THROW(autoFight->SetIsAuto(true));
}

TEST_F(FightWindowGallery, BallList) {
    // The position is copied once, so the press and the release land on the same point.
    const Vec2 ball(OpenBallList()->Position());
    Shot("fight_balls");
    TouchDown(ball);
    // A press held for a second brings up the tip of the item; the release takes it away again.
    RunFor(1);
    EXPECT_TRUE(IsShown("FightItemPressUI"));
    Shot("fight_item_tip");
    TouchUp(ball);
    Settle();
    EXPECT_FALSE(IsShown("FightItemPressUI"));
}

TEST_F(FightWindow, ABallRefusedInAnNpcBattleHoldsItsCellUntilTheNextCommandResult) {
    const Handle<Node> ball = OpenBallList();
    // The kind of battle changes after the list is open, so the refusal comes from the tap and not
    // from the way the list was built.
    FightMgr::Instance().GetFightBein()->roomType = static_cast<std::uint32_t>(eFightRoomType::eFRT_Npc);
    Tap(ball);
    EXPECT_FALSE(ball->Get<Button>()->IsInteractable());
    // An empty result is enough to free the cell; nothing in it has to name the ball or the
    // refusal.
    Receive(MSG_FIGHT_COMMAND_RESULT_SYNC, MSG::FightCommandResultSync());
    EXPECT_TRUE(ball->Get<Button>()->IsInteractable());
}

TEST_F(FightWindowGallery, PetList) {
    OpenFunctions();
    Choose();
    Tap("MiddleRightContainer/PetButton");
    RunFor(1);
    Shot("fight_pets");
    Tap("PetScrollView/PetButton1");
    Settle();
    Shot("fight_pet_offer");
}

TEST_F(FightWindowGallery, AbilityAndStages) {
    Choose();
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    // The 1 is written as a 64-bit number because the braces need one type for both ids; a plain 1
    // is an int, and the list would not compile.
    for (const std::uint64_t petId : {std::uint64_t{1}, kWildPetId}) {
        const Ref<PetObject> pet = room->GetPetByPetId(petId)->GetCamp()->GetPetObjectByPetId(petId);
        for (const std::uint32_t type : {10, 11, 12, 14, 20}) {
            const auto stage = MakeRef<MSG::FightPetFightStatusInfo>();
            stage->statusType = type;
            // Even types get 2 and odd ones -1, so one picture holds both signs; 11 is the odd
            // type here.
            stage->statusValue = type % 2 == 0 ? 2 : -1;
            pet->GetObjectModule<PetFightStatusObjectModule>()->AddPetFightStatus(stage);
        }
    }
    FightUI::Instance().RefreshUI();
    Step(2);
    Shot("fight_stages");

    Tap("FightUI/AbilityButton1");
    EXPECT_TRUE(Shows("Flame skills grow stronger"));
    Shot("fight_ability");
    // A tap away from the button closes the ability text.
    TapAt({400, 0});
    EXPECT_FALSE(IsShown("AbilityButton1/AbilityMoreInfoContainer"));
}

TEST_F(FightWindowGallery, WildBattle) {
    OpenFunctions();
    Choose();
    // Slot 2 carries an effect mark against this foe and slot 1 has none, so one picture shows
    // both looks.
    EXPECT_FALSE(IsShown("Skill1/EffectContainer"));
    EXPECT_TRUE(IsShown("Skill2/EffectUpSprite"));
    const Ref<PetInfo> pet = FightMgr::Instance().GetFightRoom()->GetPetByPetId(1);
    // 24 of 60 is 0.4, which gives the foe's block a bar that is neither full nor empty.
    FightUI::Instance().GetPetUIContainer(kWildPetId)->SetHp(24, 60);
    Step(3);
    ShotAtEveryShape("fight_skills");

    FightSkillPressUI::Instance().ShowUI({135, 0, 0}, 1015);
    FightPetPressUI::Instance().Show({-390, 0, 0}, pet);
    Settle();
    Shot("fight_tips");
    // Both tips are closed by hand, since nothing else in the test takes them off before the next
    // picture.
    FightSkillPressUI::Instance().SetVisible(false);
    FightPetPressUI::Instance().SetVisible(false);

    Tap("FightInfoContainer2/PetDetailInfoButton");
    FightInfoUI::Instance().AddTextByMsgCfg("FightInfoUI_SkillNoPPValue", "Headlong");
    RunFor(1);
    EXPECT_TRUE(IsShown("FightPetDetailInfoUI/DegreeLabel"));
    EXPECT_EQ(TextOf("FightPetDetailInfoUI/TrainLabel"), "") << "an untrained pet's grade has no quality";
    Shot("fight_details");
}

TEST_F(FightWindow, ABubbleShowsAnEmojiOrAPhraseOverItsBackground) {
    Choose();
    const Handle<Node> bubble = Find("FightUI/DialogContainer1");
    const struct {
        std::uint32_t emoji;
        bool isEmojiShown;
        bool isLabelShown;
    } cases[] = {{2, true, false}, {8, false, true}, {5, true, false}};
    // The phrase, 8, comes between two emojis, so the same bubble has to change both ways: the
    // sprite goes off for 8, and the label goes off again for 5.
    for (const auto& [emoji, isEmojiShown, isLabelShown] : cases) {
        MSG::MsgFightSendEmojiRes reply;
        reply.emoji = emoji;
        reply.sendUserId = PlayerMgr::Instance().GetDBID();
        Receive(MSG_FIGHT_SEND_EMOJI_RES, reply);
        Step();
        EXPECT_TRUE(bubble->ActiveInHierarchy()) << emoji;
        EXPECT_EQ(bubble->Find("EmoticonSprite")->ActiveInHierarchy(), isEmojiShown) << emoji;
        EXPECT_EQ(bubble->Find("DialogWidgetContainer/DialogLabel")->ActiveInHierarchy(), isLabelShown)
            << emoji;
        EXPECT_TRUE(bubble->Find("DialogWidgetContainer/BgSprite")->ActiveInHierarchy()) << emoji;
    }
}

TEST_F(FightWindow, AnEmojiIsDrawnInFrontOfItsBubble) {
    Choose();
    MSG::MsgFightSendEmojiRes reply;
    reply.emoji = 1;
    reply.sendUserId = PlayerMgr::Instance().GetDBID();
    Receive(MSG_FIGHT_SEND_EMOJI_RES, reply);
    Step();
    // The state of the nodes does not tell which one is drawn in front, so the test reads a pixel
    // of the captured picture, 45 to the left of the sprite's centre. White would have blue at 1,
    // while the face has less than 0.5 there.
    const Vec3 centre = Find("FightUI/DialogContainer1/EmoticonSprite")->Position();
    const Color face = ColorAt(Capture(), Vec2(centre.x - 45, centre.y));
    EXPECT_LT(face.b, 0.5F) << "the bubble's white background hides the emoji";
}

TEST_F(FightWindow, ASkillTipGrowsByTheWholeLinesOfItsDescription) {
    constexpr std::uint32_t kSkillId = 1015;
    FightSkillPressUI::Instance().ShowUI({135, 0, 0}, kSkillId);
    const Handle<Node> tip = Find("FightSkillPressUI");
    const auto description = tip->Get<Label>("Container/DescLabel");
    // The label has to keep the height that a case sets instead of taking one from its text, or
    // all the cases would measure the same tip.
    description->SetOverflow(Overflow::Shrink);
    const struct {
        float height;
        float y;
        float background;
    } cases[] = {{39, 56, 341}, {60, 56, 341}, {80, 96, 381}, {100, 96, 381}, {120, 136, 421}};
    // A line counts as 40, and the first one is part of the base: y 56, background 341. Each
    // further whole line adds 40 to both. So 100 holds two whole lines and gives 96 and 381, and
    // 120 holds three and gives 136 and 421. A height of 39, less than one line, must not make the
    // tip smaller than its base.
    for (const auto& [height, y, background] : cases) {
        description->SetHeight(height);
        FightSkillPressUI::Instance().ShowUI({135, 0, 0}, kSkillId);
        EXPECT_EQ(tip->LocalPosition(), Vec3(435, y, 0)) << height;
        EXPECT_EQ(tip->Get<Sprite>("Container/BgSprite")->Height(), background) << height;
    }
}

TEST_F(FightWindowGallery, Phrases) {
    Choose();
    MSG::MsgFightSendEmojiRes reply;
    // The reply is given just the number 8, so the phrase checked below comes from the client's
    // own data.
    reply.emoji = 8;
    Receive(MSG_FIGHT_SEND_EMOJI_RES, reply);
    Step();
    EXPECT_TRUE(Shows("Nice move!"));
    Show<FightDialogUI>();
    Shot("fight_phrases");
}

TEST_F(FightWindowGallery, Hunt) {
    MSG::FightBegin begin = WildBegin();
    begin.roomType = static_cast<std::uint32_t>(eFightRoomType::eFRT_Hunting);
    // The type is set before the entrance, not written in afterwards as in other tests, because
    // the entrance decides which window opens: a hunt leaves FightUI hidden.
    Choose(begin);
    EXPECT_FALSE(FightUI::Instance().IsVisible());
    Shot("fight_hunt");
}

TEST_F(FightWindowGallery, PowerTip) {
    FightPowerTipUI::Instance().ShowUI(1000, 1200, 0.9F);
    // After 0.8 seconds the tip reads the whole gain, 1200 less 1000.
    RunFor(0.8F);
    EXPECT_TRUE(Shows("+200"));
    Shot("fight_power_tip");
}

}  // namespace
}  // namespace wm
