/*
 * Turns clicks on the battle's corner controls into room settings, requests to the server or a
 * text that tells why not, after checking the current room and the player's pet. Auto fight and
 * speed go through SetAuto and SetSpeed, which update the button, pass the choice on and save it
 * if asked. RestoreSettings brings the saved choices back, while Reset returns to plain values
 * without saving them. Time events reach the countdown only between OnPreOpen, which registers for
 * them, and OnPreClose.
 */
#include "battle/ui/fight_top_left_container.h"

#include "battle/fight_mgr.h"
#include "battle/fight_send_command_tool.h"
#include "battle/fight_tool.h"
#include "battle/modules/fight_auto_room_module.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_choice_rules.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_speed.h"
#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "core/local_save.h"
#include "core/local_save_def.h"
#include "core/time_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "net/net_mgr.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/popup_attr_ui.h"
#include "protocol/battle/fight_command.pb.h"
#include "protocol/battle/fight_pet.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/functions/function_unlock_config.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

namespace {

// One factor for each of the three levels. All are above 1, so even level 1 runs faster than
// normal time, which is why Reset sets the time scale itself.
constexpr FightSpeed::Factors kSpeedFactors{1.5F, 1.9F, 2.3F};
constexpr const char* kAutoSprite = "Battle_zidong";
constexpr const char* kManualSprite = "Battle_shoudong";
constexpr Vec3 kFirstButtonAt(85, -75, 0);
constexpr float kButtonPitch = 85;

/// This species evolves by a skill, where all others need their stone.
constexpr std::uint32_t kSkillMegaSpecies = 384;
constexpr std::uint32_t kMegaSkill = 3019;
constexpr int kMegaStoneTypes[] = {1102, 1103};

void ShowTypeChart() {
    if (const Ref<PetInfo> pet = FightChoiceRules::OwnPet()) {
        const Ref<PetConfig> species = pet->GetPetCfg();
        PopupAttrUI::Instance().ShowUI(species ? species->FirstType() : ePetAttributeType::ePAT_Normal);
    }
}

// Surrender is tried first and needs no pet, but it asks the player to confirm. Where the room
// does not allow it, the pet on the field decides: it either leaves at once or its name goes into
// the refusal text.
void onRunAwayBtnClicked() {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    if (room && FightTool::IsCanSurrender(room)) {
        MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                              MsgCfgTool::GetMessage("Fight_Confirm_Surrender"),
                                              Action<>(&*room, [] { FightSendCommandTool::Surrender(); }));
        return;
    }
    const Ref<PetInfo> pet = FightChoiceRules::OwnPet();
    if (!pet) {
        return;
    }
    if (FightChoiceRules::CanLeaveField(*pet)) {
        FightSendCommandTool::RunAway();
    } else {
        FightInfoUI::Instance().AddTextByMsgCfg("FightInfoUI_RunFail_5", FightChoiceRules::DisplayName(*pet));
    }
}

/// The key of the reason why the pet cannot evolve, or empty. The item that it holds may be empty.
std::string_view MegaRefusal(const PetInfo& pet, const Ref<ItemConfig>& held) {
    const std::uint32_t species = pet.GetFightPet()->petCfgId;
    if (species == kSkillMegaSpecies) {
        return pet.IsHaveSkillId(kMegaSkill) ? "" : "FightMega_SkyrathNeed_DragonAscent";
    }
    // An empty item and an item of another type get the same answer, so the Param1 read below has
    // an item to work on.
    if (!held || std::ranges::count(kMegaStoneTypes, static_cast<int>(held->ItemType)) == 0) {
        return "FightMega_NoMegaStone";
    }
    // Param1 is a float that names the species the stone fits. It is cut to a whole number first,
    // so 6.0 and 6.5 both match species 6.
    return std::trunc(held->Param1) == static_cast<float>(species) ? "" : "FightMega_NoSpeficPetMegaStone";
}

