#pragma once

#include <cstdint>

#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"

namespace wm {

/// A tween that sits on a node. Enabling it runs it from its beginning while the node is active; `Play` runs
/// it either way from where it stands. It disables itself when it has finished.
class Tweener : public Component {
public:
    enum class Loop : int { Once, Repeat, PingPong };

    Tweener();

    /// Shows the present progress at once. The finish is always reported, from a later step: also when there
    /// is no way left to go, and when the node is or becomes inactive.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }

    /// Goes back to progress 0 and shows it. Neither starts nor stops the tween.
    void ResetToBeginning();

    /// From 0 to 1.
    float Progress() const { return progress; }

    /// Does not show the new progress; `Sample` does.
    void SetProgress(float value);
    void Sample(float value);

    /// Makes `action` the only finish handler.
    void SetOnFinished(Action<> action);

    /// Calls `action` at the next finish only.
    void AddOnFinishedOnce(Action<> action);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float duration = 1;

    /// Seconds to wait before setting off from progress 0.
    float delay = 0;

    Curve curve;
    Loop loop = Loop::Once;
    bool ignoreTimeScale = true;

    Event<> onFinished;

protected:
    /// `share` is 0 at the start value and 1 at the end value, and may overshoot.
    virtual void Apply(float share) = 0;

private:
    Task RunWhileInactive();
    void Step();
    void Advance(float amount);
    void Complete();

    // Two lists that take turns, so that the handlers of one finish are called while the next ones are added,
    // and neither gives up its storage.
    List<Action<>> onFinishedOnce;
    List<Action<>> finishingOnce;
    TaskHandle inactiveRun;
    std::int64_t steppedFrame = -1;
    float progress = 0;
    float waited = 0;
    bool forward = true;
    bool played = false;
};

}  // namespace wm
