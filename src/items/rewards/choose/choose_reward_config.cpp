/*
 * Reads one offer per table row and turns it into a RewardItem of the kind that its filled column
 * calls for.
 */
#include "items/rewards/choose/choose_reward_config.h"

namespace wm {

using enum eRewardItemType;

WM_CONFIG_TABLE(ChooseRewardConfigMgr);

void ChooseRewardConfig::LoadByLine() {
    Read("ID", Id);
    WM_READ_COLUMNS(PetItem, PetId, ItemId, ItemNumber);
}

eRewardItemType ChooseRewardConfig::getRewardType() const {
    if (PetItem != 0) {
        return eRTT_PetItem;
    }
    // A row with neither pet column set counts as an item, even if ItemId is 0.
    return PetId != 0 ? eRTT_Pet : eRTT_Item;
}

Ref<RewardItem> ChooseRewardConfig::ToReward(std::uint32_t slot) const {
    const eRewardItemType type = getRewardType();
    if (type == eRTT_Item) {
        return MakeRef<RewardItem>(type, ItemId, ItemNumber, slot);
    }
    // Pets and pet items are given singly; ItemNumber counts for items only.
    return MakeRef<RewardItem>(type, type == eRTT_Pet ? PetId : PetItem, 1, slot);
}

}  // namespace wm
