/*
 * Fills a small panel from a pet record, taking the types from its species row and the ability's
 * name from the ability table. Refresh writes the level first, then stops if the species is
 * unknown, which leaves the other fields as they were.
 */
#include "pets/widgets/pet_detail_info_container.h"

#include "config/msg_cfg_tool.h"
#include "engine/gui/label.h"
#include "pets/tables/pet_ability_config.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_attr_widget.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {

PetDetailInfoContainer::PetDetailInfoContainer(Handle<Node> node) : UIView(std::move(node)) {
    petLevel = Bind<Label>("BgContainer/DetailInfo1/Value");
    attrWidget1 = MakeRef<PetAttrWidget>(BindNode("BgContainer/DetailInfo2/AttrSprite1"));
    attrWidget2 = MakeRef<PetAttrWidget>(BindNode("BgContainer/DetailInfo2/AttrSprite2"));
    characteristicLabel = Bind<Label>("BgContainer/DetailInfo3/Value");
    characterLabel = Bind<Label>("BgContainer/DetailInfo4/Value");
}

// Two types or more show the second; a third is never shown.
void PetDetailInfoContainer::RefreshTypes(const List<ePetAttributeType>& types) {
    // Hiding is what counts here, as a chip's own Refresh makes it visible again. With one type
    // the second chip is hidden, so it cannot keep the type of the pet shown before.
    attrWidget1->SetVisible(!types.empty());
    attrWidget2->SetVisible(types.Count() > 1);
    if (!types.empty()) {
        attrWidget1->Refresh(types.front());
    }
    if (types.Count() > 1) {
        attrWidget2->Refresh(types[1]);
    }
}

void PetDetailInfoContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    if (!pet) {
        return;
    }
    // The suffix after the number is a localised message.
    petLevel->SetText(std::to_string(pet->level) + MsgCfgTool::GetMessage("PetDetailInfoContainer_0"));
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId));
    if (!species) {
        return;
    }
    RefreshTypes(species->Type);
    // An ability without a row keeps the previous name, but the nature below is still updated.
    if (const Ref<PetAbilityConfig> ability =
            PetAbilityConfigMgr::Instance().GetConfig(static_cast<ePetAbilityType>(pet->abilityType))) {
        characteristicLabel->SetText(ability->Name);
    }
    characterLabel->SetText(MsgCfgTool::GetCharacteristicsTypeName(pet->charactersticType));
}

}  // namespace wm
