#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

/// Marks a conveyance in a scene for its designer. The game reads the conveyance table instead.
class ConveyPolygon : public Component {
public:
    void Describe(Fields& fields) override;

    int sceneId = 0;
    Vec3 postion;
    Vec3 backPosition;
    Vec3 centerPosition;
};

/// A corner of the `ConveyPolygon` above it.
class ConveyPolygonPoint : public Component {};

}  // namespace wm
