#pragma once

#include <string_view>

#include "engine/base/event.h"

/// Plain buttons for developers, above everything else, that exist for as long as they are drawn.
namespace wm::DebugGui {

/// The pass in which to draw, raised once a frame.
Event<>& OnDraw();

/// Draws a button, in pixels from the screen's top left corner, and tells whether it has just been clicked.
/// Throws outside the pass.
bool Button(int x, int y, int width, int height, std::string_view caption);

}  // namespace wm::DebugGui
