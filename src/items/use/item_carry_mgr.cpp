#include "items/use/item_carry_mgr.h"

#include "config/item_config.h"
#include "engine/base/pending.h"
#include "items/item_mgr.h"
#include "pets/pet_container_pos.h"
#include "ui/hud/hud_actions.h"

namespace wm {

void ItemCarryMgr::CarryItem(std::uint32_t itemId) {
    itemConfig = ItemConfigMgr::Instance().GetConfig(itemId);
    if (itemConfig && ItemMgr::Instance().IsContain(itemId)) {
        // In carry mode, answering to `onPetSelect`.
        Pending("PetItemUseUI.Show");
        HudActions::HintNotOpen();
    }
}

void ItemCarryMgr::onPetSelect(std::uint32_t slot) {
    if (itemConfig) {
        const auto team = static_cast<std::uint32_t>(ePetContainerType::ePCT_TeamContainer);
        ItemMgr::Instance().CarryItem(itemConfig->ID, team, slot);
    }
}

}  // namespace wm
