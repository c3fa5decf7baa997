#pragma once

#include <optional>
#include <string_view>

#include "engine/render/image.h"

namespace wm {

/// The size of a PNG, JPEG or packed picture from the start of its file, with the pixels left empty, for a
/// picture whose file is read whole and checked later. Empty when the start does not tell it; throws for a
/// picture too large to draw.
std::optional<Image> SizeFromStart(std::string_view start);

}  // namespace wm
