#pragma once

#include "engine/scene/component.h"
#include "engine/tween/curve.h"

namespace wm {

/// Swirls the particles of its node's system about an axis through the system's origin.
class Vortex : public Component {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;

    Vec3 direction = kForward;
    float strength = 1;
    bool useCurve = false;
    Curve vortexOverLifetime;
};

}  // namespace wm
