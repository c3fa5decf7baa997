/*
 * Two small per-frame movers, one turning its node by elapsed time and one copying a position.
 */
#include "ui/visuals/node_motion.h"

#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {

WM_COMPONENT(Rotate);
WM_COMPONENT(UIStick);

void Rotate::Describe(Fields& fields) {
    fields.Add("axis", axis);
    fields.Add("rate", rate);
}

void Rotate::Update() {
    node->Rotate(axis * rate * Time::DeltaTime());
}

void UIStick::Describe(Fields& fields) {
    fields.Add("target", target);
}

void UIStick::Update() {
    // Compares with the last copied value, so a move made here by other code stays until the
    // target moves.
    if (target && target->LocalPosition() != mLastPosition) {
        mLastPosition = target->LocalPosition();
        node->SetLocalPosition(mLastPosition);
    }
}

}  // namespace wm
