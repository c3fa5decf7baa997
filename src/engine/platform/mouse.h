#pragma once

/// What only a mouse has. Its left button is a touch; see `Input`.
namespace wm::Mouse {

enum class Button : int { Middle, Right, Count };

bool IsHeld(Button button);

/// For the window, and for tests.
void SetHeld(Button button, bool held);

void SetCursorVisible(bool visible);

}  // namespace wm::Mouse
