#pragma once

#include "engine/base/math.h"

namespace wm {

class Node;

/// From the node's space to its parent's.
Mat4 LocalMatrix(const Node& node);

/// From one node's space to another's. What lies above both is left out, so this also holds inside a window
/// that pops open from scale zero.
Mat4 TransformBetween(const Node& from, const Node& to);

}  // namespace wm
