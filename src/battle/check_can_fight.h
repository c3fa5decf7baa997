#pragma once

namespace wm {

/// Can keep a battle that has begun from taking the player out of the world.
class ICheckCanFight {
public:
    virtual ~ICheckCanFight() = default;
    virtual bool IsCanFight() = 0;
};

}  // namespace wm
