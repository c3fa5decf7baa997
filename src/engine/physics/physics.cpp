/*
 * Answers ray queries by turning the ray into a segment of limited length, which the physics world
 * tests, and sorting the hits by distance.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace wm {

std::optional<RaycastHit> Physics::Raycast(Ray ray, float maxDistance, std::uint32_t layerMask) {
    const List<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

List<RaycastHit> Physics::RaycastAll(Ray ray, float maxDistance, std::uint32_t layerMask) {
    const Vec3 reach = Normalized(ray.direction) * std::min(maxDistance, kFarthest);
    // Rays of no length or with non-finite ends find nothing; a negative distance would otherwise
    // cast backwards.
    if (!IsFinite(ray.origin + reach) || reach == Vec3() || maxDistance < 0) {
        return {};
    }
    List<RaycastHit> hits = PhysicsWorld::Instance().Cast(ray.origin, ray.origin + reach, layerMask);
    hits.Sort([](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace wm
