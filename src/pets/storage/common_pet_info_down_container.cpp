/*
 * Runs the three buttons under a stored pet. `Refresh` records the position and its pet, then sets
 * which buttons look usable; team updates and lock events adjust that look later. A click checks
 * its conditions one by one, shows a hint for the first that fails, and otherwise hands the move
 * or release to `PetMgr`.
 */
#include "pets/storage/common_pet_info_down_container.h"

#include "app/values/misc_mgr.h"
#include "app/values/value_mgr.h"
#include "battle/team/team_pet_container.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "pets/info/pet_new_ui.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_ability_config.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"

namespace wm {
namespace {

using Pet = Ref<MSG::MsgPetInfo>;

// A pet at 0 hit points and an egg both count as unable to fight.
bool IsAlive(const Pet& pet) {
    return pet->hp > 0 && !pet->isEgg;
}

// The team must keep a pet that can fight, and the first pet does not count towards it.
std::string_view PutInRefusal(std::uint32_t leavingSlot) {
    const PetMgr::PetsBySlot& team = PetMgr::Instance().GetTeamAllPetInfo();
    // Counts the fighters that would stay. With a living first pet and one living partner who is
    // leaving, the loop gives 1, the first pet is taken off, and the 0 left is refused. With two
    // living partners and one leaving, 2 - 1 = 1 is allowed.
    int partners = 0;
    for (const auto& [slot, pet] : team) {
        partners += slot != leavingSlot && IsAlive(pet) ? 1 : 0;
    }
    const Pet firstPet = PetMgr::Instance().GetTeamPetInfoByPetId(MiscMgr::Instance().GetFirstVedava());
    if (firstPet) {
        // A first pet at 0 hit points was not counted in the loop, so nothing is taken off for it.
        partners -= firstPet->hp > 0 ? 1 : 0;
        if (partners <= 0) {
            return "PetUI_VipiiAtLeastTwoPetNoDeath";
        }
    }
    return partners <= 0 ? "PetUI_TeamAtLeastOnePetNoDeath" : "";
}

// Picks the question that names what the pet still carries: runes, an item, both or neither. The
// text gets the pet's name from `Release`.
std::string ReleaseQuestionKey(const Pet& pet) {
    const bool hasRunes = !pet->runeData.empty();
    const bool hasItem = pet->carryItemId != 0;
    if (hasRunes && hasItem) {
        return "PetUI_Computer_ReleasePet_Rune_Item";
    }
    if (hasRunes) {
        return "PetUI_Computer_ReleasePet_Rune";
    }
    return hasItem ? "PetUI_Computer_ReleasePet_Item" : "PetUI_Computer_ReleasePet";
}

}  // namespace

CommonPetInfoDownContainer::CommonPetInfoDownContainer(Handle<Node> node) : UIView(std::move(node)) {
    enableGoOutSprite = BindNode("GetOutButton/EnableSprite");
    disableGoOutSprite = BindNode("GetOutButton/DisableSprite");
    enablePutInSprite = BindNode("PutInButton/EnableSprite");
    disablePutInSprite = BindNode("PutInButton/DisableSprite");
    OnClick("GetOutButton", [this] { GoOut(); });
    OnClick("PutInButton", [this] { PutIn(); });
    // The button's node is kept because a locked pet hides the whole button, whereas the move
    // buttons only swap sprites.
    releaseButton = OnClick("ReleaseButton", [this] { Release(); })->GetNode();
}

void CommonPetInfoDownContainer::OnPreOpen() {
    // `SetVisable(true)` may come while the box is already open. Removing first keeps the handler
    // from being added twice.
    PetMgr::Instance().OnPetLockStateAction.Remove(this, &CommonPetInfoDownContainer::OnPetLockStateAction);
    PetMgr::Instance().OnPetLockStateAction.Add(this, &CommonPetInfoDownContainer::OnPetLockStateAction);
}

void CommonPetInfoDownContainer::OnPreClose() {
    PetMgr::Instance().OnPetLockStateAction.Remove(this, &CommonPetInfoDownContainer::OnPetLockStateAction);
}

// A position without a record, or whose rows are missing, leaves the buttons as they were.
void CommonPetInfoDownContainer::Refresh(ePetContainerType container, std::uint32_t slot) {
    // This is overwritten even when nothing is found, and the null then makes `Release` ask for a
    // selection.
    msgPetInfo = PetMgr::Instance().GetPetInfo(container, slot);
    if (!msgPetInfo) {
        return;
    }
    ePCT = container;
    index = slot;
    if (!PetConfigMgr::Instance().GetConfig(static_cast<int>(msgPetInfo->petCfgId)) ||
        !PetAbilityConfigMgr::Instance().GetConfig(static_cast<ePetAbilityType>(msgPetInfo->abilityType))) {
        return;
    }
    ShowMoveButtons(container == ePetContainerType::ePCT_TeamContainer);
    releaseButton->SetActive(!msgPetInfo->isLock);
}

void CommonPetInfoDownContainer::onTeamInfoUpdate() {
    // The pet may have moved since the last `Refresh`, so the team is searched by its object id
    // and not by the remembered position.
    if (msgPetInfo) {
        ShowMoveButtons(static_cast<bool>(PetMgr::Instance().GetTeamPetInfoByPetId(msgPetInfo->petObjId)));
    }
}

void CommonPetInfoDownContainer::ShowMoveButtons(bool isInTeam) {
    enableGoOutSprite->SetActive(!isInTeam);
    disableGoOutSprite->SetActive(isInTeam);
    enablePutInSprite->SetActive(isInTeam);
    disablePutInSprite->SetActive(!isInTeam);
}

// Only the slot is compared; the record is read at the event's own container.
void CommonPetInfoDownContainer::OnPetLockStateAction(ePetContainerType container, std::uint32_t slot) {
    if (slot != index) {
        return;
    }
    msgPetInfo = PetMgr::Instance().GetPetInfo(container, slot);
    if (msgPetInfo) {
        releaseButton->SetActive(!msgPetInfo->isLock);
    }
}

void CommonPetInfoDownContainer::GoOut() const {
    // The sprite doubles as the button's state: a click still arrives here while the button looks
    // disabled, and this test drops it.
    if (disableGoOutSprite->ActiveSelf()) {
        return;
    }
    // Slot 0 stands for no selection, here and in the two methods below.
    if (index == 0) {
        return HintsUI::Instance().ShowByMsgId("PetUI_SelectOnePet");
    }
    if (PetMgr::Instance().GetTeamAllPetInfo().Count() >= PetMgr::kTeamSize) {
        return HintsUI::Instance().ShowByMsgId("PetUI_PlayerTeamPet_Full");
    }
    PetMgr::Instance().MovePetToTeam(index);
}

void CommonPetInfoDownContainer::PutIn() const {
    if (disablePutInSprite->ActiveSelf()) {
        return;
    }
    PetMgr& pets = PetMgr::Instance();
    // This counts team records of every kind, eggs and fainted pets included. `PutInRefusal` then
    // looks at who can fight.
    if (pets.GetTeamAllPetInfo().Count() <= 1) {
        return HintsUI::Instance().ShowByMsgId("PetUI_TeamAtLeastOnePet");
    }
    // The slot comes from the selection in the team list, not from `index`, which is the position
    // shown in this box.
    const auto slot =
        static_cast<std::uint32_t>(PetNewUI::Instance().GetTeamPetContainer()->GetSelectIndex());
    if (const std::string_view refusal = PutInRefusal(slot); !refusal.empty()) {
        return HintsUI::Instance().ShowByMsgId(refusal);
    }
    if (slot == 0) {
        return HintsUI::Instance().ShowByMsgId("PetUI_SelectOnePet");
    }
    const std::uint32_t capacity = ValueMgr::Instance().GetValueNumber(eValueType::eVT_PetBagCapacity);
    if (static_cast<std::uint32_t>(pets.GetBagAllPetInfo().Count()) >= capacity) {
        return HintsUI::Instance().ShowByMsgId("PetUI_PlayerComputerPet_Full");
    }
    pets.MovePetToBag(slot);
}

void CommonPetInfoDownContainer::Release() const {
    if (index == 0 || !msgPetInfo) {
        return HintsUI::Instance().ShowByMsgId("PetUI_SelectOnePet");
    }
    const std::string name = PetTool::GetPetName(msgPetInfo, true);
    // The reason's number becomes part of the message id, so a reason of 3 shows
    // "CantReleasePet3". Each reason needs a message under such an id.
    const ePetCanDeleteType refusal = PetMgr::Instance().IsCanDeletePet(msgPetInfo->petObjId);
    if (refusal != ePetCanDeleteType::ePCDT_None) {
        return HintsUI::Instance().ShowByFormatMsgId(Format("CantReleasePet{0}", static_cast<int>(refusal)),
                                                     name);
    }
    // Copied for the answer, which may come after `Refresh` has moved the box to another pet. The
    // release then still goes to the position the question was about.
    const ePetContainerType container = ePCT;
    const std::uint32_t slot = index;
    MessageBoxUI::Instance().ShowMsgBoxUI(
        eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat(ReleaseQuestionKey(msgPetInfo), name),
        {this, [container, slot] { PetMgr::Instance().ReleasePet(container, slot); }});
}

}  // namespace wm
