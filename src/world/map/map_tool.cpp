/*
 * Works out how many of a map's pets have been caught and whether a reward waits for them. Pet
 * rows are gathered from the areas of one scene, or of an entry's scenes, thinned to one row per
 * species and counted against the pet dex. Nothing is stored between calls, so an answer reflects
 * the configs, the dex and, in hunting scenes, the weekday at that moment. Reward checks also ask
 * MapMgr whether the entry's reward was already taken.
 */
#include "world/map/map_tool.h"

#include "activities/hunting/hunting_config.h"
#include "activities/hunting/hunting_zone_mgr.h"
#include "pets/dex/pet_dex_mgr.h"
#include "world/map/map_mgr.h"
#include "world/map/world_map_config.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

Ref<SceneConfig> SceneOf(std::uint32_t sceneId) {
    return SceneConfigMgr::Instance().GetConfig(static_cast<int>(sceneId));
}

// Stops at the first scene without a config, so later ones are dropped too: if the second of three
// is missing, only the first is returned. Both area counts go through here and so cover the same
// scenes. A null entry gives an empty list.
List<Ref<SceneConfig>> ScenesUntilMissing(const Ref<WorldMapConfig>& entry) {
    List<Ref<SceneConfig>> scenes;
    for (int index = 0; entry && index < entry->SceneId.Count(); ++index) {
        const Ref<SceneConfig> scene = SceneOf(entry->SceneId[index]);
        if (!scene) {
            break;
        }
        scenes.push_back(scene);
    }
    return scenes;
}

// A null day adds nothing, and an id without a pet row is skipped, so callers need not check
// either.
void AppendListed(MapTool::Pets& pets, const Ref<HuntingDayAreaPetConfig>& day) {
    for (const std::uint32_t id : day ? day->PetAreaPetId : List<std::uint32_t>()) {
        if (const Ref<PetAreaPetConfig> pet = PetAreaPetConfigMgr::Instance().GetConfig(id, false)) {
            pets.push_back(pet);
        }
    }
}

// There, each area has the rows that today's `PetAreaPetId` lists in place of its own.
MapTool::Pets TodaysHuntingPets(const SceneConfig& scene) {
    const HuntingDayAreaPetConfigMgr& days = HuntingDayAreaPetConfigMgr::Instance();
    const std::uint32_t today = HuntingZoneMgr::GetWeekDay();
    MapTool::Pets pets;
    for (const auto& [areaId, area] : scene.PetAreaCfgMgr.config) {
        AppendListed(pets, days.GetConfigByDayAndAreaId(today, area->AreaId));
    }
    for (const Ref<FishAreaConfig>& area : scene.FishAreas()) {
        AppendListed(pets, days.GetConfigByDayAndFishAreaId(today, area->AreaId));
    }
    return pets;
}

// Expects one row per species: a caught species listed twice would add two to both numbers.
MapTool::Progress ProgressOf(const MapTool::Pets& pets) {
    const auto caught = pets.FindAll([](const auto& pet) { return MapTool::IsCaught(pet->PetId); });
    return {caught.Count(), pets.Count()};
}

}  // namespace

bool MapTool::IsCaught(std::uint32_t speciesId) {
    return PetDexMgr::Instance().IsHave(speciesId);
}

MapTool::Pets MapTool::GetNoDuplicatePetList(const PetAreaPetConfigDict& pets) {
    return GetNoDuplicatePetList(pets.config.Values());
}

// Keeps the earliest row of each species, in the order given: species 7, 3, 7 come out as 7, 3.
MapTool::Pets MapTool::GetNoDuplicatePetList(const Pets& pets) {
    Pets distinct;
    for (const Ref<PetAreaPetConfig>& pet : pets) {
        if (!distinct.Any([&](const auto& kept) { return kept->PetId == pet->PetId; })) {
            distinct.push_back(pet);
        }
    }
    return distinct;
}

