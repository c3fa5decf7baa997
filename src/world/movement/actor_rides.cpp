/*
 * Drives the animators of a rider and the ride together, on top of what IActorRide does. Move and
 * Stop switch the shared moving parameter, and Stop also raises the rider's mounted flag, which
 * Clear lowers. The skateboard feeds its ride time to both animators while ridden, and sets it to
 * 0 on Stop and Clear.
 */
#include "world/movement/actor_rides.h"

#include "engine/anim/animator.h"

namespace wm {
namespace {

constexpr std::string_view kTimeParameter = "Time";

}  // namespace

void FlaggedRide::Move() {
    IActorRide::Move();
    SetOnBoth(movingFlag, 1);
}

void FlaggedRide::Stop() {
    IActorRide::Stop();
    SetOnBoth(movingFlag, 0);
    humanAnimator->SetBool(mountedFlag, true);
}

void FlaggedRide::Clear() {
    humanAnimator->SetBool(mountedFlag, false);
    humanAnimator->SetBool(movingFlag, false);
    IActorRide::Clear();
}

void FlaggedRide::SetOnBoth(std::string_view parameter, float value) {
    humanAnimator->SetFloat(parameter, value);
    // The ride may have no animator; the rider's is used unchecked.
    if (rideAnimator) {
        rideAnimator->SetFloat(parameter, value);
    }
}

void ActorSkateboard::Run() {
    FlaggedRide::Run();
    if (isRide) {
        SetOnBoth(kTimeParameter, rideTime);
    }
}

void ActorSkateboard::Stop() {
    FlaggedRide::Stop();
    SetOnBoth(kTimeParameter, 0);
}

void ActorSkateboard::Clear() {
    SetOnBoth(kTimeParameter, 0);
    FlaggedRide::Clear();
}

}  // namespace wm
