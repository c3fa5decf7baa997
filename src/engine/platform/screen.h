#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

/// The surface that the game draws on. Screen positions are pixels from the bottom left corner.
namespace wm::Screen {

int Width();
int Height();
Vec2 Size();
float Aspect();

/// The part that no notch or rounded corner covers.
Rect SafeArea();

/// Whether the display may dim while nobody touches it.
void SetKeepAwake(bool keepAwake);

/// Raised after the size or the safe area has changed.
Event<>& OnResized();

/// For the window, and for tests. `sideInset` is what a notch takes from the left and from the right.
void SetSize(int width, int height, int sideInset = 0);

}  // namespace wm::Screen
