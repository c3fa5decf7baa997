#pragma once

#include <optional>

#include "engine/base/handle.h"

namespace wm {

class Node;
struct GuideConfig;

/// Steps that point into a list find their cell by what it shows, since cells have no fixed names.
namespace GuideCellTargets {

/// Nothing when the step points into no such list; an empty handle when it does and no cell fits.
std::optional<Handle<Node>> Find(const Node& root, const GuideConfig& step);

}  // namespace GuideCellTargets

}  // namespace wm
