#pragma once

#include <string>

#include "engine/base/list.h"
#include "engine/base/task.h"

namespace wm {

/// Long enough for anyone to tap through a few lines.
constexpr float kTipsTimeOut = 30;

/// Shows the lines in the system tips window and ends when the player has tapped through them, when the
/// window closes on them unfinished, or after the time-out; a show that waits on this never waits for good.
Task ShowTipsToTheEnd(List<std::string> lines, float timeOut = kTipsTimeOut);

}  // namespace wm
