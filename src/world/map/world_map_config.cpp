/*
 * Loads the rows of the world-map table and answers what rewards a row grants and which row a
 * scene belongs to. Rewards are built as a new list on each call from separate gold, diamond and
 * item columns, with currencies of zero left out. Scene lookups search the rows' own scene lists.
 */
#include "world/map/world_map_config.h"

namespace wm {

WM_CONFIG_TABLE(WorldMapConfigMgr);

void WorldMapConfig::LoadByLine() {
    WM_READ_LANG_COLUMNS(SceneName, SceneDesc);
    WM_READ_COLUMNS(ID, ShowOrder, SceneId, FlySceneId, FlyPosition, BuildingType);
    WM_READ_COLUMNS(NpcStar, NpcGetGold, NpcGetDiamond, NpcItem, NpcItemNumber);
    WM_READ_COLUMNS(GetGold, GetDiamond, GetItem, ItemNumber);
    IsOpen = GetUInt("IsOpen") != 0;
    IsCanFly = GetUInt("IsCanFly") != 0;
}

List<Ref<RewardItem>> WorldMapConfig::GetRewardItemList() const {
    List<Ref<RewardItem>> rewards;
    // With GetGold 500 and GetDiamond 0, the list starts with 500 gold and goes straight on to the
    // items.
    if (GetGold != 0) {
        rewards.push_back(MakeRef<RewardItem>(eRewardItemType::eRTT_Gold, 0, GetGold));
    }
    if (GetDiamond != 0) {
        rewards.push_back(MakeRef<RewardItem>(eRewardItemType::eRTT_Diamond, 0, GetDiamond));
    }
    // A row with fewer numbers than items gives only the items it counts.
    rewards.Append(RewardItem::PairItemRewards(GetItem, ItemNumber));
    return rewards;
}

List<Ref<RewardItem>> WorldMapConfig::GetNpcStarRewardList(std::uint32_t index) const {
    const auto box = static_cast<int>(index);
    // The item column alone decides which boxes exist: with three item lists, index 3 gives
    // nothing, even if gold is listed for it. The gold and diamond columns may be shorter.
    if (box >= NpcItem.Count()) {
        return {};
    }
    // Items without their counts are left out, and logged.
    List<Ref<RewardItem>> rewards = RewardItem::CreateItemRewardList(
        NpcItem[box], box < NpcItemNumber.Count() ? NpcItemNumber[box] : List<std::uint32_t>());
    if (box < NpcGetGold.Count() && NpcGetGold[box] != 0) {
        rewards.push_back(MakeRef<RewardItem>(eRewardItemType::eRTT_Gold, 0, NpcGetGold[box]));
    }
    if (box < NpcGetDiamond.Count() && NpcGetDiamond[box] != 0) {
        rewards.push_back(MakeRef<RewardItem>(eRewardItemType::eRTT_Diamond, 0, NpcGetDiamond[box]));
    }
    return rewards;
}

Ref<WorldMapConfig> WorldMapConfigMgr::GetConfigBySceneId(std::uint32_t sceneId) const {
    // Searches the whole table; if two entries list the scene, the first found wins.
    return config.Values().Find([&](const auto& entry) { return entry->SceneId.Contains(sceneId); });
}

std::uint32_t WorldMapConfigMgr::GetIDBySceneId(std::uint32_t sceneId) const {
    const Ref<WorldMapConfig> entry = GetConfigBySceneId(sceneId);
    return entry ? entry->ID : 0;
}

}  // namespace wm
