/*
 * Times two things: baking a nav mesh for a square of ground dotted with blocked squares, and
 * running frames in which fifty agents walk over that mesh. Both benchmarks take their geometry
 * from the same function. The walking one adds the baked mesh before it creates any agent, then
 * runs untimed frames, and only then starts counting allocations. Agents that have no path get a
 * random new target before each frame, so the walking goes on however long the run.
 */
#include <benchmark/benchmark.h>

#include "bench/support/allocations.h"
#include "engine/base/random.h"
#include "engine/nav/nav_baker.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loop.h"

namespace wm {
namespace {

constexpr float kSide = 100;
constexpr int kWalkerCount = 50;
constexpr int kWarmUpFrames = 600;

NavGeometry Town() {
    NavGeometry town;
    // Six vertices make two triangles that share the diagonal from the origin to the far corner.
    town.ground = {{0, 0, 0}, {kSide, 0, 0}, {kSide, 0, kSide}, {0, 0, 0}, {kSide, 0, kSide}, {0, 0, kSide}};
    for (float x = 10; x < kSide; x += 15) {
        // Both axes take 10, 25, 40, 55, 70 and 85, which gives 36 blocks of 6 by 6 with lanes 9
        // wide. The last block ends at 91, inside the ground.
        for (float z = 10; z < kSide; z += 15) {
            town.blockedAreas.push_back({{x, z}, {x + 6, z}, {x + 6, z + 6}, {x, z + 6}});
        }
    }
    return town;
}

void BakeATown(benchmark::State& state) {
    for (auto iteration : state) {
        benchmark::DoNotOptimize(BakeNavMesh(Town()));
    }
}
BENCHMARK(BakeATown)->Unit(benchmark::kMillisecond);

void WanderForAFrame(const List<Handle<NavMeshAgent>>& agents) {
    for (const Handle<NavMeshAgent>& agent : agents) {
        if (!agent->HasPath()) {
            agent->SetDestination({Random::Range(0.0F, kSide), 0, Random::Range(0.0F, kSide)});
        }
    }
    SceneLoop::RunFrame(1.0 / 60);
}

void FiftyWalkersWithColliders(benchmark::State& state) {
    // Declared first in the function, so it is destroyed after the shutdown at the end and after
    // the list of agents.
    NavMeshDataInstance town;
    town.Add(NavMeshData::Decode({.bytes = BakeNavMesh(Town())}));
    List<Handle<NavMeshAgent>> agents;
    for (int index = 0; index < kWalkerCount; ++index) {
        const Handle<Node> walker = Node::Create("Walker");
        walker->Add<CapsuleCollider>();
        agents.push_back(walker->Add<NavMeshAgent>());
    }
    // 600 frames of 1/60 s are ten simulated seconds. Creating the walkers and their first paths
    // thus stays out of the count.
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        WanderForAFrame(agents);
    }
    const std::int64_t before = bench::AllocationCount();
    for (auto iteration : state) {
        WanderForAFrame(agents);
    }
    const auto allocations = static_cast<double>(bench::AllocationCount() - before);
    // The counter divides by the iterations: 300 allocations over 100 frames show as 3.
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    SceneLoop::Shutdown();
}
BENCHMARK(FiftyWalkersWithColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wm
