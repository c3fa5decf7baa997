/*
 * Loads effect prefabs, spawns them from a spawn pool that is found by name, and takes them back.
 * Playing by id or by folder and name ends in the same spawn method, which marks the node's name
 * with a prefix. Despawning removes that mark and uses it to find pooled nodes below the one that
 * goes back. One-shot effects are returned by a delayed action tied to this object's lifetime.
 */
#include "battle/scene/fight_resource_pool.h"

#include "assets/local_asset_mgr.h"
#include "config/effect_config.h"
#include "core/co_delegator.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/scene/spawn_pool.h"
#include "world/camera/smooth_follow.h"
#include "world/effects/effect_tool.h"

namespace wm {
namespace {

constexpr const char* kPoolName = "FightResource";
constexpr float kLingerSeconds = 0.1F;
constexpr float kParkingX = 10000;

}  // namespace

Handle<SpawnPool> FightResourcePool::GetPool() {
    // Must come before FindOrCreate, after which the pool exists in either case. Once set, the
    // flag stays set, so later calls that find the pool do not lose the ownership.
    isInited = isInited || !SpawnPool::Find(kPoolName);
    return SpawnPool::FindOrCreate(kPoolName);
}

void FightResourcePool::Release() {
    // A pool that already existed at the first request belongs to someone else and is left alone.
    // Clearing the flag keeps a second call from destroying a pool made since.
    if (std::exchange(isInited, false)) {
        SpawnPool::DestroyPool(kPoolName);
    }
    EndLifetime();
}

Handle<Node> FightResourcePool::SpawnSceneNode(const Ref<Prefab>& asset, Vec3 position, Quat rotation) {
    const Handle<Node> spawned = GetPool()->Spawn(asset, position, rotation);
    spawned->SetLocalScale(Vec3(1));
    // Despawning takes the prefix off again, so reuse does not stack it: "Fire" becomes
    // "pool_object_Fire" and goes back as "Fire".
    spawned->SetName(std::string(POOL_OBJECT_PREFIX) + spawned->Name());
    return spawned;
}

Handle<Node> FightResourcePool::PlayEffect(int effectId, Vec3 position, Quat rotation) {
    const Ref<EffectConfig> row = EffectConfigMgr::Instance().GetConfig(effectId);
    // An id without a row gives null here and does not reach the warning about a missing prefab.
    return row ? PlayEffect(row->EffectFolder, row->EffectName, position, rotation) : nullptr;
}

Handle<Node> FightResourcePool::PlayEffect(const std::string& folder, const std::string& name, Vec3 position,
                                           Quat rotation) {
    const Ref<Prefab> asset = LocalAssetMgr::Instance().LoadSkillEffect(folder, name);
    if (!asset) {
        Log::Warning("There is no battle effect {0}/{1}", folder, name);
        return nullptr;
    }
    return SpawnSceneNode(asset, position, rotation);
}

Handle<Node> FightResourcePool::PlayOnceEffect(int effectId, Vec3 position, Quat rotation,
                                               const Action<>& finished) {
    return DespawnWhenOver(PlayEffect(effectId, position, rotation), finished);
}

Handle<Node> FightResourcePool::PlayOnceEffect(const std::string& folder, const std::string& name,
                                               Vec3 position, Quat rotation, const Action<>& finished) {
    return DespawnWhenOver(PlayEffect(folder, name, position, rotation), finished);
}

Handle<Node> FightResourcePool::DespawnWhenOver(Handle<Node> effect, const Action<>& finished) {
    if (!effect) {
        // Waits a frame so that the caller has its return value before the callback runs, just as
        // with a real effect.
        CoDelegator::DelayFrameAction({this, finished});
        return nullptr;
    }
    const auto end = [this, effect, finished] {
        // Guarded, so that a failing callback does not keep the effect from going back.
        Guard("The end of a battle effect", finished);
        DespawnEffect(effect);
    };
    // An effect of 1.5 seconds goes back after 1.6.
    CoDelegator::DelaySecondsAction(EffectTool::GetEffectMaxDuration(effect) + kLingerSeconds, {this, end});
    return effect;
}

void FightResourcePool::DespawnObject(Handle<Node> object) {
    if (!object) {
        return;
    }
    if (const auto follower = object->Get<FollowSceneNodePosition>()) {
        // The follower stays on the node when it is pooled. It must let go of its target first, or
        // it could pull the node back from the parking place and follow the old target in the next
        // use.
        follower->followGO = nullptr;
    }
    object->SetPosition({kParkingX, object->Position().y, object->Position().z});
    object->SetName(ReplaceAll(object->Name(), POOL_OBJECT_PREFIX, ""));
    // Pooled children go back on their own before their parent, so they are not stored away as a
    // part of it.
    HandleChildGO(object);
    object->SetActive(false);
    // Uses Find instead of GetPool, so that a late despawn does not create the pool anew.
    if (const Handle<SpawnPool> pool = SpawnPool::Find(kPoolName)) {
        pool->Despawn(object);
    }
}

void FightResourcePool::HandleChildGO(Handle<Node> object) {
    for (const Handle<Node>& child : object->Children()) {
        if (Contains(child->Name(), POOL_OBJECT_PREFIX)) {
            // Goes through DespawnObject, which in turn looks at the children of this child.
            DespawnObject(child);
        }
    }
}

}  // namespace wm
