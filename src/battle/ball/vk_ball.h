#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

class Collider;

/// The flight of a capture ball. It expects a collider and a rigid body on its node.
class VKBall : public Component {
public:
    void Start() override;
    void FixedUpdate() override;

    /// The child named like the model, which animates and spins.
    Handle<Node> GetChildBall() const;
    void SetTarget(Handle<Node> value) { target = std::move(value); }
    bool IsThrowed() const { return isThrowed; }

    /// A positive factor drifts the ball to its left.
    void SetCurve(float factor) { curveFactor = factor; }
    float GetCurve() const { return curveFactor; }
    void SetNormalThrow(float factor) { curveFactor = factor; }

    /// `force` is relative to the ball's heading.
    void Throw(Vec3 force);

    /// Glides back to where the ball began.
    void ResetBall();

    /// Undoes the spin of the gesture.
    void StraightenChild();

    Event<> OnStartThrowAction;
    Event<> OnCollideFloorAction;
    Event<> OnCollideTargetAction;

private:
    void OnCollisionEnter(Handle<Collider> other);
    float DepthToTarget() const;
    Vec3 TurnToScreenCenter(Vec3 force) const;
    Task GlideBack();

    Vec3 initialPosition;
    Handle<Node> target;
    float curveFactor = 0;
    float windFactor = 1;
    /// The depth between the ball and its target when it was thrown.
    float throwPos = 0;
    bool isThrowed = false;
    bool isInFloor = false;
};

}  // namespace wm
