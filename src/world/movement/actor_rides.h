#pragma once

#include <string_view>

#include "world/model/actor_ride.h"

namespace wm {

/// A ride whose rider has one animator flag for being on it, and shares another with it for moving.
class FlaggedRide : public IActorRide {
public:
    void Move() override;
    void Stop() override;
    void Clear() override;

protected:
    FlaggedRide(Handle<Animator> rider, std::string_view mountedFlag, std::string_view movingFlag)
        : IActorRide(std::move(rider)), mountedFlag(mountedFlag), movingFlag(movingFlag) {}

    void SetOnBoth(std::string_view parameter, float value);

private:
    std::string_view mountedFlag;
    std::string_view movingFlag;
};

class ActorBike : public FlaggedRide {
public:
    explicit ActorBike(Handle<Animator> rider) : FlaggedRide(std::move(rider), "IsBike", "IsBikeRun") {}
};

/// Its animations also follow the ride time.
class ActorSkateboard : public FlaggedRide {
public:
    explicit ActorSkateboard(Handle<Animator> rider)
        : FlaggedRide(std::move(rider), "IsSkate", "IsSkateRun") {}

    void Run() override;
    void Stop() override;
    void Clear() override;
};

}  // namespace wm
