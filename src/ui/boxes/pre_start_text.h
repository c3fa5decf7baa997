#pragma once

#include <string>
#include <string_view>

namespace wm {

/// A pre-login text for what may have to be said before those are loaded: `fallback` stands in, silently.
std::string PreStartTextOr(const std::string& key, std::string_view fallback);

}  // namespace wm
