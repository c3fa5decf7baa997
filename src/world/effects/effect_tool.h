#pragma once

#include <string_view>

#include "engine/base/handle.h"

namespace wm {

class Node;

namespace EffectTool {

/// The seconds that the longest of the effect's active particle systems and clips takes.
float GetEffectMaxDuration(Handle<Node> effect);

/// Shows the UI effect under `target`, and tells for how long: 0 when there is no such effect.
float PlayUIEffectOnce(Handle<Node> target, std::string_view effectName);

}  // namespace EffectTool

}  // namespace wm
