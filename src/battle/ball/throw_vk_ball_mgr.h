#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace wm {

class VKBallInfo;

/// Holds the ball that is being dragged out of the battle's item list.
class ThrowVKBallMgr : public Singleton<ThrowVKBallMgr>, public IGameModule {
public:
    bool IsHaveDragCard() const;

    /// Releases the ball held so far. An empty one changes nothing.
    void DragVKBall(Ref<VKBallInfo> ball);

    /// Whether a screen position lies in the bottom band, where the balls are listed.
    bool IsShowBallItemUIArea(Vec2 position) const;

private:
    Ref<VKBallInfo> vkBallInfo;
};

}  // namespace wm
