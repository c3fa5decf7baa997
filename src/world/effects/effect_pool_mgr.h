#pragma once

#include <string_view>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace wm {

class Node;
class SpawnPool;

/// Plays the effects of the effect table out of one pool. Each gives no node for an unknown effect.
class EffectPoolMgr : public Singleton<EffectPoolMgr>, public IGameModule {
public:
    static constexpr std::string_view POOL_OBJECT_PREFIX = "pool_object_";

    /// Plays until the caller gives it to `DespawnEffect`.
    Handle<Node> PlaySceneEffect(int effectId, Vec3 position, Quat rotation = {});

    /// Both return the effect to the pool once it has played, and then call `onFinish`.
    Handle<Node> PlaySceneOnceEffect(int effectId, Vec3 position, Quat rotation = {},
                                     Action<> onFinish = nullptr);
    Handle<Node> PlaySkillOnceEffect(int effectId, Vec3 position, Quat rotation = {},
                                     Action<> onFinish = nullptr);

    /// With the pooled effects that are attached to it.
    void DespawnEffect(Handle<Node> effect);

    Handle<SpawnPool> GetPool();

private:
    enum class Kind : int { Scene, Skill };

    Handle<Node> Spawn(Kind kind, int effectId, Vec3 position, Quat rotation);
    Handle<Node> DespawnWhenPlayed(Handle<Node> effect, Action<> onFinish);
};

}  // namespace wm
