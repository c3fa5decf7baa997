#pragma once

#include <vector>

#include "engine/render/image.h"

namespace wm {

/// The picture followed by up to `count` halved copies, each the two by two mean of the one before; the
/// halving stops at one pixel.
std::vector<Image> MipLevels(Image picture, int count);

/// Whether a picture of that width cut into bands of these heights, the first band at the bottom, halves
/// band by band into the rows of the whole picture's `MipLevels`: each level pairs rows from the bottom and
/// leaves out an odd top row, so every band but the top one must halve evenly down to the last level.
bool HalvesInBands(int width, const std::vector<int>& bottomFirstHeights, int count);

}  // namespace wm
