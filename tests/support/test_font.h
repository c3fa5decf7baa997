#pragma once

#include "engine/gui/font.h"

namespace wm::test {

/// The sample game's typefaces straight from their packages, so that the engine's tests need no packed
/// content.
Ref<Font> TestFont();

bool DefaultFontIsPacked();

}  // namespace wm::test
