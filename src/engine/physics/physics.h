#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/scene/layers.h"

namespace wm {

class Collider;
class Node;

struct RaycastHit {
    Handle<Collider> collider;
    Handle<Node> node;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

namespace Physics {

inline constexpr float kFarthest = 1000;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr std::uint32_t kDefaultRaycastLayers = ~Layers::MaskOf(kIgnoreRaycastLayer);

/// The nearest collider, triggers included, on a layer of the mask.
std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = kFarthest,
                                  std::uint32_t layerMask = kDefaultRaycastLayers);

/// All of them, nearest first.
List<RaycastHit> RaycastAll(Ray ray, float maxDistance = kFarthest,
                            std::uint32_t layerMask = kDefaultRaycastLayers);

}  // namespace Physics

}  // namespace wm
