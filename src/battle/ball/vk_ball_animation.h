#pragma once

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/task.h"

namespace wm {

class Animator;
class Node;

enum class eVKBallAnimaType : int {
    CaptureRight,
    CaptureLeft,
    CaptureThrow,
    RotateSmall,
    RotateMiddle,
    RotateBig,
    Reset,
    Fall,
    Enter,
};

enum class eVKBallEffectPosType : int { CapturePosLeft, CapturePosRight, CenterPos, FallPos };

/// The shows of one capture ball's model.
class VKBallAnimation : public Tracked {
public:
    explicit VKBallAnimation(Handle<Node> ballGO);

    /// Takes away the shadow that a fall left.
    void Release();
    void TriggerAnimator(eVKBallAnimaType type);
    void PlayEffect(int effectId, eVKBallEffectPosType position, Action<> onFinished = nullptr);

    /// The ball opens to let a pet out, and is hidden.
    void PlayPetEnterAnima(Action<> onFinished);

    /// The ball takes the pet in, and falls.
    void PlayCapureAnima(Action<> onFinished);
    void handleFallAnima(Action<> onFinished);

private:
    Task Enter(Action<> onFinished);
    Task Capture(Action<> onFinished);
    void After(float seconds, Action<> action);
    void createShadowGO();

    Handle<Node> ballGO;
    Handle<Animator> animator;
    Handle<Node> shadowGO;
};

}  // namespace wm
