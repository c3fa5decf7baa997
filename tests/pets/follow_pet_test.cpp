#include <cmath>
#include <optional>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/scene/node.h"
#include "pets/follow/follow_logic.h"
#include "pets/follow/follow_pet_object.h"
#include "pets/tables/pet_config.h"
#include "support/game/npc_world.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {
namespace {

// Close enough to the mesh to be standing on it.
constexpr float kOnMesh = 0.3F;
constexpr float kStepsAhead = 6;

/// A place on the walkable ground with its back to the edge: the point 2.5 units behind it is far from the
/// mesh, and the ground ahead goes on for a few steps.
struct Edge {
    Vec3 stand;
    Vec3 ahead;
};

std::optional<Edge> FindEdge(Vec3 around) {
    constexpr int kTurns = 24;
    const auto direction = [](int turn) {
        const float angle = glm::radians(360.0F * static_cast<float>(turn) / kTurns);
        return Vec3(std::cos(angle), 0, std::sin(angle));
    };
    for (float radius = 2; radius <= 40; radius += 2) {
        for (int at = 0; at < kTurns; ++at) {
            const std::optional<Vec3> stand =
                NavMesh::SamplePosition(around + direction(at) * radius, kOnMesh);
            for (int turn = 0; stand && turn < kTurns; ++turn) {
                const Vec3 ahead = direction(turn);
                const Vec3 behind = *stand + ahead * FollowLogic::FOLLOW_BACK_DISTANCE;
                bool isOpen = !NavMesh::SamplePosition(behind, NavMeshData::kReach);
                for (float step = 1; isOpen && step <= kStepsAhead; ++step) {
                    isOpen = NavMesh::SamplePosition(*stand + ahead * step, kOnMesh).has_value();
                }
                if (isOpen) {
                    return Edge{*stand, ahead};
                }
            }
        }
    }
    return std::nullopt;
}

class FollowPet : public test::NpcWorld {
protected:
    FollowPet() {
        Player().CreateFollowPetByCfgId(PetConfigMgr::Instance().config.Values().front()->ID);
        Run(1);
    }

    static PlayerObject& Player() { return *PlayerMgr::Instance().GetPlayerObject(); }
    static FollowPetObject& Pet() { return *Player().GetFollowPet(); }
    static bool IsPetOnMesh() { return Pet().GetFollowLogic()->GetNavMesh().IsAgentOnNavMesh(); }
};

// With the player's back to the edge of the ground, a jump puts the pet on his follow point all the same, off
// the mesh, where no path can start. It stays there while he walks off within the jump distance, and is
// fetched by the jump once he is that far.
TEST_F(FollowPet, AJumpOffTheMeshLandsBehindThePlayerAndThePetWaitsThereForTheNextJump) {
    const std::optional<Edge> edge = FindEdge(Player().GetPosition());
    ASSERT_TRUE(edge) << "no edge of the ground near the gate";
    PlacePlayer(edge->stand);
    Player().GetSceneNode()->LookAt(Player().GetPosition() + edge->ahead);
    const Vec3 behind = Player().GetFollowPoint();
    Pet().GetFollowLogic()->FlashToNearby();
    EXPECT_LT(glm::distance(Pet().GetPosition(), behind), 0.01F);
    EXPECT_FALSE(IsPetOnMesh());
    Run(1);
    EXPECT_LT(glm::distance(Pet().GetPosition(), behind), 0.01F) << "he stands, and so does it";

    PlacePlayer(Player().GetPosition() + edge->ahead * kStepsAhead);
    Run(1);
    EXPECT_LT(glm::distance(Pet().GetPosition(), behind), 0.01F) << "within the jump distance it waits";

    FollowLogic::FLASH_DISTANCE = kStepsAhead;
    Run(1);
    FollowLogic::FLASH_DISTANCE = 20;
    EXPECT_TRUE(IsPetOnMesh());
    const Vec3 gap = Player().GetPosition() - Pet().GetPosition();
    EXPECT_LE(std::hypot(gap.x, gap.z), FollowLogic::HOLD_DISTANCE + 0.1F);
}

// A pet that comes out in the middle of a scene does not start from behind its player; only one marked as
// first born jumps to him on its next run, however near it is.
TEST_F(FollowPet, ANewPetSetsOutAwayFromItsPlayerAndAFirstBornOneJumpsBehindHim) {
    const Vec3 behind = Player().GetFollowPoint();
    ASSERT_GT(std::hypot(behind.x, behind.z), FollowLogic::HOLD_DISTANCE) << "the gate is at the origin";
    Player().CreateFollowPetByCfgId(PetConfigMgr::Instance().config.Values().back()->ID);
    EXPECT_GT(glm::distance(Pet().GetPosition(), behind), FollowLogic::STOP_DISTANCE);

    Pet().SetPosition(Player().GetPosition());
    Run(0.1F);
    EXPECT_GT(glm::distance(Pet().GetPosition(), Player().GetFollowPoint()), FollowLogic::STOP_DISTANCE);
    Pet().GetFollowLogic()->isFirstBorn = true;
    Run(0.1F);
    EXPECT_LT(glm::distance(Pet().GetPosition(), Player().GetFollowPoint()), 0.01F);
    EXPECT_FALSE(Pet().GetFollowLogic()->isFirstBorn);
}

// On entering a scene the pet is put at its player's feet and sent to his follow point: it gets out of him.
TEST_F(FollowPet, APetSentOutFromItsPlayersFeetGetsClearOfHim) {
    const Vec3 behind = Player().GetFollowPoint();
    Pet().SetPosition(Player().GetPosition());
    Pet().GetFollowLogic()->SetDestination(behind);
    Run(1);
    const Vec3 gap = Player().GetPosition() - Pet().GetPosition();
    EXPECT_GE(std::hypot(gap.x, gap.z), FollowLogic::STOP_DISTANCE);
    EXPECT_TRUE(Pet().GetFollowLogic()->GetNavMesh().IsReach()) << "and stands";
}

// Another pet takes the old one's place on the ground, wherever that was, rather than the carrier's.
TEST_F(FollowPet, AnotherPetComesOutWhereTheOldOneStood) {
    Pet().SetPosition(Player().GetFollowPoint());
    const Vec3 stood = Pet().GetPosition();
    ASSERT_GT(std::hypot(stood.x, stood.z), FollowLogic::HOLD_DISTANCE) << "the gate is at the origin";
    Player().CreateFollowPetByCfgId(PetConfigMgr::Instance().config.Values().back()->ID);
    EXPECT_LT(glm::distance(Pet().GetPosition(), stood), 0.01F);
}

}  // namespace
}  // namespace wm
