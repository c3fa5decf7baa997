#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

/// Marks the outline of a wild-pet area in a scene for its designer. The game reads the area table instead.
class GrassLandConfigInfo : public Component {
public:
    void Describe(Fields& fields) override;

    std::uint32_t areaId = 1;
};

/// A corner of the `GrassLandConfigInfo` above it.
class GrassLandPoint : public Component {};

/// Marks a fishing area and the point its casts turn to, for the scene's designer. The game reads the
/// fishing-area table instead.
class FishAreaConfigInfo : public Component {
public:
    void Describe(Fields& fields) override;

    std::uint32_t areaId = 1;
    Vec3 targetPoint;
};

/// A corner of the `FishAreaConfigInfo` above it.
class FishAreaPoint : public Component {};

}  // namespace wm
