#pragma once

#include "engine/scene/component.h"

namespace wm {

class Camera;

/// Photographs the figures along its node's +z, and lays their silhouettes on the ground at height 0. It
/// uses the node's camera, or adds one. The node must look downwards, and stay where it starts.
class ShadowProjector : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    /// Half the height of the picture, for the camera that is added.
    float orthographicSize = 5;

private:
    Handle<Camera> AddCamera();
};

}  // namespace wm
