#include "assets/load_ab_policy_mgr.h"

#include "assets/game_ab_mgr.h"
#include "assets/load_ab_policy_config.h"
#include "battle/room/pet_info.h"
#include "core/local_save.h"
#include "engine/base/text.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/skill_config.h"
#include "protocol/battle/fight_pet.pb.h"
#include "ui/ui_init_mgr.h"
#include "world/areas/area_config.h"
#include "world/npc/npc_config.h"
#include "world/scene_pets/scene_pet_config.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

using NameSet = LoadABPolicyMgr::NameSet;

void AddOnce(NameSet& names, std::string name) {
    if (!names.Contains(name)) {
        names.push_back(std::move(name));
    }
}

void AddScenery(const SceneConfig& scene, NameSet& names) {
    if (scene.IsMiniMap) {
        AddOnce(names, Format("scene/map/{0}_map", scene.Scene));
    }
    AddOnce(names, Format("scene/main/{0}", scene.Scene));
    AddOnce(names, Format("scene/main/{0}_navmesh", scene.Scene));
    AddOnce(names, Format("scene/battle/{0}", scene.FightSceneResource));
    AddOnce(names, Format("sound/{0}", scene.SceneSound));
}

void AddNpcModels(const SceneConfig& scene, NameSet& names) {
    for (const auto& [id, npc] : scene.NpcCfgMgr.config) {
        AddOnce(names, ToLower(Format("model/human/{0}", npc->Model)));
    }
}

void AddAreaPets(const PetAreaPetConfigDict& pets, NameSet& names) {
    for (const auto& [rowId, pet] : pets.config) {
        LoadABPolicyMgr::handlePet(static_cast<int>(pet->PetId), names, false);
    }
}

void AddNpcFightPets(const SceneConfig& scene, NameSet& names) {
    for (const auto& [id, npc] : scene.NpcCfgMgr.config) {
        for (const auto& [difficulty, line] : npc->NpcPetCfgMgr) {
            for (const auto& [petRowId, pet] : line->config) {
                // A line-up may name a species that this client lacks; that is no error here.
                const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(
                    static_cast<int>(pet->NpcPetFightInfoCfg.GetPetId()), false);
                if (species) {
                    LoadABPolicyMgr::handlePet(species->ID, names, false);
                }
            }
        }
    }
}

// Every area's pets, whatever the day: a hunting scene changes its pets while the scene stays loaded.
void AddInhabitants(const SceneConfig& scene, NameSet& names) {
    AddNpcModels(scene, names);
    for (const auto& [areaId, area] : scene.PetAreaCfgMgr.config) {
        AddAreaPets(area->PetAreaPetCfgMgr, names);
    }
    for (const Ref<FishAreaConfig>& area : scene.FishAreas()) {
        AddAreaPets(area->PetAreaPetCfgMgr, names);
    }
    for (const Ref<ScenePetConfig>& pet : ScenePetConfigMgr::Instance().GetScenePetConfigList(scene.ID)) {
        LoadABPolicyMgr::handlePet(static_cast<int>(pet->PetId), names, false);
    }
    AddNpcFightPets(scene, names);
}

}  // namespace

bool LoadABPolicyMgr::IsFilter(const AssetBundleDownloadInfo& needLzmaAsset) const {
    const std::string& name = needLzmaAsset.LoadABName;
    if (Contains(name, "rpg") || Contains(name, "trvx") || Contains(name, "sound/petcry")) {
        return true;
    }
    if (UIInitMgr::Instance().IsContainUIName(name) || Contains(name, "JingJiChangZhanDou")) {
        return false;
    }
    const Ref<LoadABPolicyConfig> policy = LoadABPolicyConfigMgr::Instance().GetConfig(name, false);
    return policy && policy->Weight < getFilterWeight() &&
           !(needLzmaAsset.IsStreamingAssets && policy->IsForceUpdateRemote);
}

void LoadABPolicyMgr::CheckAB(std::string_view loadABName, const Action<>& onFinishedAction, bool isBlock) {
    const std::string name = ToLower(loadABName);
    if (GameABMgr::Instance().IsHaveAB(name)) {
        onFinishedAction();
    } else {
        loadABList({name}, onFinishedAction, isBlock);
    }
}

void LoadABPolicyMgr::CheckPet(std::string_view petName) {
    CheckAB(Format("model/sprite/{0}", petName));
}

void LoadABPolicyMgr::CheckScene(const Ref<SceneConfig>& sceneCfg, const Action<>& onFinishedAction) {
    LocalSave::SetBool(Format("CheckScene_{0}", sceneCfg->ID), true);
    loadABList(GetSceneABNames(*sceneCfg), onFinishedAction, false);
}

LoadABPolicyMgr::NameSet LoadABPolicyMgr::GetSceneABNames(const SceneConfig& sceneCfg) {
    NameSet names;
    AddScenery(sceneCfg, names);
    AddInhabitants(sceneCfg, names);
    return names;
}

void LoadABPolicyMgr::handlePet(int petCfgId, NameSet& abNameSet, bool isHandlePetDex) {
    const PetConfigMgr& table = PetConfigMgr::Instance();
    const Ref<PetConfig> species = table.GetConfig(petCfgId);
    if (!species) {
        return;
    }
    List<Ref<PetConfig>> forms = {species};
    if (isHandlePetDex) {
        forms.Append(table.GetPetCfgByPetDex(species->PetDex));
    }
    for (const Ref<PetConfig>& form : forms) {
        AddOnce(abNameSet, "model/sprite/" + form->ResourceName);
    }
}

void LoadABPolicyMgr::handlePetInfo(const Ref<PetInfo>& petInfo, NameSet& abNameSet, bool isHandlePetDex) {
    if (!petInfo) {
        return;
    }
    if (const Ref<PetConfig> species = petInfo->GetPetCfg()) {
        handlePet(species->ID, abNameSet, isHandlePetDex);
    }
    for (const Ref<MSG::FightPetSkill>& known : petInfo->GetFightPet()->skillInfo) {
        const Ref<SkillConfig> skill = SkillConfigMgr::Instance().GetConfig(known->skillId);
        if (!skill) {
            return;
        }
        AddOnce(abNameSet, "effect/skill/" + skill->Resource);
    }
}

List<std::string> LoadABPolicyMgr::handleToLowerCase(const List<std::string>& names) {
    List<std::string> lowerCaseNames;
    for (const std::string& name : names) {
        lowerCaseNames.push_back(ToLower(name));
    }
    return lowerCaseNames;
}

void LoadABPolicyMgr::loadABList(const List<std::string>& names, const Action<>& onFinishedAction,
                                 bool isBlock) {
    const List<std::string> lowerCaseNames = handleToLowerCase(names);
    ++runningLoads;
    const auto onFinished = [this, onFinishedAction] {
        --runningLoads;
        onFinishedAction();
    };
    GameABMgr::Instance().LoadABList(lowerCaseNames, onFinished, isBlock);
}

}  // namespace wm
