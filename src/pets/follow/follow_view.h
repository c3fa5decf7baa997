#pragma once

namespace wm {

/// The animation side of a pet that follows its player.
class IFollowView {
public:
    virtual ~IFollowView() = default;

    virtual void DoRun() = 0;
    virtual void DoIdle() = 0;
    virtual void DoWalk() = 0;
};

}  // namespace wm
