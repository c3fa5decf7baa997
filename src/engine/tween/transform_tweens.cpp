#include "engine/tween/transform_tweens.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {

WM_COMPONENT(TweenPosition);
WM_COMPONENT(TweenRotation);
WM_COMPONENT(TweenScale);

void TransformTweener::Describe(Fields& fields) {
    Tweener::Describe(fields);
    fields.Add("from", from);
    fields.Add("to", to);
}

void TweenPosition::Apply(float share) {
    node->SetLocalPosition(glm::mix(from, to, share));
}

void TweenRotation::Apply(float share) {
    node->SetLocalEulerAngles(glm::mix(from, to, share));
}

TweenScale::TweenScale() {
    from = Vec3(1);
    to = Vec3(1);
}

void TweenScale::Apply(float share) {
    Vec3 scale = glm::mix(from, to, share);
    // Layouts leave z out, and a transform that is flat in z has no inverse to hit-test with.
    if (from.z == 0 && to.z == 0) {
        scale.z = 1;
    }
    node->SetLocalScale(scale);
}

}  // namespace wm
