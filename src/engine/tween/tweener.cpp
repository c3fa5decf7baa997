#include "engine/tween/tweener.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/scene/fields.h"

namespace wm {

// Room for the usual one handler, so that the first finish in a game at rest allocates nothing.
Tweener::Tweener() {
    onFinishedOnce.reserve(1);
    finishingOnce.reserve(1);
}

void Tweener::Describe(Fields& fields) {
    fields.Add("duration", duration);
    fields.Add("delay", delay);
    fields.Add("curve", curve);
    fields.Add("loop", loop);
    fields.Add("ignoreTimeScale", ignoreTimeScale);
}

void Tweener::Play(bool playForward) {
    forward = playForward;
    waited = 0;
    played = true;
    SetEnabled(true);
    Sample(progress);
    if (loop == Loop::Once && !inactiveRun) {
        inactiveRun = StartTask(RunWhileInactive());
    }
}

void Tweener::ResetToBeginning() {
    forward = true;
    waited = 0;
    Sample(0);
}

void Tweener::SetProgress(float value) {
    progress = Clamp01(value);
}

void Tweener::Sample(float value) {
    SetProgress(value);
    Apply(curve.Evaluate(progress));
}

void Tweener::SetOnFinished(Action<> action) {
    onFinishedOnce.clear();
    onFinished.Clear();
    onFinished.Add(nullptr, std::move(action));
}

void Tweener::AddOnFinishedOnce(Action<> action) {
    onFinishedOnce.push_back(std::move(action));
}

// Nothing is shown yet: code that has just added the tween has not set its values.
void Tweener::OnEnable() {
    if (!played) {
        forward = true;
        waited = 0;
        progress = 0;
    }
}

void Tweener::OnDisable() {
    played = played && Enabled();
}

void Tweener::Update() {
    Step();
}

Task Tweener::RunWhileInactive() {
    while (played) {
        co_await NextFrame();
        played = played && Enabled();
        if (played && !IsActiveAndEnabled()) {
            Guard("Tweener", [this] { Step(); });
        }
    }
}

void Tweener::Step() {
    if (std::exchange(steppedFrame, Time::FrameCount()) == Time::FrameCount()) {
        return;
    }
    float seconds = ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (forward && progress == 0 && waited < delay) {
        waited += seconds;
        seconds = waited - delay;
        if (seconds < 0) {
            Sample(0);
            return;
        }
    }
    Advance(duration > 0 ? seconds / duration : 1);
}

void Tweener::Advance(float amount) {
    const float covered = (forward ? progress : 1 - progress) + amount;
    if (loop == Loop::Once && covered >= 1) {
        Complete();
        return;
    }
    if (loop == Loop::PingPong && std::fmod(covered, 2.0F) >= 1) {
        forward = !forward;
    }
    const float inLap = std::fmod(covered, 1.0F);
    Sample(forward ? inLap : 1 - inLap);
}

// Stops first, so that a handler may play the tween again.
void Tweener::Complete() {
    Sample(forward ? 1 : 0);
    played = false;
    SetEnabled(false);
    // What a finish left whose handler failed is never called.
    finishingOnce.clear();
    std::swap(onFinishedOnce, finishingOnce);
    for (const Action<>& handler : finishingOnce) {
        handler();
    }
    finishingOnce.clear();
    onFinished();
}

}  // namespace wm
