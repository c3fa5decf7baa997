/*
 * Two ways to put off an effect: one changes the particle systems' own start delay once, the other
 * counts frames' time itself before it plays an animation. The second is armed in OnEnable and
 * disarmed once it has played.
 */
#include "ui/visuals/start_delays.h"

#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {

WM_COMPONENT(ParticleDelay);
WM_COMPONENT(AnimationDelay);

void ParticleDelay::Describe(Fields& fields) {
    fields.Add("delayTime", delayTime);
}

void ParticleDelay::Start() {
    for (const Handle<ParticleSystem>& particles : node->GetAllInChildren<ParticleSystem>(false)) {
        // Adds to the delay a system already has, so differences between systems are kept.
        particles->startDelay += delayTime;
        // One that has just set off did so with its old delay.
        if (particles->IsPlaying()) {
            particles->Play();
        }
    }
}

void AnimationDelay::Describe(Fields& fields) {
    fields.Add("delayTime", delayTime);
}

void AnimationDelay::OnEnable() {
    constexpr float kShortestDelay = 0.01F;
    // Shorter delays, zero and negative ones included, play at once without waiting for an Update.
    isStart = delayTime >= kShortestDelay;
    if (!isStart) {
        PlayAnimation();
    }
}

void AnimationDelay::Update() {
    if (!isStart) {
        return;
    }
    countTime += Time::DeltaTime();
    if (countTime > delayTime) {
        PlayAnimation();
        isStart = false;
        // Cleared so that the next enabling counts its full delay again.
        countTime = 0;
    }
}

void AnimationDelay::PlayAnimation() {
    if (const Handle<Animation> animation = node->Get<Animation>()) {
        animation->Play();
    }
}

}  // namespace wm
