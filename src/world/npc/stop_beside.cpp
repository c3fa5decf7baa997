#include "world/npc/stop_beside.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "world/objects/scene_helper_mgr.h"

namespace wm {
namespace {

/// Two figures side by side on screen are at least so far apart across the camera's view: half a sun hat's
/// brim and half a townsperson's head, with a hand's width between them.
constexpr float kBodyWidthAcross = 1.0F;

/// A player already this near, as a share of the stop distance, is where the NPC is: no side to take.
constexpr float kOnTheSpot = 0.25F;

/// Shorter than this along the ground, the camera looks straight down.
constexpr float kFlatSightLength = 0.01F;

/// The camera's view along the ground; zero without a camera or when it looks straight down.
Vec3 SightAlongTheGround() {
    const Handle<Node>& camera = SceneHelperMgr::Instance().GetMainCamera();
    if (!camera) {
        return {};
    }
    const Vec3 forward = camera->Forward();
    const Vec3 flat(forward.x, 0, forward.z);
    return glm::length(flat) > kFlatSightLength ? Normalized(flat) : Vec3{};
}

}  // namespace

Vec3 StopBesideOnScreen(Vec3 stop, Vec3 npc, float distance) {
    const Vec3 sight = SightAlongTheGround();
    const Vec3 approach(stop.x - npc.x, 0, stop.z - npc.z);
    if (sight == Vec3{} || glm::length(approach) < distance * kOnTheSpot) {
        return stop;
    }
    const Vec3 across(sight.z, 0, -sight.x);
    const float sideways = glm::dot(approach, across);
    if (std::abs(sideways) >= kBodyWidthAcross) {
        return stop;
    }
    const float side = std::min(kBodyWidthAcross / distance, 1.0F);
    const float along = std::sqrt(1 - side * side);
    const Vec3 turned =
        across * std::copysign(side, sideways) + sight * std::copysign(along, glm::dot(approach, sight));
    return {npc.x + turned.x * distance, npc.y, npc.z + turned.z * distance};
}

}  // namespace wm
