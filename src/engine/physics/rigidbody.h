#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

/// Moves its node by gravity, forces and the contacts of the node's first collider. The node may still be
/// moved by hand between steps.
class Rigidbody : public Component {
public:
    /// Acts during the next physics step only.
    void AddForce(Vec3 force) { pendingForce += force; }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    float mass = 1;
    bool useGravity = true;
    bool freezeRotation = false;
    /// The share of its spin that the body loses in a second.
    float angularDrag = 0.05F;
    /// The share of its speed that the body keeps when it bounces.
    float bounciness = 0;
    Vec3 velocity;
    /// Radians a second.
    Vec3 angularVelocity;

private:
    friend class PhysicsWorld;

    Vec3 pendingForce;
};

}  // namespace wm
