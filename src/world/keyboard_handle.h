#pragma once

namespace wm {

struct KeyEvent;

/// Sees every key that reaches the input manager. Keys have no effect in the game.
class KeyboardHandle {
public:
    void Handle(const KeyEvent& /*event*/) const {}
};

}  // namespace wm
