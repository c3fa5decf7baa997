#pragma once

#include "engine/scene/component.h"

namespace wm {

/// Spins its node about its own axes, in degrees a second.
class RotateUtility : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    float xSpeed = 0;
    float ySpeed = 0;
    float zSpeed = 0;
};

}  // namespace wm
