#pragma once

#include "world/areas/area_config.h"

namespace wm {

struct SceneConfig;
struct WorldMapConfig;

/// The rules of a map's pet collection. Lists of pets hold the first row of each species.
class MapTool {
public:
    using Pets = List<Ref<PetAreaPetConfig>>;

    struct Progress {
        int finishCnt = 0;
        int totalCnt = 0;
    };

    static bool IsCaught(std::uint32_t petCfgId);

    static Pets GetNoDuplicatePetList(const PetAreaPetConfigDict& pets);
    static Pets GetNoDuplicatePetList(const Pets& pets);
    static Pets GetAreaPetConfigList(const SceneConfig& scene);
    static Pets GetAreaPetConfigList(const WorldMapConfig& entry);

    static Progress GetSceneRwdBaseMsg(const Ref<SceneConfig>& scene);
    static Progress GetWorldRwdBaseMsg(const Ref<WorldMapConfig>& entry);
    static std::uint32_t GetAreaPetCatchCnt(const PetAreaPetConfigDict& pets);

    /// Fishing areas count in the total, but never as finished.
    static std::uint32_t GetMapTotalAreaCnt(const Ref<WorldMapConfig>& entry);
    static std::uint32_t GetMapFinishAreaCnt(const Ref<WorldMapConfig>& entry);

    // Whether a reward waits: going by one scene of an entry, by all of them, or in any entry.
    static bool IsHaveMapPetDexReward(const WorldMapConfig& entry, const Ref<SceneConfig>& scene);
    static bool IsHaveMapPetDexReward(const WorldMapConfig& entry);
    static bool IsHaveMapPetDexReward();
};

}  // namespace wm
