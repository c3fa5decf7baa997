#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace wm {

class Node;
class Prefab;
class SpawnPool;

/// Spawns a battle's effects and shows, and takes them back. An effect that is missing is logged and gives no
/// node. Nothing that it was asked to do later happens once it is released.
class FightResourcePool : public Tracked {
public:
    static constexpr std::string_view POOL_OBJECT_PREFIX = "pool_object_";

    Handle<SpawnPool> GetPool();
    void Release();

    Handle<Node> SpawnSceneNode(const Ref<Prefab>& asset, Vec3 position, Quat rotation);

    Handle<Node> PlayEffect(int effectId, Vec3 position, Quat rotation = {});
    Handle<Node> PlayEffect(const std::string& folder, const std::string& name, Vec3 position,
                            Quat rotation = {});

    /// The effect goes back by itself. `finished` runs just before that; without an effect, in the next
    /// frame.
    Handle<Node> PlayOnceEffect(int effectId, Vec3 position, Quat rotation = {},
                                const Action<>& finished = {});
    Handle<Node> PlayOnceEffect(const std::string& folder, const std::string& name, Vec3 position,
                                Quat rotation = {}, const Action<>& finished = {});

    void DespawnEffect(Handle<Node> effect) { DespawnObject(std::move(effect)); }
    void DespawnObject(Handle<Node> object);
    /// Takes back the pooled children.
    void HandleChildGO(Handle<Node> object);

private:
    Handle<Node> DespawnWhenOver(Handle<Node> effect, const Action<>& finished);

    /// This one made the pool.
    bool isInited = false;
};

}  // namespace wm
