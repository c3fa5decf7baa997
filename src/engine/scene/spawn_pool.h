#pragma once

#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

class Prefab;

/// Keeps the instances that it is given back, and hands them out again. A pool and the instances under it
/// survive scene loads.
class SpawnPool : public Component {
public:
    /// The pool of that name, or empty.
    static Handle<SpawnPool> Find(std::string_view name);
    static Handle<SpawnPool> FindOrCreate(const std::string& name);

    /// Destroys the pool with all its instances, those in use too. The name is free again at once.
    static void DestroyPool(std::string_view name);

    /// An active instance under the pool's node. One that was used before keeps its name, its scale and
    /// whatever else was done to it.
    Handle<Node> Spawn(const Ref<Prefab>& prefab, Vec3 position = {}, Quat rotation = {});

    /// Deactivates the instance and takes it back. False for a node that is not out of this pool.
    bool Despawn(Handle<Node> instance);

    bool IsSpawned(Handle<Node> instance) const;

    /// Destroys the instances that were given back, so that the pool holds no more than is out.
    void DestroyIdle();

private:
    struct Instance {
        Ref<Prefab> prefab;
        Handle<Node> node;
        bool inUse = false;
    };

    Handle<Node> Take(const Ref<Prefab>& prefab);
    int IndexInUse(const Handle<Node>& instance) const;

    /// Inactive, so that a new instance wakes only once it has been placed.
    Handle<Node> shelf;
    List<Instance> instances;
};

}  // namespace wm
