/*
 * Lists a rigid body's settings and has the physics world move it while it is enabled; velocities
 * and pending force are not among the described fields.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(Rigidbody);

void Rigidbody::Describe(Fields& fields) {
    fields.Add("mass", mass);
    fields.Add("useGravity", useGravity);
    fields.Add("freezeRotation", freezeRotation);
    fields.Add("angularDrag", angularDrag);
    fields.Add("bounciness", bounciness);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

}  // namespace wm
