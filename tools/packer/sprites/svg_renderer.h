#pragma once

#include "packer/sprites/drawing.h"

#include <span>

namespace wm::pack {

// One PNG of the drawings side by side, tops aligned. `cache` keeps it for as long as they do not change.
std::string RenderStrip(std::span<const Drawing> drawings, const Path& cache);

}  // namespace wm::pack
