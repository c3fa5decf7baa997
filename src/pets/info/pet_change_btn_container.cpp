#include "pets/info/pet_change_btn_container.h"

#include "pets/items/pet_use_item_ui.h"
#include "pets/nature/pet_new_character_ui.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

PetChangeBtnContainer::PetChangeBtnContainer(Handle<Node> node) : UIView(std::move(node)) {
    UILogicToolMgr& buttons = UILogicToolMgr::Instance();
    const auto useItems = [this](PetUseItemTypes kind) {
        return Action<>{this, [this, kind] { PetUseItemUI::Instance().Show(msgPetInfo, kind); }};
    };
    buttons.SetButtonEvent(parentGO, "ExpButton", useItems(PetUseItemTypes::Exp));
    buttons.SetButtonEvent(parentGO, "HpButton", useItems(PetUseItemTypes::Hp));
    buttons.SetButtonEvent(parentGO, "FriendshipButton", useItems(PetUseItemTypes::Friendship));
    buttons.SetButtonEvent(parentGO, "ValueButton", useItems(PetUseItemTypes::Value));
    buttons.SetButtonEvent(parentGO, "CharactersticButton", {this, &PetChangeBtnContainer::ChangeNature});
}

void PetChangeBtnContainer::ChangeNature() {
    if (msgPetInfo) {
        PetNewCharacterUI::Instance().ShowUI(msgPetInfo->charactersticType);
    }
}

}  // namespace wm
