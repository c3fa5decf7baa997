/*
 * Runs the battle screen of a hunt: a speed button, the command buttons and one pet info panel.
 * `FightHuntingUI` listens to `FightMgr` from `Init` until `Release`, and its start, ready and
 * state handlers act only when `IsInCharge` finds a hunting room and loaded controls. The command
 * buttons show while the room waits for a command; in other states they, the pet info and the
 * ball-back button are hidden. Mud, bait and running away go out through `FightSendCommandTool`.
 */
#include "battle/ui/fight_hunting_ui.h"

#include "battle/ball/fight_vk_ball_room_module.h"
#include "battle/fight_mgr.h"
#include "battle/fight_send_command_tool.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_pet_info_container.h"
#include "battle/ui/fight_speed.h"
#include "engine/base/format.h"
#include "engine/gui/sprite.h"
#include "quests/functions/function_token_mgr.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

namespace {

constexpr FightSpeed::Factors kHuntingSpeedFactors{1.3F, 1.7F, 2.2F};
constexpr Vec3 kSpeedButtonAt(100, -100, 0);

void Throw(eFightCommandType command) {
    FightSendCommandTool::SendFightUseCommandMsg(command, 1, 1);
}

}  // namespace

WM_WINDOW(FightHuntingUI);

FightHuntingTopLeftWidget::FightHuntingTopLeftWidget(Handle<Node> node) : UIView(std::move(node)) {
    // `Next` gets the level that `SetSpeed` last stored, so each press moves on from what the
    // button shows.
    OnClick("SpeedButton", [this] { SetSpeed(FightSpeed::Next(speedLevel), true); });
}

void FightHuntingTopLeftWidget::SetSpeed(int addSpeed, bool isSave) {
    // `addSpeed` is the wanted level, not a step. The level that `Apply` returns is the one that
    // counts: it is stored and names the sprite, such as X2 for level 2.
    speedLevel = FightSpeed::Apply(addSpeed, kHuntingSpeedFactors, isSave);
    Bind<Sprite>("SpeedButton")->SetSpriteName(Format("X{0}", speedLevel));
}

void FightHuntingTopLeftWidget::OnSystemFunctionUpdateAction() {
    const Handle<Node> speedButton = BindNode("SpeedButton");
    speedButton->SetActive(FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_Acclerate));
    speedButton->SetLocalPosition(kSpeedButtonAt);
}

FightHuntingBottomWidget::FightHuntingBottomWidget(Handle<Node> node) : UIView(std::move(node)) {
    OnClick("CmdContainer/ThrowMudButton", [] { Throw(eFightCommandType::eFCT_ThrowMud); });
    OnClick("CmdContainer/ThrowBaitButton", [] { Throw(eFightCommandType::eFCT_ThrowBait); });
    // No command throws a hunting ball, so this one only sounds.
    OnClick("CmdContainer/BallButton", [] {});
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "RunAwayButton", [] { FightSendCommandTool::RunAway(); }, MSG_FIGHT_COMMAND_RESULT_SYNC);
}

void FightHuntingUI::Init() {
    FightMgr& fight = FightMgr::Instance();
    // Each handler added here needs its `Remove` in `Release`, or `FightMgr` would keep a handler
    // to a released window.
    fight.OnPreStartFightAction.Add(this, &FightHuntingUI::OnPreStartFightAction);
    fight.OnReadyUseCommandAction.Add(this, &FightHuntingUI::OnReadyUseCommandAction);
    fight.OnSwitchRoomStateAction.Add(this, &FightHuntingUI::OnSwitchRoomState);
    fight.OnEndFightAction.Add(this, &FightHuntingUI::OnEndFightAction);
}

void FightHuntingUI::Release() {
    BaseUI::Release();
    FightMgr& fight = FightMgr::Instance();
    fight.OnPreStartFightAction.Remove(this, &FightHuntingUI::OnPreStartFightAction);
    fight.OnReadyUseCommandAction.Remove(this, &FightHuntingUI::OnReadyUseCommandAction);
    fight.OnSwitchRoomStateAction.Remove(this, &FightHuntingUI::OnSwitchRoomState);
    fight.OnEndFightAction.Remove(this, &FightHuntingUI::OnEndFightAction);
}

void FightHuntingUI::OnInitUICtrl() {
    topLeftContainer = MakeRef<FightHuntingTopLeftWidget>(BindNode("TopLeftContainer"));
    bottomContainer = MakeRef<FightHuntingBottomWidget>(BindNode("BottomRightContainer"));
    petInfoContainer = MakeRef<FightPetInfoContainer>(BindNode("FightInfoContainer2"));
    OnClick("BallBackButton", [this] {
        // Without a room there is no throw to take back, but the buttons are restored all the
        // same.
        if (const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom()) {
            room->GetRoomModule<FightVKBallRoomModule>()->RemoveThrowBallInfo();
        }
        SetExcepPetInfoVisible(true);
        SetBallBackButtonVisible(false);
    });
}

void FightHuntingUI::SetPetInfoVisible(bool value) {
    petInfoContainer->SetVisible(value);
}

void FightHuntingUI::RefreshUI() {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    // Positions count from 1. Every pet found goes into the one panel, so if two positions hold a
    // pet, the later one stays on it. Without a room the loop does not start.
    for (std::uint32_t fightPos = 1; room && fightPos <= room->GetFightPosCount(); ++fightPos) {
        if (const Ref<PetInfo> pet =
                room->GetCampByType(eFightCampType::eFCT_BCamp)->GetPetInfoByFightPos(fightPos)) {
            petInfoContainer->FillPetInfo(*pet);
        }
    }
}

bool FightHuntingUI::IsInCharge() {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    // The load check comes last, so it runs only for a hunt. The handlers need it to be true
    // before they touch the widgets, which `OnInitUICtrl` creates.
    return room && room->GetFightRoomType() == eFightRoomType::eFRT_Hunting && CheckLoadResource();
}

void FightHuntingUI::OnPreStartFightAction() {
    if (IsInCharge()) {
        topLeftContainer->SetSpeed(FightSpeed::Saved(), true);
    }
}

void FightHuntingUI::OnReadyUseCommandAction() {
    if (IsInCharge()) {
        SetVisible(true);
        SetExcepPetInfoVisible(true);
        SetPetInfoVisible(true);
        RefreshUI();
    }
}

void FightHuntingUI::OnSwitchRoomState(eFightRoomState state) {
    if (!IsInCharge()) {
        return;
    }
    const bool isChoosing = state == eFightRoomState::eFRS_SelectCommand;
    SetExcepPetInfoVisible(isChoosing);
    if (isChoosing) {
        RefreshUI();
    } else {
        // `SetExcepPetInfoVisible` covers only the bottom widget, so the pet info and the
        // ball-back button are hidden separately. `OnReadyUseCommandAction` brings the pet info
        // back.
        SetPetInfoVisible(false);
        SetBallBackButtonVisible(false);
    }
}

}  // namespace wm
