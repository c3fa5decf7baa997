#pragma once

#include <string_view>

namespace wm {

/// Marks a call into a feature that does not exist yet, as "Class.Method". Logs once, at debug level.
void Pending(std::string_view call);

}  // namespace wm
