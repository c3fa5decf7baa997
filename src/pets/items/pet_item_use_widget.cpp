/*
 * Draws one pet card from either of two sources: a battle pet, or a team pet's record. Both
 * Refresh overloads start with Clear, then store the pet, its number and the carry flag, and show
 * the card last. The picker reads these values back when the card is tapped, so the number and the
 * pet reference must belong to the same fill.
 */
#include "pets/items/pet_item_use_widget.h"

#include "battle/room/pet_info.h"
#include "engine/base/format.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "pets/pet_tool.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/pet_config.h"
#include "protocol/battle/fight_pet.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/common_ui_tool.h"

namespace wm {

PetItemUseWidget::PetItemUseWidget(Handle<Node> node, Action<> onClick) : UIView(std::move(node)) {
    petSprite = Bind<Sprite>("PetWidget/PetSprite");
    titleLabel = Bind<Label>("TitleLabel");
    lvLabel = Bind<Label>("LvLabel/NumberLabel");
    statusSprite = Bind<Sprite>("StatusSprite");
    selectedSprite = BindNode("SelectedSprite");
    hpProgressBar = Bind<ProgressBar>("HpProgressBar");
    hpLabel = Bind<Label>("HpProgressBar/HpLabel");
    OnClick({}, std::move(onClick));
    // Comes last, since it writes to the controls bound above.
    Clear();
}

void PetItemUseWidget::Refresh(const Ref<PetInfo>& pet) {
    // Drops the team record and the selection mark too, so that nothing of an earlier fill stays
    // beside the battle pet.
    Clear();
    const MSG::FightPet& record = *pet->GetFightPet();
    bagIndex = pet->GetBagIndex();
    fightPetInfo = pet;
    isCarry = false;
    CommonUITool::SetPetSprite(petSprite, record.petCfgId);
    // Without a config row the title stays blank, as Clear left it, and the rest of the card is
    // still filled.
    if (const Ref<PetConfig> species =
            PetConfigMgr::Instance().GetConfig(static_cast<int>(record.petCfgId))) {
        titleLabel->SetText(species->Name);
    }
    lvLabel->SetText(std::to_string(record.level));
    CommonUITool::SetPetHpStatusSprite(statusSprite, pet->GetHP(), pet->GetPetStatus());
    ShowHp(pet->GetHP(), pet->GetMaxHp());
    SetVisible(true);
}

void PetItemUseWidget::Refresh(std::uint32_t slot, const Ref<MSG::MsgPetInfo>& pet, bool carry) {
    Clear();
    // An unknown species leaves the card cleared, with number 0. Its visibility is not touched, so
    // a card that the caller hid stays hidden.
    if (!PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId))) {
        return;
    }
    // Must follow Clear, which sets the flag to true.
    isCarry = carry;
    bagIndex = slot;
    fieldPetInfo = pet;
    CommonUITool::SetPetSprite(petSprite, pet->petCfgId);
    titleLabel->SetText(PetTool::GetPetName(pet));
    lvLabel->SetText(std::to_string(pet->level));
    CommonUITool::SetPetHpStatusSprite(statusSprite, pet->hp, static_cast<ePetStatus>(pet->status));
    // The record's current hit points are set against a maximum worked out from its stats.
    ShowHp(pet->hp, PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet));
    SetVisible(true);
}

void PetItemUseWidget::Clear() {
    bagIndex = 0;
    fieldPetInfo = nullptr;
    fightPetInfo = nullptr;
    petSprite->SetSpriteName("");
    titleLabel->SetText({});
    lvLabel->SetText({});
    hpLabel->SetText({});
    statusSprite->GetNode()->SetActive(false);
    hpProgressBar->GetNode()->SetActive(false);
    isCarry = true;
    SetSelected(false);
}

void PetItemUseWidget::SetSelected(bool selected) {
    selectedSprite->SetActive(selected);
}

void PetItemUseWidget::SetVisible(bool visible) {
    parentGO->SetActive(visible);
}

void PetItemUseWidget::ShowHp(std::uint32_t hp, std::uint32_t fullHp) {
    // A maximum of 0 gives an empty bar instead of a division by zero; 30 of 120 gives 0.25.
    hpProgressBar->SetValue(fullHp == 0 ? 0 : static_cast<float>(hp) / static_cast<float>(fullHp));
    hpLabel->SetText(Format("{0}/{1}", hp, fullHp));
    // Clear switches this node off, and the label under it goes with it, so each fill has to
    // switch it on again.
    hpProgressBar->GetNode()->SetActive(true);
}

}  // namespace wm
