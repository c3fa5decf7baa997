/*
 * Binds the buttons once, in the constructor. The handlers read msgPetInfo when clicked, so they
 * act on the pet last given to Refresh.
 */
#include "pets/info/pet_change_btn_container.h"

#include "pets/items/pet_use_item_ui.h"
#include "pets/nature/pet_new_character_ui.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

// Each row pairs a child node's path with the item kind its button opens; the constructor binds
// every row.
constexpr std::pair<const char*, PetUseItemTypes> kItemButtons[] = {
    {"ExpButton", PetUseItemTypes::Exp},
    {"HpButton", PetUseItemTypes::Hp},
    {"FriendshipButton", PetUseItemTypes::Friendship},
    {"ValueButton", PetUseItemTypes::Value},
};

}  // namespace

PetChangeBtnContainer::PetChangeBtnContainer(Handle<Node> node) : UIView(std::move(node)) {
    UILogicToolMgr& tools = UILogicToolMgr::Instance();
    for (const auto& [path, kind] : kItemButtons) {
        tools.SetButtonEvent(parentGO, path,
                             {this, [this, kind] { PetUseItemUI::Instance().Show(msgPetInfo, kind); }});
    }
    tools.SetButtonEvent(parentGO, "CharactersticButton",
                         {this, [this] {
                              // The nature type is read from the record, so the click does nothing
                              // while no pet is set.
                              if (msgPetInfo) {
                                  PetNewCharacterUI::Instance().ShowUI(msgPetInfo->charactersticType);
                              }
                          }});
}

}  // namespace wm