MapTool::Pets MapTool::GetAreaPetConfigList(const SceneConfig& scene) {
    Pets pets;
    if (scene.IsHuntingScene()) {
        return GetNoDuplicatePetList(TodaysHuntingPets(scene));
    }
    for (const auto& [areaId, area] : scene.PetAreaCfgMgr.config) {
        pets.Append(area->PetAreaPetCfgMgr.config.Values());
    }
    for (const Ref<FishAreaConfig>& area : scene.FishAreas()) {
        pets.Append(area->PetAreaPetCfgMgr.config.Values());
    }
    return GetNoDuplicatePetList(pets);
}

// Each scene's list is already distinct, but a species living in two scenes comes in once from
// each, hence the second pass. A scene without a config is skipped, and those after it still
// count.
MapTool::Pets MapTool::GetAreaPetConfigList(const WorldMapConfig& entry) {
    Pets pets;
    for (const std::uint32_t sceneId : entry.SceneId) {
        if (const Ref<SceneConfig> scene = SceneOf(sceneId)) {
            pets.Append(GetAreaPetConfigList(*scene));
        }
    }
    return GetNoDuplicatePetList(pets);
}

MapTool::Progress MapTool::GetSceneRwdBaseMsg(const Ref<SceneConfig>& scene) {
    return scene ? ProgressOf(GetAreaPetConfigList(*scene)) : Progress();
}

MapTool::Progress MapTool::GetWorldRwdBaseMsg(const Ref<WorldMapConfig>& entry) {
    return entry ? ProgressOf(GetAreaPetConfigList(*entry)) : Progress();
}

std::uint32_t MapTool::GetAreaPetCatchCnt(const PetAreaPetConfigDict& pets) {
    return ProgressOf(GetNoDuplicatePetList(pets)).finishCnt;
}

std::uint32_t MapTool::GetMapTotalAreaCnt(const Ref<WorldMapConfig>& entry) {
    std::uint32_t count = 0;
    for (const Ref<SceneConfig>& scene : ScenesUntilMissing(entry)) {
        count += scene->PetAreaCfgMgr.config.Count() + scene->FishAreaCfgMgr.config.Count();
    }
    return count;
}

std::uint32_t MapTool::GetMapFinishAreaCnt(const Ref<WorldMapConfig>& entry) {
    std::uint32_t count = 0;
    for (const Ref<SceneConfig>& scene : ScenesUntilMissing(entry)) {
        for (const auto& [areaId, area] : scene->PetAreaCfgMgr.config) {
            const Progress progress = ProgressOf(GetNoDuplicatePetList(area->PetAreaPetCfgMgr));
            count += progress.finishCnt == progress.totalCnt ? 1 : 0;
        }
    }
    return count;
}

bool MapTool::IsHaveMapPetDexReward(const WorldMapConfig& entry, const Ref<SceneConfig>& scene) {
    const Progress progress = GetSceneRwdBaseMsg(scene);
    // A null scene arrives as 0 of 0. The test for a positive total keeps that, like a scene
    // without pets, from passing as finished.
    return !MapMgr::Instance().IsGetMapRwd(entry.ID) && progress.totalCnt > 0 &&
           progress.finishCnt >= progress.totalCnt;
}

bool MapTool::IsHaveMapPetDexReward(const WorldMapConfig& entry) {
    // Ids of 0 are passed over, and one unfinished scene among the others holds the reward back.
    // With scenes 12, 0 and 15, both 12 and 15 must be complete.
    const auto isUnfinished = [&](std::uint32_t sceneId) {
        return sceneId != 0 && !IsHaveMapPetDexReward(entry, SceneOf(sceneId));
    };
    return !MapMgr::Instance().IsGetMapRwd(entry.ID) && !entry.SceneId.Any(isUnfinished);
}

bool MapTool::IsHaveMapPetDexReward() {
    return WorldMapConfigMgr::Instance().config.Values().Any(
        [](const auto& entry) { return IsHaveMapPetDexReward(*entry); });
}

}  // namespace wm
