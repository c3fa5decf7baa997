#pragma once

#include <cstdint>

#include "world/objects/move.h"

namespace wm {

/// The own player's mover. Each target is one step, which is taken at once.
class PlayerMove : public IMove {
public:
    using IMove::IMove;

    /// True once the steps have stopped coming, as when the joystick is held in its middle.
    bool IsReachTargetPos() const override;
    void SetTargetPosition(Vec3 target) override;
    void Move(float) override {}

private:
    std::int64_t lastStepFrame = 0;
};

class NpcMove : public IMove {
public:
    using IMove::IMove;
};

}  // namespace wm
