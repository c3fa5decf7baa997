/*
 * Shows, hides and refills the battle window as battle events arrive. Init subscribes the handlers
 * and Release takes them off again. The handlers for the start of a fight, the command phase and
 * room states act only if IsInCharge agrees, then switch whole groups of panels. When commands are
 * to be chosen, BeginChoice refills both sides from the room's camps and resets the command
 * panels. The controls exist only after OnInitUICtrl, so handlers that can run earlier check for
 * the layout first.
 */
#include "battle/ui/fight_ui.h"

#include "battle/ball/fight_vk_ball_room_module.h"
#include "battle/fight_mgr.h"
#include "battle/fight_tool.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_command_panels.h"
#include "battle/ui/fight_dialog_ui.h"
#include "battle/ui/fight_pet_info_container.h"
#include "battle/ui/fight_select_skill_container.h"
#include "battle/ui/fight_top_left_container.h"
#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "hotupdate/il_object_model.h"
#include "net/net_mgr.h"
#include "pets/dex/pet_dex_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/battle/fight_command.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "runes/tower/rune_tower_fight_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

namespace {

/// Empty for a boss that the scripts do not know.
std::optional<std::int64_t> RoundLimit(const FightRoom& room) {
    // This room type has one limit for all its fights, while the others look it up by the boss's
    // id.
    if (room.GetFightRoomType() == eFightRoomType::eFRT_ConsortiaPve) {
        return ConstValueTool::GetUInValue("ConsortiaPve_BattleRoundNumber");
    }
    // The boss table lives in the scripts, so it is reached by class, method and field names given
    // as strings. Renaming any of them there breaks this lookup without a compile error.
    const ILObjectModel boss(ILObjectModel::GetSingleInstance("ConsortiaBossConfigMgr")
                                 .GetMethodReturn<ScriptValue>("GetConfig", room.GetConsortiaBossId()));
    if (!boss) {
        return std::nullopt;
    }
    return boss.GetFieldValue<int>("CombatRound");
}

}  // namespace

WM_WINDOW(FightUI);

// Each Add here has its Remove in Release, with the same object and method. A new subscription
// needs both, or the event would still name this window after its release.
void FightUI::Init() {
    FightMgr& fight = FightMgr::Instance();
    fight.OnPreStartFightAction.Add(this, &FightUI::OnPreStartFightAction);
    fight.OnReadyUseCommandAction.Add(this, &FightUI::OnReadyUseCommandAction);
    fight.OnSwitchRoomStateAction.Add(this, &FightUI::OnSwitchRoomState);
    fight.OnEndFightAction.Add(this, &FightUI::OnEndFightAction);
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Add(this,
                                                                  &FightUI::OnSystemFunctionUpdateAction);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &FightUI::OnSwitchGameStageSuccessAction);
}

void FightUI::Release() {
    BaseUI::Release();
    FightMgr& fight = FightMgr::Instance();
    fight.OnPreStartFightAction.Remove(this, &FightUI::OnPreStartFightAction);
    fight.OnReadyUseCommandAction.Remove(this, &FightUI::OnReadyUseCommandAction);
    fight.OnSwitchRoomStateAction.Remove(this, &FightUI::OnSwitchRoomState);
    fight.OnEndFightAction.Remove(this, &FightUI::OnEndFightAction);
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Remove(this,
                                                                     &FightUI::OnSystemFunctionUpdateAction);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this,
                                                               &FightUI::OnSwitchGameStageSuccessAction);
}

