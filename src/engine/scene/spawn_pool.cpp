/*
 * Keeps pools by name in one map and reuses prefab instances in place of destroying them. An
 * instance moves between the pool's node while it is out and an inactive shelf while it is idle,
 * and its entry's `inUse` flag tells which.
 */
#include "engine/scene/spawn_pool.h"

#include <map>

#include "engine/scene/prefab.h"

namespace wm {
namespace {

std::map<std::string, Handle<SpawnPool>, std::less<>>& Pools() {
    static std::map<std::string, Handle<SpawnPool>, std::less<>> pools;
    return pools;
}

}  // namespace

Handle<SpawnPool> SpawnPool::Find(std::string_view name) {
    const auto found = Pools().find(name);
    return found == Pools().end() ? nullptr : found->second;
}

Handle<SpawnPool> SpawnPool::FindOrCreate(const std::string& name) {
    // Adds an empty entry for a new name. An entry whose pool has died is empty as well, and is
    // filled again here.
    Handle<SpawnPool>& pool = Pools()[name];
    if (!pool) {
        const Handle<Node> root = Node::Create(name + "Pool");
        root->KeepAcrossScenes();
        pool = root->Add<SpawnPool>();
        pool->shelf = Node::Create("Shelf", root);
        pool->shelf->SetActive(false);
    }
    return pool;
}

void SpawnPool::DestroyPool(std::string_view name) {
    const Handle<SpawnPool> pool = Find(name);
    if (!pool) {
        return;
    }
    // The name goes first, so that FindOrCreate makes a new pool even while the old one awaits
    // destruction.
    Pools().erase(std::string(name));
    for (const Instance& instance : pool->instances) {
        if (instance.node) {
            instance.node->Destroy();
        }
    }
    pool->node->Destroy();
}

Handle<Node> SpawnPool::Spawn(const Ref<Prefab>& prefab, Vec3 position, Quat rotation) {
    const Handle<Node> instance = Take(prefab);
    // Placed while still under the shelf, since leaving it may already wake the node.
    instance->SetLocalTransform(position, rotation, instance->LocalScale());
    instance->SetParent(node);
    instance->SetActive(true);
    return instance;
}

Handle<Node> SpawnPool::Take(const Ref<Prefab>& prefab) {
    // With dead entries gone, the search below can only return a living node.
    instances.RemoveAll([](const Instance& instance) { return !instance.node; });
    for (Instance& instance : instances) {
        if (!instance.inUse && instance.prefab == prefab) {
            instance.inUse = true;
            return instance.node;
        }
    }
    instances.push_back({prefab, prefab->Instantiate(shelf), true});
    return instances.back().node;
}

// False also for an instance that was already given back, as only entries in use are searched.
bool SpawnPool::Despawn(Handle<Node> instance) {
    const int index = IndexInUse(instance);
    if (index < 0) {
        return false;
    }
    instances[index].inUse = false;
    instance->SetActive(false);
    instance->SetParent(shelf);
    return true;
}

void SpawnPool::DestroyIdle() {
    for (const Instance& instance : instances) {
        if (!instance.inUse && instance.node) {
            instance.node->Destroy();
        }
    }
    // Idle entries go even if their node still exists until the frame's end, or Take could hand
    // out a doomed one.
    instances.RemoveAll([](const Instance& instance) { return !instance.inUse || !instance.node; });
}

bool SpawnPool::IsSpawned(Handle<Node> instance) const {
    return IndexInUse(instance) >= 0;
}

int SpawnPool::IndexInUse(const Handle<Node>& instance) const {
    // The check of `known.node` keeps an empty handle from matching the entry of a destroyed node.
    return instances.FindIndex(
        [&](const Instance& known) { return known.inUse && known.node && known.node == instance; });
}

}  // namespace wm
