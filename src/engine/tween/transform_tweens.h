#pragma once

#include "engine/tween/tweener.h"

namespace wm {

/// A tween between two vectors of the node's local transform.
class TransformTweener : public Tweener {
public:
    void Describe(Fields& fields) override;

    Vec3 from;
    Vec3 to;
};

// The moving and scaling tweens are final, so that a search of a node's components for one compares classes
// rather than casting: an anchor asks every node above it for both at every frame.
class TweenPosition final : public TransformTweener {
protected:
    void Apply(float share) override;
};

/// In Euler angles, so "0 0 0" to "0 0 360" is a whole turn.
class TweenRotation : public TransformTweener {
protected:
    void Apply(float share) override;
};

class TweenScale final : public TransformTweener {
public:
    TweenScale();

protected:
    void Apply(float share) override;
};

}  // namespace wm
