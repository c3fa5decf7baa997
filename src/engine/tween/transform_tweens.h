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

class TweenPosition : public TransformTweener {
protected:
    void Apply(float share) override;
};

/// In Euler angles, so "0 0 0" to "0 0 360" is a whole turn.
class TweenRotation : public TransformTweener {
protected:
    void Apply(float share) override;
};

class TweenScale : public TransformTweener {
public:
    TweenScale();

protected:
    void Apply(float share) override;
};

}  // namespace wm