void onMegaBtnClicked() {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    // The camp's single use is checked before the pet, so a second try gets this text whatever pet
    // is on the field.
    if (room && !FightTool::IsUnlimitMega(room) && room->GetPlayerCamp()->IsMega()) {
        FightInfoUI::Instance().AddTextByMsgCfg("FightMega_OneTime");
        return;
    }
    const Ref<PetInfo> pet = FightChoiceRules::OwnPet();
    if (!pet || pet->IsDeath()) {
        return;
    }
    // The species that evolves by a skill skips the item lookup, whatever it holds. For the
    // others, item id 0 leaves held empty, and MegaRefusal then answers that there is no stone.
    const bool holdsStone = pet->GetItemId() != 0 && pet->GetFightPet()->petCfgId != kSkillMegaSpecies;
    const auto held = holdsStone ? ItemConfigMgr::Instance().GetConfig(pet->GetItemId()) : nullptr;
    // An item id without a config ends the click silently, unlike a pet that holds nothing.
    if (holdsStone && !held) {
        return;
    }
    if (const std::string_view refusal = MegaRefusal(*pet, held); !refusal.empty()) {
        FightInfoUI::Instance().AddTextByMsgCfg(refusal, pet->GetPetCfg()->Name);
        return;
    }
    MSG::MsgFightMegaReq request;
    request.fightPosIndex = 1;
    NetMgr::Instance().SendMsg(MSG_FIGHT_MEGA_REQ, request);
}

}  // namespace

FightTopLeftContainer::FightTopLeftContainer(Handle<Node> node) : UIView(std::move(node)) {
    speedButton = OnClick("SpeedButton", [this] { OnSpeedClicked(); });
    speedLabel = Bind<Label>("SpeedButton/SpeedLabel1");
    // The sprite on the button is itself the toggle's state: a click while it shows kManualSprite
    // calls SetAuto(true, true), and the next click turns auto fight off again.
    autoButton = OnClick("AutoButton", [this] { SetAuto(autoSprite->SpriteName() != kAutoSprite, true); });
    autoSprite = Bind<Sprite>("AutoButton/Sprite1");
    autoLabel = Bind<Label>("AutoButton/NewLabel");
    runAwayButton = UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "RunAwayButton", [] { onRunAwayBtnClicked(); }, MSG_FIGHT_COMMAND_RESULT_SYNC);
    restrainButton = OnClick("RestrainButton", [] { ShowTypeChart(); });
    megaButton = OnClick("MegaButton", [] { onMegaBtnClicked(); });
    countDownTimeLabel = Bind<Label>("CountDownContainer/TimeLabel");
    // The label's parent stays hidden until setLeftTime finds seconds to show.
    countDownTimeLabel->GetNode()->Parent()->SetActive(false);
}

void FightTopLeftContainer::OnPreOpen() {
    TimeMgr::Instance().RegisterTimeModule(this);
    // These battles start with auto fight off. SetAuto tests the same condition before it saves,
    // so the stored choice survives although true is passed here.
    if (FightTool::IsAlwaysNotSaveAuto()) {
        SetAuto(false, true);
    }
}

void FightTopLeftContainer::OnPreClose() {
    TimeMgr::Instance().UnRegisterTimeModule(this);
}

void FightTopLeftContainer::OnTimeEvent(eTimeEventType eTET) {
    if (eTET == eTimeEventType::eTET_Second) {
        setLeftTime();
    }
}

void FightTopLeftContainer::OnSystemFunctionUpdateAction() {
    autoButton->GetNode()->SetActive(
        FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_AutoFight));
    // Stacks the buttons downwards, where a hidden one takes no room. With both shown, auto is at
    // y -75, speed at -160, the type chart at -245 and running away at -330; without auto, the
    // last three each move up by 85.
    Vec3 place = kFirstButtonAt;
    for (const Handle<Button>& button : {autoButton, speedButton}) {
        button->GetNode()->SetLocalPosition(place);
        place.y -= button->GetNode()->ActiveSelf() ? kButtonPitch : 0;
    }
    restrainButton->GetNode()->SetLocalPosition(place);
    runAwayButton->GetNode()->SetLocalPosition(place - Vec3(0, kButtonPitch, 0));
    megaButton->GetNode()->SetActive(false);
}

