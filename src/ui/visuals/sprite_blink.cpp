/*
 * Follows the animator's state and moves the eye materials' texture offset to the row that suits
 * it. A change of state restarts the timers with open eyes, then one of three shows picks the row
 * for each frame. The shows share curTime, so they rely on that reset.
 */
#include "ui/visuals/sprite_blink.h"

#include "engine/anim/animator.h"
#include "engine/base/checked.h"
#include "engine/base/clock.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {

WM_COMPONENT(SpriteBlink);

namespace {

// The values are row numbers, which Blink multiplies by the row height.
enum Look : int { kOpen, kHalfShut, kShut, kScrewedUp };

constexpr float kRowHeight = 0.25F;
constexpr float kInterval = 3;
constexpr float kLookTime = 0.25F;
constexpr float kDamageSeconds = 0.35F;
constexpr float kDyingSeconds = 0.8F;

}  // namespace

void SpriteBlink::Describe(Fields& fields) {
    fields.Add("eyes", eyes);
    fields.Add("isOpen", isOpen);
    fields.Add("speed", speed);
}

void SpriteBlink::Start() {
    // One unusable eye turns the whole component off, since the animator then stays empty and
    // Update returns early.
    if (eyes.empty() || eyes.Any([](const Handle<Node>& eye) { return !eye || !eye->Get<Renderable>(); })) {
        return;
    }
    for (const Handle<Node>& eye : eyes) {
        eyeMats.push_back(eye->Get<Renderable>()->GetMaterial());
    }
    // The first eye's offset serves as the base for all of them.
    originOffset = eyeMats.front()->mainTextureOffset;
    animator = node->Get<Animator>();
}

void SpriteBlink::Update() {
    if (!animator) {
        return;
    }
    const std::string_view state = animator->CurrentStateName();
    // States without a show of their own just keep the open eyes that Reset sets.
    if (state != preState) {
        preState = state;
        Reset();
    }
    if (state == "Idle1") {
        Blink(BlinkIdle());
    } else if (state == "Damage") {
        Blink(BlinkDamage());
    } else if (state == "Die") {
        Blink(BlinkDie());
    }
}

void SpriteBlink::Reset() {
    curTime = 0;
    countTime = 0;
    isInit = true;
    Blink(kOpen);
}

void SpriteBlink::Blink(int row) {
    for (const Ref<Material>& material : eyeMats) {
        material->mainTextureOffset = originOffset - Vec2(0, kRowHeight * static_cast<float>(row));
    }
}

int SpriteBlink::BlinkIdle() {
    curTime += Time::DeltaTime() * speed;
    // The first wait runs on scaled time: at speed 5 it lasts 0.6 seconds, not 3.
    if (isInit) {
        isInit = curTime < kInterval;
        curTime = isInit ? curTime : 0;
        return kOpen;
    }
    // At speed 5 each look lasts 0.05 seconds, so open, half shut and shut take 0.15 together.
    // Later looks fall through to the pause, which counts unscaled time.
    if (const int look = Truncate(curTime / kLookTime); look <= kShut) {
        return look;
    }
    countTime += Time::DeltaTime();
    if (countTime > kInterval) {
        curTime = 0;
        countTime = 0;
    }
    return kOpen;
}

int SpriteBlink::BlinkDamage() {
    curTime += Time::DeltaTime();
    if (curTime >= kDamageSeconds) {
        return kOpen;
    }
    return isOpen ? kShut : kScrewedUp;
}

int SpriteBlink::BlinkDie() {
    curTime += Time::DeltaTime();
    if (curTime >= kDyingSeconds) {
        // curTime keeps growing, so this look stays until the state changes.
        return kScrewedUp;
    }
    return isOpen ? kShut : kHalfShut;
}

}  // namespace wm
