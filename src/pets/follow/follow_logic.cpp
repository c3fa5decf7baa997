/*
 * Moves a pet after its player by bands of distance. On each Run, Steer picks a jump, a stop or a
 * new goal for the agent, and the agent's state then picks the animation. SetDestination sets
 * isHurrying, which suspends the nearer bands until OnReachDestination or a jump clears it.
 */
#include "pets/follow/follow_logic.h"

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "pets/follow/follow_pet_object.h"
#include "world/players/player_base_object.h"

namespace wm {
namespace {

constexpr float kHurrySpeed = 9;

}  // namespace

FollowLogic::FollowLogic(PlayerBaseObject& target, FollowPetObject& followPet)
    : target(target),
      followPet(followPet),
      followerView(followPet),
      navMesh(followPet.GetNavMeshAgent()),
      onReached(this, &FollowLogic::OnReachDestination) {
    followerView.DoIdle();
    SceneManager::OnSceneLoaded().Add(this, [this](const std::string&, LoadSceneMode) { FlashToNearby(); });
}

void FollowLogic::Run() {
    Steer();
    if (!navMesh.IsCanUseNavMeshAgent()) {
        return;
    }
    // This query also delivers the arrival callback, so it must go on being called while the pet
    // hurries.
    if (navMesh.IsReach()) {
        followerView.DoIdle();
    } else {
        followerView.DoRun();
    }
}

void FollowLogic::Steer() {
    const Vec3 gap = target.GetPosition() - followPet.GetPosition();
    // Height is left out here and judged by itself below, so a pet straight under its player still
    // jumps once the gap reaches 6.
    const float distance = std::hypot(gap.x, gap.z);
    if (std::abs(gap.y) >= Y_FLASH_DISTANCE || isFirstBorn) {
        FlashToNearby();
        isFirstBorn = false;
    } else if (distance >= FLASH_DISTANCE) {
        FlashToNearby();
    } else if (isHurrying) {
        // A pet sent out from its player's feet would otherwise be stopped there at once.
        return;
    } else if (distance <= STOP_DISTANCE) {
        navMesh.SetStop(true);
    } else if (distance <= HOLD_DISTANCE) {
        // Between 1.5 and 2.5 a resting pet stays at rest and a running one runs on to the stop
        // distance, which keeps it from flickering between the two.
        if (navMesh.IsReach()) {
            navMesh.SetStop(true);
        }
    } else {
        // At distance 5 the share is 0.925, and from 10 on it is 0.95.
        const float share = Lerp(SPEED_MIN, SPEED_MAX, Clamp01(distance / STANDARD_DISTANCE));
        RunTo(target.GetPosition(), share * target.GetSpeed());
    }
}

void FollowLogic::FlashToNearby() {
    isHurrying = false;
    navMesh.SetPosition(target.GetFollowPoint());
    FacePlayer();
}

void FollowLogic::SetDestination(Vec3 point) {
    // Off the mesh the agent takes no destination, and nothing would end the run.
    isHurrying = navMesh.IsAgentOnNavMesh();
    RunTo(point, kHurrySpeed);
}

void FollowLogic::RunTo(Vec3 point, float speed) {
    followerView.DoRun();
    navMesh.SetStop(false);
    navMesh.SetSpeed(speed);
    navMesh.SetDestination(point, onReached);
    FacePlayer();
}

void FollowLogic::OnReachDestination() {
    isHurrying = false;
    followerView.DoIdle();
    FacePlayer();
}

void FollowLogic::FacePlayer() {
    const Vec3 own = followPet.GetPosition();
    const Vec3 level(target.GetPosition().x, own.y, target.GetPosition().z);
    // At the same spot there is no direction to look in. The pet's own height in `level` keeps it
    // from tilting.
    if (level != own) {
        followPet.GetMounter()->LookAt(level);
    }
}

}  // namespace wm
