#pragma once

#include <array>

#include "engine/render/renderable.h"

namespace wm {

/// Lays the main texture of its material on the ground, at height 0, where its view meets it: a box along its
/// node's +z, the texture's edges along the box's sides. The ground must lie between its clip planes all
/// over its view; where it does not, nothing is laid.
class Projector : public MeshRenderer {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void LateUpdate() override;

    /// Half the height of the view.
    float orthographicSize = 5;
    /// Its width over its height.
    float aspectRatio = 1;
    float nearClipPlane = 0.1F;
    float farClipPlane = 100;

private:
    /// Lays the ground's piece anew where it has moved.
    void Fit();

    std::array<Vec3, 4> corners{};
};

}  // namespace wm
