/*
 * Lends out model instances from four named spawn pools, one each for NPCs, berries, dropped items
 * and pets, and takes them back. Spawning puts a prefix on the instance's name and despawning
 * strips it, so the prefix tells the NPC cleanup which child nodes came from a pool. When the main
 * stage is entered from anything but a fight, the NPC pool is filled in advance for the scene.
 */
#include "world/objects/scene_object_pool.h"

#include "assets/local_asset_mgr.h"
#include "engine/base/format.h"
#include "engine/scene/prefab.h"
#include "engine/scene/spawn_pool.h"
#include "pets/pet_enums.h"
#include "pets/tables/pet_config.h"
#include "world/effects/effect_pool_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/npc/npc_config.h"
#include "world/stage/scene_config.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr char kNpcPool[] = "NpcResource";
constexpr char kBerryPool[] = "BerryItemResource";
constexpr char kDropPool[] = "DropItemResource";
constexpr char kScenePetPool[] = "ScenePetResource";
constexpr float kFarAway = 10000;

// A null prefab throws before any pool is touched, so a bad model name does not create an empty
// pool.
Handle<Node> Spawn(const char* poolName, const Ref<Prefab>& prefab, std::string_view modelName) {
    if (!prefab) {
        throw Error(Format("There is no model \"{0}\" for {1}", modelName, poolName));
    }
    const Handle<Node> model = SpawnPool::FindOrCreate(poolName)->Spawn(prefab);
    // The prefix goes on at each spawn, so Despawn has to take it off again or a reused instance
    // would collect several: "Tree" becomes "pool_object_Tree" and then "Tree" again.
    model->SetName(std::string(SceneObjectPool::POOL_OBJECT_PREFIX) + model->Name());
    return model;
}

/// False when the model is not out of that pool. A model is gone once its pool has been destroyed.
bool Despawn(const char* poolName, const Handle<Node>& model) {
    // Find, unlike FindOrCreate, makes no pool just to give something back. The null tests come
    // first because IsSpawned needs both the pool and the model.
    const Handle<SpawnPool> pool = SpawnPool::Find(poolName);
    if (!model || !pool || !pool->IsSpawned(model)) {
        return false;
    }
    model->SetPosition({kFarAway, model->Position().y, model->Position().z});
    model->SetName(ReplaceAll(model->Name(), SceneObjectPool::POOL_OBJECT_PREFIX, ""));
    return pool->Despawn(model);
}

/// Each goes back to the pool that it came from.
void HandleNpcChildGO(const Node& model) {
    for (const Handle<Node>& child : model.Children()) {
        if (!Contains(child->Name(), SceneObjectPool::POOL_OBJECT_PREFIX)) {
            continue;
        }
        // Depth first: whatever hangs on this child goes back before the child itself does.
        HandleNpcChildGO(*child);
        // Despawn returns false and leaves the model alone when the pool did not lend it, so the
        // chain stops at the first pool that owns the child. What none of the four owns is handed
        // to the effect pool.
        if (!Despawn(kNpcPool, child) && !Despawn(kScenePetPool, child) && !Despawn(kDropPool, child) &&
            !Despawn(kBerryPool, child)) {
            EffectPoolMgr::Instance().DespawnEffect(child);
        }
    }
}

}  // namespace

WM_GAME_MODULE(SceneObjectPool);

void SceneObjectPool::Init() {
    StageMgr::Instance().OnSwitchGameStagePreSuccessAction.Add(
        this, &SceneObjectPool::OnSwitchGameStagePreSuccessAction);
}

void SceneObjectPool::Release() {
    StageMgr::Instance().OnSwitchGameStagePreSuccessAction.RemoveAll(this);
}

Handle<Node> SceneObjectPool::SpawnNpc(std::string_view modelName) {
    return Spawn(kNpcPool, LocalAssetMgr::Instance().LoadModel(modelName), modelName);
}

Handle<Node> SceneObjectPool::SpawnDropItem(std::string_view modelName) {
    return Spawn(kDropPool, LocalAssetMgr::Instance().LoadDropItem(modelName), modelName);
}

Handle<Node> SceneObjectPool::SpawnBerryItem(std::string_view modelName) {
    return Spawn(kBerryPool, LocalAssetMgr::Instance().LoadBerry(modelName), modelName);
}

Handle<Node> SceneObjectPool::SpawnPet(const PetConfig& species) {
    return Spawn(kScenePetPool,
                 LocalAssetMgr::Instance().LoadPet(species.ResourceName, false, ePetSexType::ePST_Male),
                 species.ResourceName);
}

void SceneObjectPool::DespawnNPC(Handle<Node> model) {
    if (model) {
        // The children have to go first; otherwise they would go into the NPC pool along with
        // their parent.
        HandleNpcChildGO(*model);
        Despawn(kNpcPool, model);
    }
}

void SceneObjectPool::DespawnDropItem(Handle<Node> model) {
    Despawn(kDropPool, model);
}

void SceneObjectPool::DespawnBerryItem(Handle<Node> model) {
    Despawn(kBerryPool, model);
}

void SceneObjectPool::DespawnPet(Handle<Node> model) {
    Despawn(kScenePetPool, model);
}

void SceneObjectPool::OnSwitchGameStagePreSuccessAction(eGameStage current, eGameStage previous) {
    // Coming back from a fight skips the warming and leaves the NPC pool as it was.
    if (current == eGameStage::eGS_Main && previous != eGameStage::eGS_Fight) {
        WarmNpcPool(WalkMgr::Instance().GetSceneConfig());
    }
}

void SceneObjectPool::WarmNpcPool(const Ref<SceneConfig>& scene) {
    if (!scene) {
        return;
    }
    // The old scene's townsfolk are not kept; every other pool keeps what it was given back.
    if (std::exchange(curSceneCfg, scene) != scene) {
        SpawnPool::DestroyPool(kNpcPool);
    }
    // A model for each NPC of the scene, so that the first NPCs do not wait for a load.
    List<Handle<Node>> warmed;
    // All the instances are held until the loop ends. If each were given back at once, the next
    // spawn could get the same one: three NPCs that share a model would warm one instance, not
    // three.
    for (const auto& [id, npc] : scene->NpcCfgMgr.config) {
        warmed.push_back(SpawnNpc(npc->Model));
    }
    for (const Handle<Node>& model : warmed) {
        DespawnNPC(model);
    }
}

}  // namespace wm
