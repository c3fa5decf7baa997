#pragma once

#include "engine/gui/atlas.h"

namespace wm::test {

/// "white", 16 by 16; "quarters", 32 by 32, red and green above blue and white; and "frame", 32 by 32, a red
/// border of 8 around green.
Ref<Atlas> TestAtlas();

}  // namespace wm::test
