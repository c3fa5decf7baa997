/*
 * Defines the box, sphere and capsule colliders and keeps the physics world's list in step with
 * which are enabled. The world asks ShapeAt for half sizes at the node's current scale.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {

WM_COMPONENT(BoxCollider);
WM_COMPONENT(SphereCollider);
WM_COMPONENT(CapsuleCollider);

const std::string& Collider::Tag() const {
    return node->Tag();
}

void Collider::Describe(Fields& fields) {
    fields.Add("center", center);
    fields.Add("isTrigger", isTrigger);
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

ColliderShape BoxCollider::ShapeAt(Vec3 scale) const {
    // Size holds full edge lengths: an edge of 1 at scale 3 gives 1.5.
    return {ColliderShape::Kind::Box, size * scale / 2.0F};
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("size", size);
}

ColliderShape SphereCollider::ShapeAt(Vec3 scale) const {
    // A sphere cannot stretch, so the largest axis decides.
    return {ColliderShape::Kind::Sphere, Vec3(radius * std::max({scale.x, scale.y, scale.z}))};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("radius", radius);
}

ColliderShape CapsuleCollider::ShapeAt(Vec3 scale) const {
    const float scaled = radius * std::max(scale.x, scale.z);
    // Half the height never falls below the radius: radius 0.5 and height 0.4 give 0.5, in effect
    // a sphere.
    return {ColliderShape::Kind::Capsule, {scaled, std::max(height * scale.y / 2, scaled), scaled}};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("radius", radius);
    fields.Add("height", height);
}

}  // namespace wm
