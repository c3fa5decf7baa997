#pragma once

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

/// The share of the remaining way that a spring covers in `seconds`, whatever the frame rate. At strength 8
/// a move takes about half a second; at 50 it is all but immediate.
float SpringShare(float strength, float seconds);

/// While enabled, glides its node to a local position, fast at first. It disables itself on arrival.
class SpringPosition : public Component {
public:
    static Handle<SpringPosition> Begin(Handle<Node> moved, Vec3 target, float strength);

    /// Sets off afresh, without the earlier `onFinished`.
    void Aim(Vec3 newTarget, float newStrength);

    void Describe(Fields& fields) override;
    void OnAttach() override;
    void Update() override;

    Vec3 target;
    float strength = 10;
    Action<> onFinished;

protected:
    virtual void MoveTo(Vec3 position);
    virtual void Arrive();
};

}  // namespace wm
