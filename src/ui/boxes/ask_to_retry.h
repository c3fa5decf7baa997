#pragma once

#include <string>

#include "engine/base/task.h"

namespace wm {

/// Shows the retry-or-quit box, for a task: the wait ends when the player chooses to retry.
Wait AskToRetry(const std::string& problem);

}  // namespace wm
