/*
 * Gives a bag item to a team pet to carry: CarryItem remembers the item's config and opens the pet
 * picker, whose callback, onPetSelect, sends the item and the chosen slot to ItemMgr.
 */
#include "items/use/item_carry_mgr.h"

#include "config/item_config.h"
#include "items/item_mgr.h"
#include "pets/items/pet_item_use_ui.h"
#include "pets/pet_container_pos.h"

namespace wm {

void ItemCarryMgr::CarryItem(std::uint32_t itemId) {
    petIndex = 0;
    itemConfig = ItemConfigMgr::Instance().GetConfig(itemId);
    if (itemConfig && ItemMgr::Instance().IsContain(itemId)) {
        // The item is kept in itemConfig and not in the callback, so calling CarryItem again
        // before a choice changes what is sent.
        PetItemUseUI::Instance().Show(true, [this](std::uint32_t slot) { onPetSelect(slot); });
    }
}

void ItemCarryMgr::onPetSelect(std::uint32_t slot) {
    petIndex = slot;
    if (itemConfig) {
        const auto team = static_cast<std::uint32_t>(ePetContainerType::ePCT_TeamContainer);
        ItemMgr::Instance().CarryItem(itemConfig->ID, team, petIndex);
    }
}

}  // namespace wm
