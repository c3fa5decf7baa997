#pragma once

#include "engine/base/callback.h"
#include "engine/base/task.h"
#include "engine/scene/node.h"

namespace wm {

class Sprite;

/// The mark that pops up over a head: an NPC that has seen the player, or one that blocks the way. A show
/// ends when the mark's tween does, or after two seconds, whichever comes first.
class NpcExclamationMarkWidget : public Tracked {
public:
    void Show(Handle<Node> followTarget, Action<> onFinished);

    /// Ends the current show; a second call does nothing.
    void OnFinished();

private:
    Handle<Node> parentGO;
    Handle<Sprite> markSprite;
    Action<> onFinishedAction;
    TaskHandle timeout;
    bool isHandled = true;
};

}  // namespace wm
