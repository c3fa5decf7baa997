#pragma once

#include <optional>

#include "engine/gui/controls/control.h"

namespace wm {

/// A touch stick around its node. The arrow keys and WASD push it too, unless something covers it.
/// Fields: radius, thumb.
class Joystick : public Control {
public:
    /// Up to 1 long; x to the right, y up.
    Vec2 Direction() const { return direction; }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void OnAttach() override;
    void OnDisable() override;
    void Update() override;

    Event<> onMoveStart;

    /// In every frame that it is pushed out of its middle.
    Event<Vec2> onMove;

    /// Follows every `onMoveStart`, even when the stick is hidden in between.
    Event<> onMoveEnd;

    /// How far the thumb travels.
    float radius = 100;

private:
    Vec2 PushOfTouch() const;
    std::optional<Vec2> KeyPush() const;
    void Push(std::optional<Vec2> push);

    Handle<Node> thumb;
    std::optional<Vec2> touchPush;
    Vec2 direction;
    bool held = false;
};

}  // namespace wm
