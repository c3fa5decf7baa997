#pragma once

#include <string>

#include "engine/base/list.h"
#include "engine/base/task.h"

namespace wm {

/// Shows the lines in the system tips window and ends when the player has tapped through them, or when the
/// window closes on them unfinished: other tips that replace them drop their finish, and a show that waits on
/// this would otherwise wait for good.
Task ShowTipsToTheEnd(List<std::string> lines);

}  // namespace wm
