/*
 * Holds the surface's size and side inset, which `SetSize` replaces and the getters read.
 */
#include "engine/platform/screen.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/display.h"

namespace wm::Screen {
namespace {

int currentWidth = 1280;
int currentHeight = 720;
int currentInset = 0;

}  // namespace

int Width() {
    return currentWidth;
}

int Height() {
    return currentHeight;
}

Vec2 Size() {
    return Vec2(currentWidth, currentHeight);
}

float Aspect() {
    return Size().x / Size().y;
}

Rect SafeArea() {
    const Vec2 inset(currentInset, 0);
    // From corner to corner: a width of 1280 with an inset of 40 leaves x from 40 to 1240.
    return {inset, Size() - inset};
}

void SetKeepAwake(bool keepAwake) {
    if (!Display::IsShown()) {
        return;
    }
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

Event<>& OnResized() {
    static Event<> event;
    return event;
}

void SetSize(int width, int height, int sideInset) {
    if (width == currentWidth && height == currentHeight && sideInset == currentInset) {
        return;
    }
    // At least one pixel, so that `Aspect` does not divide by zero.
    currentWidth = std::max(width, 1);
    currentHeight = std::max(height, 1);
    currentInset = sideInset;
    // Raised last, so that listeners already read the new values.
    Guard("Screen resize", OnResized());
}

}  // namespace wm::Screen
