#include "pets/items/pet_use_item_pet_container.h"

#include "engine/base/format.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "pets/pet_enums.h"
#include "pets/pet_tool.h"
#include "pets/stats/pet_math.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/common_ui_tool.h"

namespace wm {

PetBasePropertiesContainer::PetBasePropertiesContainer(Handle<Node> node) : UIView(std::move(node)) {
    lvLabel = Bind<Label>("LvLabel/NumberLabel");
    expBar = Bind<ProgressBar>("ExpBar");
    expLabel = Bind<Label>("ExpBar/Label");
    friendshipLabel = Bind<Label>("FriendshipLabel/NumberLabel");
    for (const ePetValueType stat : kPetValueTypes) {
        statLabels.push_back(Bind<Label>(Format("AttrLabel{0}/NumberLabel", static_cast<int>(stat))));
    }
}

void PetBasePropertiesContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    lvLabel->SetText(std::to_string(pet->level));
    CommonUITool::SetPetExpBar(expBar, pet->level, pet->exp, pet->petCfgId);
    CommonUITool::SetPetExpLabel(expLabel, pet->level, pet->exp, pet->petCfgId);
    friendshipLabel->SetText(std::to_string(pet->friendShip));
    for (int index = 0; const ePetValueType stat : kPetValueTypes) {
        statLabels[index++]->SetText(std::to_string(PetMath::GetAttrValue(stat, pet)));
    }
}

PetUseItemPetContainer::PetUseItemPetContainer(Handle<Node> node) : UIView(std::move(node)) {
    petIcon = MakeRef<PetIconWidget>(BindNode("PetBaseInfoContainer/PetIcon"), false);
    nameLabel = Bind<Label>("PetBaseInfoContainer/NameLabel");
    powerLabel = Bind<Label>("PetBaseInfoContainer/PowerLabel/NumberLabel");
    propertiesContainer = MakeRef<PetBasePropertiesContainer>(BindNode("PetBasePropertiesContainer"));
}

void PetUseItemPetContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    petIcon->Refresh(pet);
    nameLabel->SetText(PetTool::GetPetName(pet, false));
    powerLabel->SetText(std::to_string(PetMath::GetPetFightPower(pet)));
    propertiesContainer->Refresh(pet);
}

void PetUseItemPetContainer::OnUseItem(const Ref<MSG::MsgPetInfo>& preview) {
    if (preview) {
        propertiesContainer->Refresh(preview);
    }
}

}  // namespace wm
