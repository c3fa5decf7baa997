#pragma once

#include <cstdint>
#include <optional>

#include "items/reward_item.h"

namespace wm {

struct ItemConfig;

/// What merging an item once takes and gives.
struct MergeRecipe {
    enum class Kind : int { PetPieces, FossilPieces, Compose };

    /// None for an item that is neither pieces nor composable.
    static std::optional<MergeRecipe> Of(const ItemConfig& item);

    /// How often "merge all" merges with that many held.
    std::uint32_t TimesPossible(std::uint32_t held) const;
    Ref<RewardItem> GetTargetReward() const;

    Kind kind;
    std::uint32_t needItem;
    std::uint64_t singleCostGold;

    /// A species for pet pieces, and otherwise an item.
    std::uint32_t targetId;
};

}  // namespace wm