void FightUI::OnInitUICtrl() {
    topLeftContainer = MakeRef<FightTopLeftContainer>(BindNode("TopLeftContainer"));
    bottomRightContainer = MakeRef<FightBottomRightContainer>(BindNode("BottomRightContainer"));
    // Takes a plain pointer to the bottom right container, which therefore has to be made first.
    middleRightContainer =
        MakeRef<FightMiddleRightContainer>(BindNode("MiddleRightContainer"), &*bottomRightContainer);
    // Takes back the choice of a ball: the room forgets the throw, the command panels return and
    // this button hides itself.
    ballBackButton = OnClick("BallBackButton", [this] {
        if (const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom()) {
            room->GetRoomModule<FightVKBallRoomModule>()->RemoveThrowBallInfo();
        }
        SetExcepPetInfoVisible(true);
        SetBallBackButtonVisible(false);
    });
    own = BindSide(1);
    enemy = BindSide(2);
    isCatchedSprite = Bind<Sprite>("FightInfoContainer2/IsCatchedSprite");
    fightRoundLable = Bind<Label>("FightRoundLabel");
    totalDamageLabel = Bind<Label>("FightDamage");
}

// The key goes into the node names, twice in some paths: key 2 gives
// FightInfoContainer2/AbilityButton2, but FightInfoContainer2/BallContainer. The layout's nodes
// must keep to this pattern.
FightUI::Side FightUI::BindSide(int key) const {
    return {
        .info = MakeRef<FightPetInfoContainer>(BindNode(Format("FightInfoContainer{0}", key))),
        .stages = MakeRef<PetAttrStateContainer>(
            BindNode(Format("FightInfoContainer{0}/PetAttrStateContainer{0}", key))),
        .ability = MakeRef<FightPetAbilityContainer>(
            BindNode(Format("FightInfoContainer{0}/AbilityButton{0}", key))),
        .balls = MakeRef<FightBallContainer>(BindNode(Format("FightInfoContainer{0}/BallContainer", key))),
        .dialog = MakeRef<FightDialogContainer>(BindNode(Format("DialogContainer{0}", key))),
    };
}

void FightUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    // Updates that came before the layout existed were skipped, so the unlocked buttons are
    // brought up to date here.
    OnSystemFunctionUpdateAction();
    bottomRightContainer->OnPreOpen();
    topLeftContainer->OnPreOpen();
    own.dialog->OnPreOpen();
    enemy.dialog->OnPreOpen();
    // Stays hidden until RefreshRoundLabel meets a guild boss.
    totalDamageLabel->GetNode()->SetActive(false);
    // Registered only while the window is open; OnPreClose removes it.
    NetMgr::Instance().RegMsgAction(MSG_FIGHT_SEND_EMOJI_RES, this, &FightUI::OnFightSendDialogRes);
}

void FightUI::OnPreClose() {
    BaseUI::OnPreClose();
    topLeftContainer->OnPreClose();
    own.dialog->OnPreClose();
    enemy.dialog->OnPreClose();
    NetMgr::Instance().UnRegMsgAction(MSG_FIGHT_SEND_EMOJI_RES, this);
}

// Leaves just the auto fight and speed buttons, since SetExcepPetInfoVisible(false) also hides the
// buttons for running away and the type chart.
void FightUI::ShowUIOnlyTopLeftContainer() {
    if (!CheckLoadResource()) {
        return;
    }
    SetExcepPetInfoVisible(false);
    SetPetInfoVisible(false);
    SetBallBackButtonVisible(false);
    topLeftContainer->RestoreSettings();
    SetVisible(true);
}

void FightUI::SetExcepPetInfoVisible(bool value) {
    middleRightContainer->GetSceneNode()->SetActive(value);
    bottomRightContainer->GetSceneNode()->SetActive(value);
    topLeftContainer->SetRunAwayButtonVisible(value);
}

void FightUI::SetPetInfoVisible(bool value) {
    own.info->SetVisible(value);
    enemy.info->SetVisible(value);
    own.balls->SetVisible(value);
    // A PvP foe's team stays as the refresh left it.
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    // Without a room, the foe's balls follow the value like the rest.
    if (!room || !FightTool::IsPvpType(room)) {
        enemy.balls->SetVisible(value);
    }
}

// Brings back only the info panel of the player's side; the balls stay hidden even when value is
// true.
void FightUI::SetPlayerPetInfoVisible(bool value) {
    SetPetInfoVisible(false);
    own.info->SetVisible(value);
}

