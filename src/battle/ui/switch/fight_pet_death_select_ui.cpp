/*
 * Lets the player choose which pet replaces a fainted one. An event from FightMgr opens the window
 * unless the fight runs on auto, and a change of the room's state closes it. Show fills the
 * widgets from the player's pets in the room and selects the first one still able to fight. A tap
 * moves the selection, and Switch sends the selected pet's bag index as the answer.
 */
#include "battle/ui/switch/fight_pet_death_select_ui.h"

#include "battle/fight_mgr.h"
#include "battle/fight_send_command_tool.h"
#include "battle/modules/fight_auto_room_module.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_pet_attr_container.h"
#include "engine/base/log.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "pets/tables/pet_config.h"
#include "ui/boxes/hints_ui.h"
#include "ui/common_ui_tool.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr int kTeamSize = 6;

}  // namespace

WM_WINDOW(FightPetDeathSelectUI);

FightPetDeathPetWidget::FightPetDeathPetWidget(Handle<Node> node, Action<> onTap) : UIView(std::move(node)) {
    button = OnClick({}, std::move(onTap));
}

void FightPetDeathPetWidget::Refresh(Ref<PetInfo> pet) {
    petInfo = std::move(pet);
    // A refresh drops the selection mark, so Select has to run after the widgets are filled.
    SetSelected(false);
    parentGO->SetActive(static_cast<bool>(petInfo));
    if (!petInfo) {
        return;
    }
    if (const Ref<PetConfig> species = petInfo->GetPetCfg()) {
        CommonUITool::SetPetSprite(Bind<Sprite>("PetWidget/PetSprite"), species->ID);
        Bind<Label>("TitleLabel")->SetText(species->Name);
    }
    Bind<Label>("LvLabel/NumberLabel")->SetText(std::to_string(petInfo->GetLevel()));
    CommonUITool::SetPetHpStatusSprite(Bind<Sprite>("StatusSprite"), petInfo->GetHP(),
                                       petInfo->GetPetStatus());
    // A fainted pet stays in view with its status, but its widget takes no taps.
    button->SetInteractable(!petInfo->IsDeath());
}

FightPetDeathSelectUI::FightPetDeathSelectUI() {
    // Registered from construction on, not just while the window is open, because this event is
    // what opens it.
    FightMgr::Instance().OnSelectDeathPetAction.Add(this, &FightPetDeathSelectUI::OnSelectDeathPetAction);
    FightMgr::Instance().OnSwitchRoomStateAction.Add(this, &FightPetDeathSelectUI::OnSwitchRoomStateAction);
}

void FightPetDeathSelectUI::Release() {
    // Undoes both registrations of the constructor, so that FightMgr does not call this object
    // after its release.
    FightMgr::Instance().OnSelectDeathPetAction.RemoveAll(this);
    FightMgr::Instance().OnSwitchRoomStateAction.RemoveAll(this);
    BaseUI::Release();
}

void FightPetDeathSelectUI::Show() {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    if (!CheckLoadResource() || !room) {
        return;
    }
    // Without this, a place that has no pet this time would keep the one from an earlier showing.
    HidePets();
    for (const Ref<PetInfo>& pet :
         room->GetPlayerCamp()->GetPetInfoListByPlayerId(PlayerMgr::Instance().GetDBID())) {
        // Bag indexes count from 1 and widgets from 0, so bag index 3 goes to petWidgets[2], the
        // node PetWidget3. A pet whose index has no widget is left out.
        const int index = static_cast<int>(pet->GetBagIndex() - 1);
        if (petWidgets.HasIndex(index)) {
            petWidgets[index]->Refresh(pet);
        }
    }
    const auto firstFit = std::ranges::find_if(petWidgets, [](const Ref<FightPetDeathPetWidget>& widget) {
        return widget->GetPetInfo() && !widget->GetPetInfo()->IsDeath();
    });
    // If no pet can fight, the first widget is selected all the same, and Switch then refuses to
    // send it.
    Select(firstFit == petWidgets.end() ? 0 : static_cast<int>(firstFit - petWidgets.begin()));
    // The list starts from its top every time, wherever it was left.
    Bind<ScrollView>("PetContainer/PetScrollView")->ResetPosition();
    Bind<Table>("PetContainer/PetScrollView/Table")->RequestReposition();
    SetVisible(true);
}

void FightPetDeathSelectUI::OnInitUICtrl() {
    petWidgets.clear();
    for (int index = 0; index < kTeamSize; ++index) {
        const Handle<Node> node =
            BindNode(Format("PetContainer/PetScrollView/Table/PetWidget{0}", index + 1));
        // The index is captured by value, because the callback runs long after the loop has moved
        // on.
        petWidgets.push_back(MakeRef<FightPetDeathPetWidget>(node, [this, index] { Select(index); }));
    }
    OnClick("SwitchButton", [this] { Switch(); });
}

void FightPetDeathSelectUI::OnPreClose() {
    BaseUI::OnPreClose();
    selectedPet = nullptr;
    HidePets();
}

void FightPetDeathSelectUI::OnSelectDeathPetAction() {
    // A repeated request leaves the open window alone, so the player's selection is not reset.
    if (IsVisible()) {
        Log::Debug("111");
        return;
    }
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    if (room && !room->GetRoomModule<FightAutoRoomModule>()->IsAuto()) {
        Show();
    }
}

void FightPetDeathSelectUI::OnSwitchRoomStateAction(eFightRoomState) {
    if (IsVisible()) {
        SetVisible(false);
    }
}

void FightPetDeathSelectUI::HidePets() {
    for (const Ref<FightPetDeathPetWidget>& widget : petWidgets) {
        widget->Refresh(nullptr);
    }
}

void FightPetDeathSelectUI::Select(int index) {
    for (int other = 0; other < petWidgets.Count(); ++other) {
        petWidgets[other]->SetSelected(other == index);
    }
    // The widget may be without a pet. selectedPet is then null, which Switch checks before it
    // uses it.
    selectedPet = petWidgets[index]->GetPetInfo();
    FightPetAttrContainer(BindNode("FightPetAttrContainer")).Refresh(selectedPet);
}

void FightPetDeathSelectUI::Switch() {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    if (!room || !selectedPet) {
        return;
    }
    // A pet that already has an object in the player's camp is refused with a hint, as is a
    // fainted one. The window stays open for another choice.
    if (room->GetPlayerCamp()->GetPetObjectByPetId(selectedPet->GetPetID())) {
        HintsUI::Instance().ShowByMsgId("FightPetDeathSelectUI_0");
    } else if (selectedPet->IsDeath()) {
        HintsUI::Instance().ShowByMsgId("FightPetDeathSelectUI_1");
    } else {
        FightSendCommandTool::ChooseDeathPet(1, selectedPet->GetBagIndex());
        SetVisible(false);
    }
}

}  // namespace wm
