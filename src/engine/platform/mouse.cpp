/*
 * Keeps the held state of the mouse's own buttons in one array that `SetHeld` writes and `IsHeld`
 * reads.
 */
#include "engine/platform/mouse.h"

#include <SDL_mouse.h>

#include <array>

namespace wm::Mouse {
namespace {

std::array<bool, static_cast<std::size_t>(Button::Count)> heldButtons;

}  // namespace

bool IsHeld(Button button) {
    // `at` throws for `Count`, which lies past the end.
    return heldButtons.at(static_cast<std::size_t>(button));
}

void SetHeld(Button button, bool held) {
    heldButtons.at(static_cast<std::size_t>(button)) = held;
}

void SetCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? 1 : 0);
}

}  // namespace wm::Mouse
