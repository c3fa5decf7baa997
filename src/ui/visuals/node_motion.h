#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

/// Spins its node about its own axes, by `axis` times `rate` degrees a second. Fields: axis, rate.
class Rotate : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    Vec3 axis;
    float rate = 0;
};

/// Takes on another node's local position whenever that changes. Fields: target.
class UIStick : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    Handle<Node> target;

private:
    Vec3 mLastPosition;
};

}  // namespace wm
