#include "pets/widgets/pet_detail_info_container.h"

#include "config/msg_cfg_tool.h"
#include "engine/gui/label.h"
#include "pets/tables/pet_ability_config.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_attr_widget.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {
namespace {

constexpr int kTwoTypes = 2;

}  // namespace

// The panel's rows and its level line are those of the other pet summaries, so that the share card reads
// like them.
PetDetailInfoContainer::PetDetailInfoContainer(Handle<Node> node) : UIView(std::move(node)) {
    levelLabel = Bind<Label>("LvLabel/NumberLabel");
    attrWidget1 = MakeRef<PetAttrWidget>(BindNode("AttrContainer/AttrSprite1"));
    attrWidget2 = MakeRef<PetAttrWidget>(BindNode("AttrContainer/AttrSprite2"));
    abilityLabel = Bind<Label>("AbilityLabel/ValueLabel");
    natureLabel = Bind<Label>("NatureLabel/ValueLabel");
}

void PetDetailInfoContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    const Ref<PetConfig> species =
        pet ? PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId), false) : nullptr;
    if (!species) {
        return;
    }
    levelLabel->SetText(MsgCfgTool::GetMsgCfgFormat("PlayerChangeLvUI_LevelFormat", pet->level));
    if (!species->Type.empty()) {
        attrWidget1->Refresh(species->Type.front());
    }
    attrWidget2->SetVisible(species->Type.Count() == kTwoTypes);
    if (species->Type.Count() == kTwoTypes) {
        attrWidget2->Refresh(species->Type[1]);
    }
    const Ref<PetAbilityConfig> ability =
        PetAbilityConfigMgr::Instance().GetConfig(static_cast<ePetAbilityType>(pet->abilityType), false);
    abilityLabel->SetText(ability ? ability->Name : std::string());
    natureLabel->SetText(MsgCfgTool::GetCharacteristicsTypeName(pet->charactersticType));
}

}  // namespace wm
