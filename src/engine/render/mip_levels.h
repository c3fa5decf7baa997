#pragma once

#include <vector>

#include "engine/render/image.h"

namespace wm {

/// The picture followed by up to `count` halved copies, each the two by two mean of the one before; the
/// halving stops at one pixel.
std::vector<Image> MipLevels(Image picture, int count);

}  // namespace wm