void FightUI::SetBallBackButtonVisible(bool value) {
    ballBackButton->GetNode()->SetActive(value);
}

// Returns a copy of the references, or a Side with all of them empty when no panel shows the pet.
// The three getters below rely on that to return empty instead of failing.
FightUI::Side FightUI::SideOf(std::uint64_t petObjId) const {
    for (const Side& side : {own, enemy}) {
        // The info is empty until OnInitUICtrl has bound the sides.
        if (side.info && side.info->GetPetObjId() == petObjId) {
            return side;
        }
    }
    return {};
}

Ref<FightPetInfoContainer> FightUI::GetPetUIContainer(std::uint64_t petObjId) const {
    return SideOf(petObjId).info;
}

Ref<PetAttrStateContainer> FightUI::GetPetAttrStateContainer(std::uint64_t petObjId) const {
    return SideOf(petObjId).stages;
}

Ref<FightPetAbilityContainer> FightUI::GetPetAbilityContainer(std::uint64_t petObjId) const {
    return SideOf(petObjId).ability;
}

void FightUI::RefreshUI() {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    if (!room || !room->IsInited()) {
        return;
    }
    middleRightContainer->Refresh();
    // Hidden first, so that a mark from an earlier wild battle does not stay. It comes back only
    // for a wild pet whose species the player already has.
    isCatchedSprite->GetNode()->SetActive(false);
    if (room->GetFightRoomType() == eFightRoomType::eFRT_FieldPet) {
        const Ref<PetInfo> wild = room->GetCampByType(eFightCampType::eFCT_BCamp)->GetPetInfoByFightPos(1);
        const Ref<PetConfig> species = wild ? wild->GetPetCfg() : nullptr;
        isCatchedSprite->GetNode()->SetActive(species && PetDexMgr::Instance().IsHave(species->ID));
    }
    // Before the pets, since one without abilities hides its button.
    own.ability->SetVisible(true);
    enemy.ability->SetVisible(false);
    RefreshCamp(*room, eFightCampType::eFCT_ACamp);
    RefreshCamp(*room, eFightCampType::eFCT_BCamp);
    RefreshRoundLabel(room);
}

// A camp is not a side: the player may be in camp A or camp B, so the comparison with
// GetPlayerCampType picks the panels. Field positions count from 1, and empty ones are skipped.
void FightUI::RefreshCamp(const FightRoom& room, eFightCampType type) {
    const Ref<FightCamp> camp = room.GetCampByType(type);
    for (std::uint32_t fightPos = 1; fightPos <= room.GetFightPosCount(); ++fightPos) {
        if (const Ref<PetInfo> pet = camp->GetPetInfoByFightPos(fightPos)) {
            RefreshPetInfo(*pet);
        }
    }
    const bool isOwn = type == room.GetPlayerCampType();
    FightBallContainer& balls = *(isOwn ? own : enemy).balls;
    // Cleared first, so a team of three leaves no balls over from an earlier team of six.
    balls.ClearAll();
    int index = 0;
    for (const std::uint64_t petId : camp->GetPetIdListByPlayerFightPos(1)) {
        // The index is raised before use, so the balls are numbered from 1. Each id in the list
        // must belong to a pet of this room, as the result is used unchecked.
        balls.SetBall(++index, room.GetPetByPetId(petId)->IsDeath());
    }
    balls.SetVisible(isOwn || room.GetFightRoomType() != eFightRoomType::eFRT_FieldPet);
}

// Needs a current fight room and a pet that is in a camp, since neither is checked. Only the
// player's own pet also fills the skill panel.
void FightUI::RefreshPetInfo(const PetInfo& pet) {
    const bool isOwn =
        pet.GetCamp()->GetCampType() == FightMgr::Instance().GetFightRoom()->GetPlayerCampType();
    const Side& side = isOwn ? own : enemy;
    side.info->FillPetInfo(pet);
    side.ability->FillPetInfo(pet);
    side.stages->Refresh(pet);
    if (isOwn) {
        bottomRightContainer->GetSkillContainer()->Refresh(pet);
    }
}

