/*
 * Bakes a small yard into navigation mesh bytes, loads them through an asset bundle and checks
 * what agents and queries do on the result. The fixture registers the mesh and puts one agent on a
 * walker node; tests then either advance the scene loop frame by frame or query the mesh directly.
 * Registration is shared state: once the instance is removed, queries and warps fail. The last
 * test skips the fixture and feeds damaged bytes to the loader.
 */
#include "engine/nav/nav_mesh.h"

#include <gtest/gtest.h>

#include "engine/io/asset_bundle.h"
#include "engine/nav/nav_baker.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loop.h"
#include "support/log_check.h"

namespace wm {
namespace {

constexpr float kSlope = 0.1F;

// Height follows x alone, so x = 10 gives y = 1; points built here lie on the baked slope.
Vec3 OnGround(float x, float z) {
    return {x, x * kSlope, z};
}

// Corners must go round the quad in order, because both triangles share the diagonal from a to c.
void AddQuad(std::vector<Vec3>& triangles, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

// A slope with a wall across its middle, a pond in one corner and a ledge that cannot be reached.
std::string BakeYard(NavBakeSettings settings = {}) {
    NavGeometry yard;
    AddQuad(yard.ground, OnGround(-10, -10), OnGround(10, -10), OnGround(10, 10), OnGround(-10, 10));
    AddQuad(yard.ground, {20, 0, 0}, {25, 0, 0}, {25, 0, 5}, {20, 0, 5});
    AddQuad(yard.obstacles, {0, -1, -4}, {0, -1, 4}, {0, 3, 4}, {0, 3, -4});
    yard.blockedAreas.push_back({{5, 5}, {11, 5}, {11, 11}, {5, 11}});
    return BakeNavMesh(yard, settings);
}

// The bundle is local, so the returned mesh has to outlive it. The name asked for differs in case
// from the stored one, so lookup must ignore case.
Ref<NavMeshData> Load(std::string bytes) {
    AssetBundle bundle("yard_navmesh", {{"NavMesh.asset", std::move(bytes)}});
    return bundle.Load<NavMeshData>("navmesh.asset");
}

class NavMeshTest : public testing::Test {
protected:
    // Members are initialised before this body runs, so the agent exists before there is any mesh.
    NavMeshTest() { yard.Add(Load(BakeYard())); }
    // Runs before the members are destroyed, so the scene ends while the mesh instance still
    // exists.
    ~NavMeshTest() override { SceneLoop::Shutdown(); }

    NavMeshDataInstance yard;
    Handle<Node> walker = Node::Create("Walker");
    Handle<NavMeshAgent> agent = walker->Add<NavMeshAgent>();
};

TEST_F(NavMeshTest, AnAgentWalksAroundAWallToItsGoal) {
    const Vec3 goal = OnGround(6, 0);
    agent->stoppingDistance = 0.35F;
    ASSERT_TRUE(agent->Warp(OnGround(-6, 0)));
    ASSERT_TRUE(agent->SetDestination(goal));
    // Round the wall's end at z = 4 the way is about 2 * sqrt(6 * 6 + 4 * 4) = 14.4, while
    // straight through it would be about 12.
    EXPECT_GT(agent->RemainingDistance(), 14);

    float widest = 0;
    for (int frame = 0; frame < 300 && agent->HasPath(); ++frame) {
        SceneLoop::RunFrame(1.0 / 30);
        const Vec3 position = walker->Position();
        const Vec3 below = NavMesh::SamplePosition(position, 1.5F).value();
        widest = std::max(widest, std::abs(position.z));
        ASSERT_NEAR(position.y, position.x * kSlope, 0.1F);
        ASSERT_LE(below.y, position.y);
        ASSERT_LT(glm::distance(below, position), 0.002F);
        ASSERT_LT(glm::length(agent->Velocity()), agent->speed * 1.1F);
    }
    EXPECT_GT(widest, 4);
    EXPECT_NEAR(glm::distance(walker->Position(), goal), 0.35F, 0.03F);
    EXPECT_EQ(agent->Velocity(), Vec3());
    EXPECT_GT(walker->Forward().x, 0.5F);
}

TEST_F(NavMeshTest, StepsSlideAlongWallsAndAStoppedAgentWaits) {
    agent->Warp(OnGround(-2, 0));
    // Unhindered this would end at x = 2, beyond the wall at x = 0; only the part along the wall,
    // z = 1, may remain.
    agent->Move({4, 0, 1});
    EXPECT_LT(walker->Position().x, 0);
    EXPECT_NEAR(walker->Position().z, 1, 0.2F);

    const Vec3 before = walker->Position();
    agent->SetDestination(OnGround(-8, 0));
    agent->SetStopped(true);
    SceneLoop::RunFrame(0.1);
    EXPECT_LT(glm::distance(walker->Position(), before), 0.001F);
    // No new destination is set: the path has to survive the stop.
    agent->SetStopped(false);
    SceneLoop::RunFrame(0.1);
    EXPECT_LT(walker->Position().x, before.x);
}

TEST_F(NavMeshTest, QueriesRespectWallsPondsAndIslands) {
    // The pond starts at 5 on both axes, so the nearest ground is about 3 away: out of reach for
    // 1, within reach for 20.
    EXPECT_FALSE(NavMesh::SamplePosition(OnGround(8, 8), 1));
    EXPECT_TRUE(NavMesh::SamplePosition(OnGround(8, 8), 20));
    EXPECT_FALSE(NavMesh::SamplePosition({22, 0, 2}, 1));
    EXPECT_FALSE(NavMesh::SamplePosition({NAN, 0, 0}, 20));
    EXPECT_NEAR(NavMesh::Raycast(OnGround(-5, 0), OnGround(5, 0)).value().x, -0.6F, 0.4F);
    EXPECT_FALSE(NavMesh::Raycast(OnGround(-5, -7), OnGround(5, -7)));

    NavMeshPath path;
    yard.Add(Load(BakeYard({.keepIslands = true})));
    // With islands kept, the goal has mesh beneath it but no way there, so the path ends on the
    // main ground, whose edge is x = 10.
    ASSERT_TRUE(NavMesh::CalculatePath(OnGround(5, 0), {22, 0, 2}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    EXPECT_LT(path.corners.back().x, 10);

    yard.Remove();
    EXPECT_FALSE(NavMesh::CalculatePath(OnGround(5, 0), OnGround(6, 0), path));
    EXPECT_TRUE(path.corners.empty());
    // Warp reports that there is no mesh, yet still moves the node.
    EXPECT_FALSE(agent->Warp({1, 2, 3}));
    EXPECT_EQ(walker->Position(), Vec3(1, 2, 3));
}

TEST(NavMeshFile, DamageIsAnErrorThatNamesTheAssetAndNeverACrash) {
    const std::string whole = BakeYard();
    EXPECT_FALSE(Load(whole.substr(0, whole.size() / 2)));
    EXPECT_EQ(test::ExpectError("yard_navmesh:NavMesh.asset"), 1);

    test::AllowErrors("yard_navmesh");
    for (std::size_t index = 0; index < whole.size(); ++index) {
        std::string damaged = whole;
        // Both masks are nonzero, so the byte at each index really changes.
        damaged[index] ^= index % 3 == 0 ? 0x01 : 0xC5;
        // Some damage may still load; the queries then only have to return, whatever they answer.
        if (const Ref<NavMeshData> mesh = Load(damaged)) {
            NavMeshPath path;
            mesh->FindPath(OnGround(-6, 0), OnGround(6, 0), path);
            mesh->Slide(OnGround(-6, 0), OnGround(6, 7));
            mesh->Nearest({0, 5, 15}, 20);
        }
    }
}

}  // namespace
}  // namespace wm
