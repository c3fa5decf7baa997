#pragma once

#include <string>

#include "packer/art/model.h"

namespace wm::art {

// The bytes of a binary glTF file. Colours are converted to linear, as the format asks; a skin lists only
// the bones that its shape uses; materials of one name are written once.
std::string WriteGlb(const Model& model);

}  // namespace wm::art