// Outside guild boss fights the label holds the bare round number and shows only in PvP and guild
// gym rooms. Against a boss, the damage label joins it.
void FightUI::RefreshRoundLabel(const Ref<FightRoom>& fightRoom) {
    const bool isBoss = FightTool::IsConsortiaBoss(fightRoom);
    totalDamageLabel->GetNode()->SetActive(isBoss);
    if (!isBoss) {
        fightRoundLable->SetText(std::to_string(fightRoom->GetRoundNumber()));
        fightRoundLable->GetNode()->SetActive(FightTool::IsPvpType(fightRoom) ||
                                              fightRoom->GetFightRoomType() ==
                                                  eFightRoomType::eFRT_ConsortiaGym);
        return;
    }
    totalDamageLabel->SetText(
        MsgCfgTool::GetMsgCfgFormat("FixFightUI_0", fightRoom->GetConsortiaBossDamage()));
    // Round 3 of a limit of 20 reads 3/20. If the limit is unknown, the label keeps the text and
    // visibility it had.
    if (const auto limit = RoundLimit(*fightRoom)) {
        fightRoundLable->SetText(Format("{0}/{1}", fightRoom->GetRoundNumber(), *limit));
        fightRoundLable->GetNode()->SetActive(true);
    }
}

// RefreshUI does nothing while the room is not ready, but both panels are reset all the same.
void FightUI::BeginChoice() {
    RefreshUI();
    middleRightContainer->Reset();
    bottomRightContainer->Reset();
}

bool FightUI::IsInCharge() {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    // The room is tested first, so CheckLoadResource is not called without a battle or for a hunt.
    return room && room->GetFightRoomType() != eFightRoomType::eFRT_Hunting && CheckLoadResource();
}

void FightUI::OnPreStartFightAction() {
    if (IsInCharge()) {
        topLeftContainer->RestoreSettings();
    }
}

void FightUI::OnReadyUseCommandAction() {
    if (IsInCharge()) {
        SetVisible(true);
        SetExcepPetInfoVisible(true);
        SetPetInfoVisible(true);
        BeginChoice();
    }
}

// Selecting a command refills the window; any other state puts the command panels away. The pet
// panels go too, except in the finished state, which leaves them as they are.
void FightUI::OnSwitchRoomState(eFightRoomState state) {
    if (!IsInCharge()) {
        return;
    }
    if (state == eFightRoomState::eFRS_SelectCommand) {
        BeginChoice();
        return;
    }
    SetExcepPetInfoVisible(false);
    SetBallBackButtonVisible(false);
    if (state != eFightRoomState::eFRS_Finished) {
        SetPetInfoVisible(false);
    }
}

// Asks only for the layout and not for the room, so the window is cleaned up whatever the room is
// by now.
void FightUI::OnEndFightAction() {
    if (CheckLoadResource()) {
        SetVisible(false);
        middleRightContainer->Reset();
        bottomRightContainer->Reset();
        topLeftContainer->Reset();
    }
}

void FightUI::OnSystemFunctionUpdateAction() {
    // The event can come before the layout is loaded, when there is no container to call yet.
    // OnPreOpen catches up later.
    if (parentGO) {
        topLeftContainer->OnSystemFunctionUpdateAction();
    }
}

void FightUI::OnSwitchGameStageSuccessAction(eGameStage entered, eGameStage) {
    // A rune tower series keeps the auto toggle on screen between its fights.
    if (entered == eGameStage::eGS_Main && !RuneTowerFightMgr::Instance().IsInFight()) {
        SetVisible(false);
    }
}

void FightUI::OnFightSendDialogRes(Ref<MSG::MsgFightSendEmojiRes> reply) {
    // Any sender but the player counts as the enemy side.
    const Side& sender = reply->sendUserId == PlayerMgr::Instance().GetDBID() ? own : enemy;
    sender.dialog->Show(static_cast<int>(reply->emoji));
}

}  // namespace wm
