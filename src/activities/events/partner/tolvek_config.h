#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "items/reward_item.h"

namespace wm {

class ConfigBase;

/// The list position that the player's first pet picks: one for each of the three starters.
std::optional<int> TolvekPosition(std::uint32_t firstPetCfgId);

struct TolvekItemInfo {
    std::uint32_t ItemId = 0;
    std::uint32_t ItemNumber = 0;
};

/// An extra item of a reward row, chosen by the first pet: "id,count;id,count;id,count".
struct TolvekItemConfig {
    void Load(const ConfigBase& row);

    /// None for a first pet that picks no entry.
    Ref<RewardItem> GetRewardItem(std::uint32_t firstPetCfgId) const;

    List<TolvekItemInfo> tolvekItemInfoList;
};

/// An extra pet of a reward row, chosen by the first pet: "id;id;id", or a leading 0 for none.
struct TolvekPetConfig {
    void Load(const ConfigBase& row);
    Ref<RewardItem> GetRewardItem(std::uint32_t firstPetCfgId) const;

    List<std::uint32_t> petIdList;
};

}  // namespace wm
