/*
 * Turns its node a little on each Update, by three speeds that Describe lists as fields.
 */
#include "core/rotate_utility.h"

#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {

WM_COMPONENT(RotateUtility);

void RotateUtility::Describe(Fields& fields) {
    fields.Add("xSpeed", xSpeed);
    fields.Add("ySpeed", ySpeed);
    fields.Add("zSpeed", zSpeed);
}

void RotateUtility::Update() {
    // Scaled by the frame time: a speed of 90 over 0.1 seconds turns 9 degrees.
    node->Rotate(Vec3(xSpeed, ySpeed, zSpeed) * Time::DeltaTime());
}

}  // namespace wm
