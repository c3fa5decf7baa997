#pragma once

#include <cstdint>

#include "engine/base/handle.h"

namespace wm {

class Animator;
class Node;

/// A vehicle under its rider.
class IActorRide {
public:
    explicit IActorRide(Handle<Animator> humanAnimator) : humanAnimator(humanAnimator) {}
    virtual ~IActorRide() = default;

    /// Mounts a row of the bike table; 0 dismounts.
    void Ride(std::uint32_t bikeId);
    bool IsRideBike() const { return bikeCfgId != 0; }

    virtual void Run();
    virtual void Move() { isRide = true; }
    virtual void Stop();
    virtual void Clear();

protected:
    virtual void onRide(std::uint32_t bikeId);

    Handle<Animator> humanAnimator;
    std::uint32_t bikeCfgId = 0;
    Handle<Node> bikeGO;
    Handle<Animator> rideAnimator;
    bool isRide = false;

    /// Drives the animations of the rider and the vehicle.
    float rideTime = 0;

private:
    void DestroyVehicle();
};

}  // namespace wm
