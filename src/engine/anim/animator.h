#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace wm {

class Pose;

/// Plays clips on the nodes below it, as its controller directs; without one it loops its first clip.
/// Disabling it holds the pose; deactivating its node starts it afresh. Unknown parameters and states are
/// ignored.
class Animator : public Component {
public:
    const Ref<AnimatorController>& Controller() const { return controller; }
    void SetController(Ref<AnimatorController> value);

    /// The clips of the model, as against those written in the controller.
    void SetModelClips(List<Ref<AnimationClip>> clips);

    /// The controller's clips, then the model's.
    List<Ref<AnimationClip>> Clips() const;
    Ref<AnimationClip> FindClip(std::string_view name) const;

    bool HasParameter(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    /// Both take the name of a state or of a clip, and tell whether there is one.
    bool Play(std::string_view name, float normalizedTime = 0);
    bool CrossFade(std::string_view name, float seconds);

    /// During a fade, the state that is being entered.
    std::string_view CurrentStateName() const;

    /// How many times over the current clip has played.
    float NormalizedTime() const { return progress; }

    /// Moves on and poses the nodes. Every frame does this for the animators that are enabled.
    void Advance(float seconds);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Raised with the name of each event that playback passes.
    Event<const std::string&> OnEvent;

protected:
    /// True once a state that does not loop has shown its last pose.
    bool HasReachedEnd() const;

    /// Whether the nodes are posed at all.
    bool playing = true;

private:
    using Transition = AnimatorController::Transition;

    void Prepare();
    void Unbind();
    int FindState(std::string_view name);
    void Enter(int target, float fade);
    bool TakeTransition(const List<Transition>& transitions, bool fromAnyState);
    bool Holds(const Transition& transition) const;
    float Progressed(int stateIndex, float from, float seconds) const;
    void SampleState(int stateIndex, float stateProgress, float weight);
    void Blend(float seconds);
    void RaiseEvents(float from, float to);

    Ref<AnimatorController> controller;
    List<Ref<AnimationClip>> modelClips;
    float speed = 1;

    // The parameters' values, and the controller that they were made for.
    std::vector<float> values;
    Ref<AnimatorController> valuesOwner;

    // The controller's states and one for each other clip, with the pose whose clips match them by index.
    List<AnimatorController::State> states;
    std::shared_ptr<Pose> pose;

    int state = 0;
    float progress = 0;

    // The state being faded out, or -1 to fade from the pose that an interrupted fade left.
    int fadingState = -1;
    float fadingProgress = 0;
    float fadeSeconds = 0;
    float fadeElapsed = 0;
};

/// Plays single clips by name, and leaves the nodes alone between them.
class Animation : public Animator {
public:
    /// Plays the default clip, or the one named, from its start.
    bool Play();
    bool Play(std::string_view name);
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }

    /// The default clip: the one named by `clip`, else the first.
    Ref<AnimationClip> Clip() const;

    void Describe(Fields& fields) override;
    void OnAttach() override { Stop(); }
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool playAutomatically = true;

private:
    std::string clip;
};

}  // namespace wm
