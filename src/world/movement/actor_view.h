#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "world/model/actor_view_base.h"

namespace wm {

class IActorRide;
class IMove;

/// Walks a scene object with its mover, and animates it on foot or on a ride.
class ActorView : public IActorView {
public:
    explicit ActorView(SceneObject& sceneObject);

    void Run() override;
    virtual void MoveTo(Vec3 target);
    virtual void Stop();

    /// A row of the bike table; 0 dismounts.
    void RideBike(std::uint32_t bikeId);
    std::uint32_t GetRideCfgId() const { return rideCfgId; }

private:
    void ShowMoving(bool moving);

    Ref<IMove> iMove;
    Ref<IActorRide> actorRide;
    std::uint32_t rideCfgId = 0;
};

}  // namespace wm
