/*
 * Loads the gym table and finds its rows by scene, by gym index, or by scene and difficulty. These
 * lookups compare row fields instead of using the table key, so the list versions can return
 * several difficulties of one gym together.
 */
#include "pvp/gyms/gym_config.h"

namespace wm {

WM_CONFIG_TABLE(GymConfigMgr);

void GymConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, SceneId, Position, GymIndex, BadgeAtlasId, Title, Content, BossNpc, Npc, Difficulty,
                    RecommendAttribute, DayMaxCnt, PassMinutes, CostPower, GetExp, GetGold, ItemId,
                    ItemNumber, FirstExp, FirstGold, FirstDiamond, FirstRune, FirstItems, FirstItemNumber);
}

List<std::uint32_t> GymConfig::GetNoBossNpcIdList() const {
    List<std::uint32_t> npcs;
    for (const List<std::uint32_t>& group : Npc) {
        for (const std::uint32_t npc : group) {
            // With groups {11, 12} and {12, 20} and boss 20, the result is 11, 12, 12.
            if (!BossNpc.Contains(npc)) {
                npcs.push_back(npc);
            }
        }
    }
    return npcs;
}

List<Ref<GymConfig>> GymConfigMgr::GetGymConfigListBySceneId(std::uint32_t sceneId) const {
    // No match gives an empty list, which callers such as GymMgr::AnyPassed read as not passed.
    return config.Values().FindAll([&](const Ref<GymConfig>& row) { return row->SceneId == sceneId; });
}

List<Ref<GymConfig>> GymConfigMgr::GetGymConfigListByGymIndex(std::uint32_t gymIndex) const {
    return config.Values().FindAll([&](const Ref<GymConfig>& row) { return row->GymIndex == gymIndex; });
}

Ref<GymConfig> GymConfigMgr::GetGymConfig(std::uint32_t sceneId, std::uint32_t difficulty) const {
    return config.Values().Find(
        [&](const Ref<GymConfig>& row) { return row->SceneId == sceneId && row->Difficulty == difficulty; });
}

}  // namespace wm
