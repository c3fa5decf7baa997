#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

/// Marks where a scene pet stands, for the scene's designer. The game places scene pets from the server's
/// records instead, so nothing reads it.
class ScenePetConfigInfo : public Component {
public:
    ScenePetConfigInfo();

    void Describe(Fields& fields) override;
    void Awake() override;

    int ID = 0;
    float walkSpeed = 1;
    float walkRange = 4;
    float talkRange = 0;
    std::string talk;
    Vec3 initPos;
};

}  // namespace wm
