/*
 * Checks that a pool hands a despawned node out again for the same prefab, and that it can clear
 * out its idle nodes without touching those in use. Pools are found by name through static calls,
 * so each test destroys its own pool and then shuts the scene loop down.
 */
#include "engine/scene/spawn_pool.h"

#include <gtest/gtest.h>

#include "engine/scene/prefab_xml.h"
#include "engine/scene/scene_loop.h"

namespace wm {
namespace {

TEST(SpawnPool, HandsOutFreeInstancesOfTheSamePrefabUntilItIsDestroyed) {
    // Both prefabs come from the same text, so only their identity can keep an idle baker from
    // being handed out as an elder.
    const Ref<Prefab> baker = ParsePrefab("<Prefab/>");
    const Ref<Prefab> elder = ParsePrefab("<Prefab/>");
    const Handle<SpawnPool> pool = SpawnPool::FindOrCreate("People");
    const Handle<Node> first = pool->Spawn(baker);
    const Handle<Node> second = pool->Spawn(baker);
    EXPECT_NE(first, second);

    EXPECT_TRUE(pool->Despawn(first));
    EXPECT_FALSE(pool->Despawn(first));
    EXPECT_FALSE(pool->Despawn(Node::Create("Stranger")));
    EXPECT_FALSE(first->ActiveInHierarchy());
    EXPECT_NE(pool->Spawn(elder), first);
    EXPECT_EQ(pool->Spawn(baker, {1, 2, 3}), first);
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_EQ(first->Position(), Vec3(1, 2, 3));

    pool->Despawn(first);
    first->DestroyNow();
    EXPECT_TRUE(pool->Spawn(baker));

    // Taken out of its parent first, so its end shows that the pool destroys what it spawned
    // wherever that now hangs.
    second->SetParent(nullptr);
    SpawnPool::DestroyPool("People");
    EXPECT_FALSE(SpawnPool::Find("People"));
    SceneLoop::RunFrame(0.1);
    EXPECT_FALSE(second);
    SceneLoop::Shutdown();
}

// However many kinds came and went, the pool keeps no more than is out.
TEST(SpawnPool, DestroysWhatWasGivenBackAndKeepsWhatIsOut) {
    const Handle<SpawnPool> pool = SpawnPool::FindOrCreate("Pets");
    List<Handle<Node>> given;
    for (int kind = 0; kind < 3; ++kind) {
        given.push_back(pool->Spawn(ParsePrefab("<Prefab/>")));
    }
    const Ref<Prefab> staying = ParsePrefab("<Prefab/>");
    const Handle<Node> out = pool->Spawn(staying);
    for (const Handle<Node>& instance : given) {
        pool->Despawn(instance);
    }

    pool->DestroyIdle();
    SceneLoop::RunFrame(0.1);
    EXPECT_TRUE(std::ranges::none_of(
        given, [](const Handle<Node>& instance) { return static_cast<bool>(instance); }));
    EXPECT_TRUE(pool->IsSpawned(out));
    // Counts both places, so an idle instance left in either would raise the sum.
    EXPECT_EQ(pool->GetNode()->Children().Count() + pool->GetNode()->Find("Shelf")->Children().Count(), 2);
    pool->Despawn(out);
    EXPECT_EQ(pool->Spawn(staying), out);
    SpawnPool::DestroyPool("Pets");
    SceneLoop::Shutdown();
}

}  // namespace
}  // namespace wm
