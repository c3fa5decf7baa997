/*
 * Moves a scene object towards a target and keeps its animation in step, on foot or on a ride.
 * MoveTo sets the target and enters the walk state, Run advances the mover each frame, and Stop
 * returns to idle. ShowMoving picks who is animated, so RideBike has to stop the walk before it
 * changes the ride.
 */
#include "world/movement/actor_view.h"

#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "world/model/bike_config.h"
#include "world/movement/actor_rides.h"
#include "world/objects/move.h"
#include "world/objects/scene_object.h"

namespace wm {
namespace {

Ref<IActorRide> MakeRide(eRideType type, const Handle<Animator>& rider) {
    switch (type) {
        case eRideType::eRT_Bike:
            return MakeRef<ActorBike>(rider);
        case eRideType::eRT_SkateBoard:
            return MakeRef<ActorSkateboard>(rider);
    }
    // The type comes from a table and may match no enumerator; then there is no ride.
    return nullptr;
}

}  // namespace

ActorView::ActorView(SceneObject& sceneObject)
    : IActorView(sceneObject, sceneObject.GetSceneNode()), iMove(IMove::CreateMove(&sceneObject)) {}

void ActorView::Run() {
    IActorView::Run();
    if (eAS != eAnimState::eAS_Walk) {
        return;
    }
    if (actorRide) {
        actorRide->Run();
    }
    // Arrival is tested before the step, so a walk ends on the Run after the one that reached the
    // target.
    if (iMove->IsReachTargetPos()) {
        Stop();
    } else {
        // The distance for this frame: 0.02 seconds at speed 5 gives 0.1.
        iMove->Move(Time::DeltaTime() * sceneObject.GetSpeed());
    }
}

void ActorView::MoveTo(Vec3 target) {
    if (!iMove) {
        return;
    }
    // A new target during a walk only redirects it, without starting the animation again.
    if (eAS != eAnimState::eAS_Walk) {
        eAS = eAnimState::eAS_Walk;
        ShowMoving(true);
    }
    iMove->SetTargetPosition(target);
}

void ActorView::Stop() {
    ShowMoving(false);
    eAS = eAnimState::eAS_Idle;
}

void ActorView::RideBike(std::uint32_t bikeId) {
    // The old ride is still set here, so it is the one that gets the Stop, ahead of its Clear.
    Stop();
    if (const Ref<IActorRide> previous = std::exchange(actorRide, nullptr)) {
        previous->Clear();
    }
    // The id is kept even if the row or the animator is missing, so GetRideCfgId does not prove
    // that a ride exists.
    rideCfgId = bikeId;
    const Ref<BikeConfig> bike = bikeId != 0 ? BikeConfigMgr::Instance().GetConfig(bikeId) : nullptr;
    if (const Ref<IActorRide> ride = bike && animator ? MakeRide(bike->RideType, animator) : nullptr) {
        // Kept only once it is mounted: a missing model leaves the rider on foot.
        ride->Ride(bikeId);
        actorRide = ride;
    }
}

void ActorView::ShowMoving(bool moving) {
    if (actorRide) {
        moving ? actorRide->Move() : actorRide->Stop();
    } else if (animator) {
        animator->SetBool("IsRun", moving);
    }
}

}  // namespace wm
