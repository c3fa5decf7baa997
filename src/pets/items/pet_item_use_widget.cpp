#include "pets/items/pet_item_use_widget.h"

#include "battle/room/pet_info.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "pets/pet_tool.h"
#include "pets/stats/pet_math.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/battle/fight_pet.pb.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {

PetItemUseWidget::PetItemUseWidget(Handle<Node> node, Action<PetItemUseWidget&> onClick)
    : UIView(std::move(node)) {
    petIcon = MakeRef<PetIconWidget>(BindNode("PetIcon"), false);
    nameLabel = Bind<Label>("NameLabel");
    lvLabel = Bind<Label>("LvLabel");
    hpBar = Bind<ProgressBar>("HpBar");
    OnClick({}, [this, onClick = std::move(onClick)] { onClick(*this); });
    Clear();
}

void PetItemUseWidget::Refresh(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t petSlot) {
    Clear();
    fieldPet = pet;
    slot = petSlot;
    petIcon->Refresh(pet);
    nameLabel->SetText(PetTool::GetPetName(pet, false));
    lvLabel->SetText(MsgCfgTool::GetMsgCfgFormat("PetItemUseWidget_Lv", pet->level));
    ShowHp(pet->hp, PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet));
    parentGO->SetActive(true);
}

void PetItemUseWidget::Refresh(const Ref<PetInfo>& pet) {
    Clear();
    const MSG::FightPet& record = *pet->GetFightPet();
    fightPet = pet;
    slot = pet->GetBagIndex();
    petIcon->Refresh(static_cast<int>(record.petCfgId), record.star, record.level, pet->GetSex(),
                     record.isShiny, pet->GetDegreeQuaility());
    nameLabel->SetText(PetTool::GetPetName(record.petCfgId, record.petName, record.degree, false));
    lvLabel->SetText(MsgCfgTool::GetMsgCfgFormat("PetItemUseWidget_Lv", record.level));
    ShowHp(pet->GetHP(), pet->GetMaxHp());
    parentGO->SetActive(true);
}

void PetItemUseWidget::Clear() {
    fieldPet = nullptr;
    fightPet = nullptr;
    slot = 0;
    parentGO->SetActive(false);
}

void PetItemUseWidget::ShowHp(std::uint32_t hp, std::uint32_t fullHp) {
    hpBar->SetValue(fullHp == 0 ? 0 : static_cast<float>(hp) / static_cast<float>(fullHp));
    hpBar->GetNode()->Get<Label>("Label")->SetText(Format("{0}/{1}", hp, fullHp));
}

}  // namespace wm
