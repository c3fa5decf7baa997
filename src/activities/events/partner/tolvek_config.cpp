/*
 * Reads the extra item and extra pet of a reward row and picks one entry by the player's first
 * pet. Both lists share the index from TolvekPosition, so their order must follow the starters.
 */
#include "activities/events/partner/tolvek_config.h"

#include "config/config_base.h"
#include "core/string_tool.h"

namespace wm {
namespace {

// The position here is the list index: 1 gives 0, 4 gives 1 and 7 gives 2.
constexpr std::uint32_t kStarterSpecies[] = {1, 4, 7};
constexpr int kLeastPairs = 2;

}  // namespace

std::optional<int> TolvekPosition(std::uint32_t firstPetCfgId) {
    for (int place = 0; place < static_cast<int>(std::size(kStarterSpecies)); ++place) {
        if (kStarterSpecies[place] == firstPetCfgId) {
            return place;
        }
    }
    return std::nullopt;
}

void TolvekItemConfig::Load(const ConfigBase& row) {
    tolvekItemInfoList.clear();
    if (!row.IsContainKey("TolvekItem")) {
        return;
    }
    const List<List<std::uint32_t>> pairs = row.GetListList<std::uint32_t>("TolvekItem");
    // A single pair counts as no list, which leaves the config empty.
    if (pairs.Count() < kLeastPairs) {
        return;
    }
    for (const List<std::uint32_t>& pair : pairs) {
        // A missing half becomes 0 instead of dropping the pair, which would shift the later ones
        // to another starter.
        tolvekItemInfoList.push_back({pair.HasIndex(0) ? pair[0] : 0, pair.HasIndex(1) ? pair[1] : 0});
    }
}

Ref<RewardItem> TolvekItemConfig::GetRewardItem(std::uint32_t firstPetCfgId) const {
    const std::optional<int> place = TolvekPosition(firstPetCfgId);
    // A short list gives none too: with two entries, first pet 7 asks for index 2.
    if (!place || !tolvekItemInfoList.HasIndex(*place)) {
        return nullptr;
    }
    const TolvekItemInfo& info = tolvekItemInfoList[*place];
    return MakeRef<RewardItem>(eRewardItemType::eRTT_Item, info.ItemId, info.ItemNumber);
}

void TolvekPetConfig::Load(const ConfigBase& row) {
    petIdList.clear();
    if (!row.IsContainKey("TolvekPet")) {
        return;
    }
    petIdList = row.GetList<std::uint32_t>("TolvekPet");
    // The first id alone decides; a 0 further on stays in the list.
    if (!petIdList.empty() && petIdList.front() == 0) {
        petIdList.clear();
    }
}

Ref<RewardItem> TolvekPetConfig::GetRewardItem(std::uint32_t firstPetCfgId) const {
    const std::optional<int> place = TolvekPosition(firstPetCfgId);
    if (!place || !petIdList.HasIndex(*place)) {
        return nullptr;
    }
    return MakeRef<RewardItem>(eRewardItemType::eRTT_Pet, petIdList[*place], 1);
}

}  // namespace wm
