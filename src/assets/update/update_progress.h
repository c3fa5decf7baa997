#pragma once

#include <string_view>

#include "engine/base/task.h"

namespace wm {

/// Sets the loading screen to a ratio and a pre-login text. Await the result to let it be drawn.
Wait ShowUpdateProgress(float ratio, std::string_view messageKey);

}  // namespace wm
