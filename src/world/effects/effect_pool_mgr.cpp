/*
 * Spawns effects out of one shared pool and marks each by a prefix on its name. Spawn looks up the
 * row and loads the prefab for its kind. The once variants pass the node on to DespawnWhenPlayed,
 * which schedules DespawnEffect for the end of the measured duration. The prefix is also how
 * DespawnEffect recognises pooled effects among the children of another.
 */
#include "world/effects/effect_pool_mgr.h"

#include "assets/local_asset_mgr.h"
#include "config/effect_config.h"
#include "core/co_delegator.h"
#include "engine/scene/prefab.h"
#include "engine/scene/spawn_pool.h"
#include "world/effects/effect_tool.h"

namespace wm {
namespace {

constexpr char kPoolName[] = "CommonResource";
constexpr float kFarAway = 10000;

}  // namespace

WM_GAME_MODULE(EffectPoolMgr);

Handle<Node> EffectPoolMgr::PlaySceneEffect(int effectId, Vec3 position, Quat rotation) {
    return Spawn(Kind::Scene, effectId, position, rotation);
}

Handle<Node> EffectPoolMgr::PlaySceneOnceEffect(int effectId, Vec3 position, Quat rotation,
                                                Action<> onFinish) {
    return DespawnWhenPlayed(Spawn(Kind::Scene, effectId, position, rotation), std::move(onFinish));
}

Handle<Node> EffectPoolMgr::PlaySkillOnceEffect(int effectId, Vec3 position, Quat rotation,
                                                Action<> onFinish) {
    return DespawnWhenPlayed(Spawn(Kind::Skill, effectId, position, rotation), std::move(onFinish));
}

void EffectPoolMgr::DespawnEffect(Handle<Node> effect) {
    if (!effect) {
        return;
    }
    effect->SetPosition({kFarAway, effect->Position().y, effect->Position().z});
    // Spawn puts the prefix on again, so a node reused under its old name would otherwise become
    // "pool_object_pool_object_X".
    effect->SetName(ReplaceAll(effect->Name(), POOL_OBJECT_PREFIX, ""));
    for (const Handle<Node>& child : effect->Children()) {
        if (Contains(child->Name(), POOL_OBJECT_PREFIX)) {
            DespawnEffect(child);
        }
    }
    effect->SetActive(false);
    GetPool()->Despawn(effect);
}

Handle<SpawnPool> EffectPoolMgr::GetPool() {
    return SpawnPool::FindOrCreate(kPoolName);
}

Handle<Node> EffectPoolMgr::Spawn(Kind kind, int effectId, Vec3 position, Quat rotation) {
    const Ref<EffectConfig> row = EffectConfigMgr::Instance().GetConfig(effectId);
    if (!row) {
        return nullptr;
    }
    LocalAssetMgr& assets = LocalAssetMgr::Instance();
    const Ref<Prefab> prefab = kind == Kind::Skill
                                   ? assets.LoadSkillEffect(row->EffectFolder, row->EffectName)
                                   : assets.LoadSceneEffect(row->EffectFolder, row->EffectName);
    if (!prefab) {
        return nullptr;
    }
    const Handle<Node> effect = GetPool()->Spawn(prefab, position, rotation);
    // A reused node may still carry the scale of its last use.
    effect->SetLocalScale(Vec3(1));
    effect->SetName(std::string(POOL_OBJECT_PREFIX) + effect->Name());
    return effect;
}

Handle<Node> EffectPoolMgr::DespawnWhenPlayed(Handle<Node> effect, Action<> onFinish) {
    // Without an effect nothing is scheduled, and onFinish is not called.
    if (effect) {
        CoDelegator::DelaySecondsAction(EffectTool::GetEffectMaxDuration(effect), [this, effect, onFinish] {
            // Find does not go through GetPool, which would create the pool anew. If the pool is
            // gone by now, both the despawn and onFinish are skipped.
            if (SpawnPool::Find(kPoolName)) {
                DespawnEffect(effect);
                onFinish();
            }
        });
    }
    return effect;
}

}  // namespace wm
