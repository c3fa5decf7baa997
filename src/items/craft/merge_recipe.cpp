/*
 * Reduces the different ways to merge an item to one recipe, which gives the batch size and the
 * reward.
 */
#include "items/craft/merge_recipe.h"

#include <algorithm>

#include "config/item_config.h"
#include "engine/base/checked.h"

namespace wm {

// Pieces are tested first, so their type outweighs a CompoundItemID.
std::optional<MergeRecipe> MergeRecipe::Of(const ItemConfig& item) {
    if (item.ItemType == eItemType::eIT_PetPieces || item.ItemType == eItemType::eIT_FossilPieces) {
        return MergeRecipe{item.ItemType == eItemType::eIT_PetPieces ? Kind::PetPieces : Kind::FossilPieces,
                           Truncate<std::uint32_t>(item.Param1), item.MergeCostGold,
                           Truncate<std::uint32_t>(item.Param2)};
    }
    if (item.CompoundItemID > 0) {
        // Negative table values become 0 instead of huge unsigned numbers.
        const auto count = [](int value) { return static_cast<std::uint32_t>(std::max(value, 0)); };
        return MergeRecipe{Kind::Compose, count(item.ComposeNumber), count(item.ComposeCostGold),
                           count(item.CompoundItemID)};
    }
    return std::nullopt;
}

// Rounds down and caps the batch: at 10 each, 25 held give 2, and 10000 give 999 rather than 1000.
// A need of 0 gives 0, which avoids dividing by zero.
std::uint32_t MergeRecipe::TimesPossible(std::uint32_t held) const {
    constexpr std::uint32_t kMostAtOnce = 999;
    return needItem > 0 ? std::min(held / needItem, kMostAtOnce) : 0;
}

Ref<RewardItem> MergeRecipe::GetTargetReward() const {
    return MakeRef<RewardItem>(
        kind == Kind::PetPieces ? eRewardItemType::eRTT_Pet : eRewardItemType::eRTT_Item, targetId, 1);
}

}  // namespace wm
