#pragma once

namespace wm {

/// Can veto the player's walking.
class ICheckCanWalk {
public:
    virtual ~ICheckCanWalk() = default;
    virtual bool IsCanWalk() = 0;
};

/// Can hold back a scene change that the server has sent.
class ICheckChangeScene {
public:
    virtual ~ICheckChangeScene() = default;
    virtual bool IsCanChangeScene() = 0;
};

}  // namespace wm
