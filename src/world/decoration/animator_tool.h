#pragma once

#include <string_view>

#include "engine/base/handle.h"

namespace wm {

class Animator;

namespace AnimatorTool {

/// The seconds that the clip takes at the animator's speed: 0 when there is no such clip, and a short wait
/// when there is no controller.
float GetAnimationTime(Handle<Animator> animator, std::string_view clipName);

}  // namespace AnimatorTool

}  // namespace wm
