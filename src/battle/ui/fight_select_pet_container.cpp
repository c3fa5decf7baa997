/*
 * Shows the player's reserve pets on six buttons and offers to switch to the one tapped. Showing
 * the container empties the buttons and refills them from the player's camp in the current room,
 * leaving out pets on the field. Each button keeps its pet, which its tap and long-press handlers
 * read when they fire, so refilling needs no new handlers.
 */
#include "battle/ui/fight_select_pet_container.h"

#include "battle/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_choice_rules.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_pet_attr_container.h"
#include "battle/ui/switch/fight_pet_switch_ui.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/sprite.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/battle/fight_pet.pb.h"
#include "world/players/player_mgr.h"

namespace wm {

namespace {

constexpr int kButtonCount = 6;
constexpr Color kFaintedTint{34 / 255.0F, 20 / 255.0F, 2 / 255.0F, 1};

// Field positions count from 1, and the comparison is by reference: the camp must return the same
// PetInfo object for a match.
bool IsOnField(const FightRoom& room, const Ref<PetInfo>& pet) {
    for (std::uint32_t fightPos = 1; fightPos <= room.GetFightPosCount(); ++fightPos) {
        if (pet->GetCamp()->GetPetInfoByFightPos(fightPos) == pet) {
            return true;
        }
    }
    return false;
}

}  // namespace

FightPetBtnInfoContainer::FightPetBtnInfoContainer(Handle<Node> node) : UIView(std::move(node)) {
    petIconWidget = MakeRef<PetIconWidget>(parentGO, false);
    button = OnClick("", [this] { OfferSwitch(); });
    button->onLongPress.Add(this,
                            [this] { FightPetPressUI::Instance().Show(parentGO->LocalPosition(), petInfo); });
    button->onRelease.Add(this, [] { FightPetPressUI::Instance().SetVisible(false); });
}

void FightPetBtnInfoContainer::RefreshPetInfo(const Ref<PetInfo>& pet) {
    petInfo = pet;
    // A fainted pet keeps its place in the list, but its button is disabled and its sprite
    // darkened.
    button->SetEnabled(!pet->IsDeath());
    petIconWidget->Refresh(static_cast<int>(pet->GetFightPet()->petCfgId), pet->GetStar(), pet->GetLevel(),
                           pet->GetSex(), pet->IsShiny(), pet->GetDegreeQuaility());
    // Set in both cases, because Clear leaves the tint of the previous pet on the sprite.
    Bind<Sprite>("PetSprite")->SetColor(pet->IsDeath() ? kFaintedTint : Color{1, 1, 1, 1});
    BindNode("EmptyLabel")->SetActive(false);
}

void FightPetBtnInfoContainer::Clear() {
    petInfo = nullptr;
    button->SetEnabled(false);
    petIconWidget->Clear();
    BindNode("EmptyLabel")->SetActive(true);
}

// The test is on the pet now in the field, not on the one tapped: if it can't leave, a message
// with its name appears instead of the switch window.
void FightPetBtnInfoContainer::OfferSwitch() const {
    const Ref<PetInfo> current = FightChoiceRules::OwnPet();
    if (!petInfo || !current) {
        return;
    }
    if (FightChoiceRules::CanLeaveField(*current)) {
        FightPetSwitchUI::Instance().Show(parentGO->LocalPosition(), petInfo);
    } else {
        FightInfoUI::Instance().AddTextByMsgCfg("FightInfoUI_ChangePet_Fail_5",
                                                FightChoiceRules::DisplayName(*current));
    }
}

FightSelectPetContainer::FightSelectPetContainer(Handle<Node> node, Action<> onBack)
    : UIView(std::move(node)) {
    OnClick("BackButton", std::move(onBack));
    for (int number = 1; number <= kButtonCount; ++number) {
        // Node names count from 1 while the list counts from 0, so PetButton1 is entry 0.
        petUIContianerList.push_back(
            MakeRef<FightPetBtnInfoContainer>(BindNode(Format("PetScrollView/Grid/PetButton{0}", number))));
    }
}

void FightSelectPetContainer::SetVisible(bool value) {
    parentGO->SetActive(value);
    // Hiding leaves the buttons as they are; the next showing rebuilds them.
    if (value) {
        RefreshAll();
    }
}

void FightSelectPetContainer::RefreshAll() {
    // Done before the room is checked, so that without a room the buttons are left empty and not
    // showing old pets.
    ClearAll();
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    if (!room) {
        return;
    }
    int next = 0;
    for (const Ref<PetInfo>& pet :
         room->GetPlayerCamp()->GetPetInfoListByPlayerId(PlayerMgr::Instance().GetDBID())) {
        if (next < kButtonCount && !IsOnField(*room, pet)) {
            // The index advances only for a pet that is placed, so there are no gaps. With pets A,
            // B and C and A on the field, B takes the first button and C the second. Pets beyond
            // the sixth reserve are dropped.
            petUIContianerList[next++]->RefreshPetInfo(pet);
        }
    }
    Bind<ScrollView>("PetScrollView")->ResetPosition();
}

void FightSelectPetContainer::ClearAll() {
    for (const Ref<FightPetBtnInfoContainer>& petButton : petUIContianerList) {
        petButton->Clear();
    }
}

}  // namespace wm
