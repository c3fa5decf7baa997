#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

/// A shape in world units, around its own centre.
struct ColliderShape {
    enum class Kind : int { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vec3 halfSize;
};

/// A shape that rays hit and rigid bodies bump into. It follows its node, scale included. Contacts need a
/// `Rigidbody` on one of the two nodes, and both colliders hear of them.
class Collider : public Component {
public:
    virtual ColliderShape ShapeAt(Vec3 scale) const = 0;

    /// The node's tag.
    const std::string& Tag() const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Vec3 center;
    /// A trigger lets bodies through.
    bool isTrigger = false;

    // Each is raised with the other collider.
    Event<Handle<Collider>> onCollisionEnter;
    Event<Handle<Collider>> onTriggerEnter;
    Event<Handle<Collider>> onTriggerExit;
};

class BoxCollider : public Collider {
public:
    ColliderShape ShapeAt(Vec3 scale) const override;
    void Describe(Fields& fields) override;

    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    ColliderShape ShapeAt(Vec3 scale) const override;
    void Describe(Fields& fields) override;

    float radius = 0.5F;
};

/// Upright; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    ColliderShape ShapeAt(Vec3 scale) const override;
    void Describe(Fields& fields) override;

    float radius = 0.5F;
    float height = 2;
};

}  // namespace wm
