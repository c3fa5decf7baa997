#pragma once

#include <map>
#include <string>
#include <string_view>

namespace wm::pack {

using Parameters = std::map<std::string, std::string>;

// Replaces each "{name}" by its parameter. "{name+30}" is that "#RRGGBB" colour 30% of the way to white, and
// "{name-30}" 30% of the way to a warm black. Throws on a name without a value.
std::string FillPlaceholders(std::string_view text, const Parameters& parameters);

}  // namespace wm::pack
