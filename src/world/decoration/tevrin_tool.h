#pragma once

#include <string_view>

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace wm {

class Node;

/// Skins and tints of skeletal-animation models. No model here has either, so both do nothing.
namespace TevrinTool {

void SetSkin(Handle<Node> node, std::string_view skinName);
void SetColor(Handle<Node> node, Color color);

}  // namespace TevrinTool
}  // namespace wm