// The button changes even without a room, and the room's auto module is told only if there is one.
// Callers that must not touch the stored choice pass isSave as false.
void FightTopLeftContainer::SetAuto(bool isAuto, bool isSave) {
    autoSprite->SetSpriteName(isAuto ? kAutoSprite : kManualSprite);
    autoSprite->SetNaturalSize();
    autoLabel->SetText(
        MsgCfgTool::GetMessage(isAuto ? "FightTopLeftContainer_1" : "FightTopLeftContainer_2"));
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    if (const auto autoFight = room ? room->GetRoomModule<FightAutoRoomModule>() : nullptr) {
        autoFight->SetIsAuto(isAuto);
    }
    if (isSave && !FightTool::IsAlwaysNotSaveAuto()) {
        LocalSave::SetBool(LocalSaveDef::FIGHT_AUTO_MODE, isAuto);
    }
}

void FightTopLeftContainer::SetSpeed(int addSpeed, bool isSave) {
    // The level kept is the one Apply returns, which may differ from the one asked for. The label
    // shows that level, such as X2, and not the time factor.
    speedLevel = FightSpeed::Apply(addSpeed, kSpeedFactors, isSave);
    speedLabel->SetText(Format("X{0}", speedLevel));
}

void FightTopLeftContainer::RestoreSettings() {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    // Wild and hunting battles leave auto fight as it is. The speed below is restored for every
    // battle, even when there is no room.
    if (room && room->GetFightRoomType() != eFightRoomType::eFRT_FieldPet &&
        room->GetFightRoomType() != eFightRoomType::eFRT_Hunting) {
        SetAuto(LocalSave::GetBool(LocalSaveDef::FIGHT_AUTO_MODE), true);
    }
    SetSpeed(FightSpeed::Saved(), true);
}

void FightTopLeftContainer::SetRunAwayButtonVisible(bool value) {
    runAwayButton->GetNode()->SetActive(value);
    restrainButton->GetNode()->SetActive(value);
    megaButton->GetNode()->SetActive(false);
}

// The order matters: SetSpeed puts a factor above 1 on the time scale, so the plain scale of 1 has
// to follow it. Nothing is saved, so RestoreSettings can still bring back the player's choices.
void FightTopLeftContainer::Reset() {
    SetSpeed(1, false);
    TimeTool::SetTimeScale(1);
    SetAuto(false, false);
}

void FightTopLeftContainer::OnSpeedClicked() {
    constexpr auto kFunction = eFunctionTokenType::eFTT_Acclerate;
    if (!FunctionTokenMgr::Instance().IsOpenSysFunc(kFunction)) {
        HintsUI::Instance().ShowString(FunctionUnlockConfigMgr::Instance()
                                           .GetConfig(static_cast<std::uint32_t>(kFunction))
                                           ->UnlockReminder);
        return;
    }
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    if (!room) {
        return;
    }
    if (FightTool::IsPvpType(room)) {
        HintsUI::Instance().ShowByMsgId("PvpCantChangeSpeed");
        return;
    }
    const int next = FightSpeed::Next(speedLevel);
    // The hint does not stop the change; level 2 is still passed to SetSpeed.
    if (next == 2 && !FightSpeed::HasTopLevel()) {
        HintsUI::Instance().ShowByMsgId("FightTopLeftContainer_0");
    }
    SetSpeed(next, true);
}

std::uint32_t FightTopLeftContainer::getLeftTime() const {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    return FightTool::IsPvpType(room) ? room->GetWaitingSeconds() : 0;
}

void FightTopLeftContainer::setLeftTime() {
    const std::uint32_t seconds = getLeftTime();
    // Pads to two digits, so 7 seconds reads 00:00:07. At 0 the whole container is hidden, which
    // also covers battles that are not PvP.
    countDownTimeLabel->SetText(Format("00:00:{0:D2}", seconds));
    countDownTimeLabel->GetNode()->Parent()->SetActive(seconds != 0);
}

// Exactly one of the twins is active after this call.
void AutoFightButtonWidget::SetLock(bool valid) {
    BindNode("AutoFightButton")->SetActive(!valid);
    BindNode("LockAutoFightButton")->SetActive(valid);
}

}  // namespace wm
