#pragma once

#include <string>

namespace wm::pack {

// SVG path data for a glyph of the material icon font, by its name ("pets"), filling a square of side `size`
// centred on (x, y). Throws if there is no such glyph.
std::string IconOutline(const std::string& name, float x, float y, float size);

}  // namespace wm::pack
