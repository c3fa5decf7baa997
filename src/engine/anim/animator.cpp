/*
 * Plays states and loose clips on the nodes below each enabled animator, once a frame. Advance
 * binds on first use, lets a transition enter another state, moves the progress on, blends one or
 * two states into the pose, applies it and then raises the events passed. An index into `states`
 * also finds the clip in the pose, and conditions index `values`, so these are rebuilt together
 * when the controller changes. Animation builds on this to play one clip at a time and stop at its
 * end.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/anim/pose.h"
#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loop.h"

namespace wm {
namespace {

// Never deleted, so the list stays usable while other statics are destroyed at exit.
std::vector<Handle<Animator>>& Running() {
    static auto& running = *new std::vector<Handle<Animator>>;
    return running;
}

// An event's subscriber may enable and disable animators, so the disabled only leave gaps until the end.
void AdvanceAll() {
    // Goes by index and asks for the size each time, since enabling an animator appends to the
    // vector and may move it; the newcomer is reached in the same pass.
    for (std::size_t index = 0; index < Running().size(); ++index) {
        if (Animator* animator = Running()[index].Get()) {
            Guard("Animator", [animator] { animator->Advance(Time::DeltaTime()); });
        }
    }
    std::erase(Running(), nullptr);
}

[[maybe_unused]] const bool kHooked = [] {
    SceneLoop::On(SceneLoop::Phase::Animation).Add(nullptr, &AdvanceAll);
    return true;
}();

}  // namespace

WM_COMPONENT(Animator);
WM_COMPONENT(Animation);

// Setting the same controller again keeps the values and the playback, as OnFieldsChanged compares
// it with `valuesOwner`.
void Animator::SetController(Ref<AnimatorController> value) {
    controller = std::move(value);
    OnFieldsChanged();
}

void Animator::SetModelClips(List<Ref<AnimationClip>> clips) {
    modelClips = std::move(clips);
    Unbind();
}

List<Ref<AnimationClip>> Animator::Clips() const {
    List<Ref<AnimationClip>> all = controller ? controller->clips : List<Ref<AnimationClip>>();
    all.Append(modelClips);
    return all;
}

Ref<AnimationClip> Animator::FindClip(std::string_view name) const {
    // Binding looks up every clip: the lists are searched in place rather than copied together.
    const auto named = [&](const Ref<AnimationClip>& clip) { return clip->name == name; };
    Ref<AnimationClip> found = controller ? controller->clips.Find(named) : Ref<AnimationClip>();
    return found ? found : modelClips.Find(named);
}

bool Animator::HasParameter(std::string_view name) const {
    return controller && controller->FindParameter(name) >= 0;
}

float Animator::GetFloat(std::string_view name) const {
    return HasParameter(name) ? values[controller->FindParameter(name)] : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (HasParameter(name)) {
        values[controller->FindParameter(name)] = value;
    }
}

bool Animator::Play(std::string_view name, float normalizedTime) {
    if (!CrossFade(name, 0)) {
        return false;
    }
    // Written after the cross-fade, because Enter sets the progress to 0.
    progress = normalizedTime;
    return true;
}

bool Animator::CrossFade(std::string_view name, float seconds) {
    const int target = FindState(name);
    if (target >= 0) {
        Enter(target, seconds);
    }
    return target >= 0;
}

// Binds first, as `states` is empty until then. A state's name wins over a clip's.
int Animator::FindState(std::string_view name) {
    Prepare();
    const int named = states.FindIndex([&](const auto& one) { return one.name == name; });
    return named >= 0 ? named : states.FindIndex([&](const auto& one) { return one.clip == name; });
}

std::string_view Animator::CurrentStateName() const {
    // Until the pose is bound `states` is empty, so the controller's list stands in for it;
    // `state` is 0 then, the state that playback will start in.
    const auto& known = !pose && controller ? controller->states : states;
    return known.empty() ? std::string_view() : known[state].name;
}

bool Animator::HasReachedEnd() const {
    return states.empty() || (!states[state].loop && progress >= 1);
}

// Binding waits for the first use, by when the tree below is complete.
void Animator::Prepare() {
    if (pose) {
        return;
    }
    if (controller) {
        states = controller->states;
    }
    for (const Ref<AnimationClip>& clip : modelClips) {
        if (!states.Any([&](const auto& known) { return known.clip == clip->name; })) {
            AnimatorController::State& added = states.emplace_back();
            added.name = added.clip = clip->name;
            // Without a controller nothing would lead on from a clip, so it loops; beside a
            // controller it plays once.
            added.loop = !controller;
        }
    }
    pose = std::make_shared<Pose>();
    for (const AnimatorController::State& one : states) {
        pose->AddClip(FindClip(one.clip), *node);
    }
}

// Puts the nodes back to rest before the binding goes. The pose is already null when Enter runs,
// so no half-finished fade is held.
void Animator::Unbind() {
    if (const auto bound = std::exchange(pose, nullptr)) {
        bound->ReturnToRest();
        bound->Apply();
    }
    states.clear();
    Enter(0, 0);
}

void Animator::Enter(int target, float fade) {
    // Entering C 0.1 s into a 0.25 s fade from A to B finds a mixture that neither state alone can
    // give, so the pose is held and -1 tells Blend to fade from it.
    const bool interrupts = fadeElapsed < fadeSeconds;
    if (interrupts && pose) {
        pose->Hold();
    }
    fadingState = interrupts ? -1 : state;
    fadingProgress = progress;
    fadeSeconds = fade;
    fadeElapsed = 0;
    state = target;
    progress = 0;
}

bool Animator::Holds(const Transition& transition) const {
    const auto fails = [this](const AnimatorController::Condition& condition) {
        const float value = values[condition.parameter];
        // A value equal to the threshold fails both ways.
        return condition.greater ? value <= condition.threshold : value >= condition.threshold;
    };
    // Progress is not wrapped, so in a looping state an `after` of 2 waits for the second pass to
    // end.
    return (transition.after <= 0 || progress >= transition.after) && !transition.conditions.Any(fails);
}

// Enters the target of the first transition that holds, so the order of the list is its priority.
// The triggers it asked for are used up.
bool Animator::TakeTransition(const List<Transition>& transitions, bool fromAnyState) {
    const auto isTrigger = [this](const AnimatorController::Condition& condition) {
        return controller->parameters[condition.parameter].isTrigger;
    };
    for (const Transition& transition : transitions.Items()) {
        // A flag that stays set must not restart its state every frame.
        const bool restarts = fromAnyState && transition.target == state;
        if (!Holds(transition) || (restarts && !transition.conditions.Any(isTrigger))) {
            continue;
        }
        for (const AnimatorController::Condition& condition : transition.conditions) {
            if (isTrigger(condition)) {
                values[condition.parameter] = 0;
            }
        }
        // A transition to the current state without `restart` uses up its triggers but lets the
        // state play on, and the search continues.
        if (transition.restart || transition.target != state) {
            Enter(transition.target, transition.fade);
            return true;
        }
    }
    return false;
}

float Animator::Progressed(int stateIndex, float from, float seconds) const {
    const AnimatorController::State& played = states[stateIndex];
    // The parameter's value is the progress itself, so neither time nor speed moves such a state.
    if (played.timeParameter) {
        return values[*played.timeParameter];
    }
    const float length = pose->ClipLength(stateIndex);
    // Half a second at speed 2 adds 0.25 in a clip of 4 s. A clip without length counts as played
    // through.
    return length > 0 ? from + seconds * played.speed / length : 1;
}

void Animator::SampleState(int stateIndex, float stateProgress, float weight) {
    // A looping state at 2.25 shows 0.25 of its clip, and at -0.25, when played backwards, 0.75.
    const float share = states[stateIndex].loop ? glm::fract(stateProgress) : stateProgress;
    pose->Sample(stateIndex, share * pose->ClipLength(stateIndex), weight);
}

void Animator::Blend(float seconds) {
    // The time is already scaled by the speed; its absolute value lets a fade finish in backward
    // play too.
    fadeElapsed += std::abs(seconds);
    if (fadeElapsed >= fadeSeconds) {
        SampleState(state, progress, 1);
        return;
    }
    if (fadingState < 0) {
        pose->ReturnToHeld();
    } else {
        // The outgoing state plays on while it fades. It is sampled first and in full, then the
        // new one with its share: 0.1 s into a 0.25 s fade gives 0.4.
        fadingProgress = Progressed(fadingState, fadingProgress, seconds);
        SampleState(fadingState, fadingProgress, 1);
    }
    SampleState(state, progress, fadeElapsed / fadeSeconds);
}

void Animator::RaiseEvents(float from, float to) {
    // The controller's own state, which stays valid whatever a subscriber does to this animator.
    const Ref<AnimatorController> source = controller;
    // States made for loose clips lie beyond the controller's own and have no events.
    if (!source || !source->states.HasIndex(state)) {
        return;
    }
    const AnimatorController::State& played = source->states[state];
    for (const AnimatorController::ClipEvent& event : played.events) {
        // For a loop, the first time at or after `from`: an event at 0.25 with `from` at 1.1 is
        // due at 1.25. Leaving out `to` itself keeps an event on a frame's edge from being raised
        // in both frames.
        const float due = played.loop ? event.at + std::ceil(from - event.at) : event.at;
        if (due >= from && due < to) {
            OnEvent(event.name);
        }
    }
}

void Animator::Advance(float seconds) {
    if (!playing) {
        return;
    }
    Prepare();
    if (states.empty()) {
        return;
    }
    // Transitions from any state come first; the state's own are tried only if none of those was
    // taken.
    if (controller && !TakeTransition(controller->fromAnyState, true)) {
        TakeTransition(states[state].transitions, false);
    }
    // Read after the transitions, so that an event at 0 of a state just entered is still passed.
    const float before = progress;
    progress = Progressed(state, progress, seconds * speed);
    Blend(seconds * speed);
    pose->Apply();
    // Comes last, because a subscriber may enter another state or drop the pose.
    RaiseEvents(before, progress);
}

void Animator::Describe(Fields& fields) {
    fields.Add("controller", controller);
    fields.Add("speed", speed);
    fields.AddUnnamed(modelClips);
}

void Animator::OnFieldsChanged() {
    // Stores the new owner and compares the old one in one step. The old values were indexed by
    // the old controller's parameters, so they are replaced by zeros.
    if (std::exchange(valuesOwner, controller) != controller) {
        values.assign(controller ? controller->parameters.size() : 0, 0);
        Unbind();
    }
}

void Animator::OnEnable() {
    Running().emplace_back(this);
}

void Animator::OnDisable() {
    std::ranges::replace(Running(), Handle<Animator>(this), Handle<Animator>());
    if (!node->ActiveInHierarchy()) {
        std::ranges::fill(values, 0.0F);
        Enter(0, 0);
    }
}

bool Animation::Play() {
    const Ref<AnimationClip> chosen = Clip();
    return chosen && Play(chosen->name);
}

bool Animation::Play(std::string_view name) {
    const bool found = Animator::Play(name);
    // An unknown name leaves a clip that is playing undisturbed.
    playing = playing || found;
    return found;
}

Ref<AnimationClip> Animation::Clip() const {
    return clip.empty() ? Clips().Find([](const auto&) { return true; }) : FindClip(clip);
}

void Animation::Describe(Fields& fields) {
    Animator::Describe(fields);
    fields.Add("clip", clip);
    fields.Add("playAutomatically", playAutomatically);
}

void Animation::OnEnable() {
    Animator::OnEnable();
    if (playAutomatically) {
        Play();
    }
}

void Animation::OnDisable() {
    Animator::OnDisable();
    Stop();
}

// Stop only keeps Advance from running, so the nodes stay in the last pose.
void Animation::LateUpdate() {
    if (playing && HasReachedEnd()) {
        Stop();
    }
}

}  // namespace wm
