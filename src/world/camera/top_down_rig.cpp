/*
 * A pivot follows a target or is panned away from it, while the camera below it holds a fixed
 * local offset and so swings along when the pivot turns. Each frame the pivot measures the
 * pointer's movement once, then tracks, turns and pans in that order. `trackPlayer` picks the
 * mode: pressing the middle button clears it and creates a helper node to ease after, and the
 * right button sets it again and destroys the helper. The pivot's Start also provides the shake on
 * its own node.
 */
#include "world/camera/top_down_rig.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/platform/input.h"
#include "engine/platform/mouse.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

constexpr float kMovementPerPixel = 0.1F;
constexpr float kTurnEasing = 5;
constexpr float kPanEasing = 8;
constexpr float kTrackingSmoothTime = 0.3F;
constexpr float kReturningSmoothTime = 30;
constexpr float kReturnedDistance = 0.01F;

// A critically damped spring, which takes about `smoothTime` to arrive.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime) {
    const float seconds = Time::DeltaTime();
    // Also keeps the division below from meeting 0. Without elapsed time nothing moves, even for
    // an instant spring.
    if (smoothTime <= 0) {
        return seconds > 0 ? to : from;
    }
    // The spring's motion is solved exactly for the elapsed time, not stepped. `velocity` has to
    // be kept by the caller between frames, or each would start from rest.
    const float omega = 2 / smoothTime;
    const float decay = std::exp(-omega * seconds);
    const Vec3 offset = from - to;
    const Vec3 push = (velocity + omega * offset) * seconds;
    velocity = (velocity - omega * push) * decay;
    return to + (offset + push) * decay;
}

Vec3 RandomPointInUnitSphere() {
    Vec3 point;
    // Points are drawn from the surrounding cube until one falls inside the sphere, which keeps
    // them evenly spread; about half of the draws succeed.
    do {
        point = {Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F)};
    } while (glm::length(point) > 1);
    return point;
}

// Notes whether a button is held, hiding the cursor meanwhile if asked to. True when that has changed.
bool FollowButton(Mouse::Button button, bool& held, bool hideCursor) {
    // Passes only on the frame of a press or release. `held` has its new value by the time the
    // caller sees true.
    if (held == Mouse::IsHeld(button)) {
        return false;
    }
    held = !held;
    if (hideCursor) {
        Mouse::SetCursorVisible(!held);
    }
    return true;
}

}  // namespace

WM_COMPONENT(TopDownCamera);
WM_COMPONENT(CameraParent);
WM_COMPONENT(ScreenShake);

void TopDownCamera::LateUpdate() {
    if (target) {
        // The target's position is not used here: its presence alone switches the placement on.
        node->SetLocalPosition({0, height, -depth});
    }
}

void TopDownCamera::Describe(Fields& fields) {
    fields.Add("target", target);
    fields.Add("height", height);
    fields.Add("depth", depth);
    fields.Add("yTargetOffset", yTargetOffset);
    fields.Add("enableUserRotation", enableUserRotation);
    fields.Add("rotationSpeed", rotationSpeed);
    fields.Add("hideCursorOnRotate", hideCursorOnRotate);
    fields.Add("panningEnabled", panningEnabled);
    fields.Add("hideCursorOnPan", hideCursorOnPan);
    fields.Add("intensity", intensity);
}

void CameraParent::Describe(Fields& fields) {
    fields.Add("target", target);
    fields.Add("cam", cam);
    fields.Add("trackPlayer", trackPlayer);
    fields.Add("smoothTime", smoothTime);
    fields.Add("panSpeed", panSpeed);
    fields.Add("yTargetOffset", yTargetOffset);
}

void CameraParent::Start() {
    // Needs both `target` and `cam`. The pivot begins at its goal, so there is no opening glide.
    node->SetPosition(target->Position() + kUp * cam->yTargetOffset);
    node->GetOrAdd<ScreenShake>()->cam = cam;
    // Without this the first frame would count the pointer's whole position as movement.
    lastPointer = Input::PointerPosition();
}

void CameraParent::LateUpdate() {
    if (!target || !cam) {
        return;
    }
    const Vec2 pointer = Input::PointerPosition();
    // Taken every frame, even when no button is held, so that a drag never begins with a leap. 20
    // pixels make a movement of 2.
    const Vec2 movement = (pointer - std::exchange(lastPointer, pointer)) * kMovementPerPixel;
    if (trackPlayer) {
        Track();
    }
    if (cam->enableUserRotation && trackPlayer) {
        Turn(movement);
    }
    if (cam->panningEnabled) {
        Pan(movement);
    }
}

void CameraParent::Track() {
    const Vec3 goal = target->Position() + kUp * cam->yTargetOffset;
    // Scaled by the frame's length, `smoothTime` counts frames: 30 at 60 frames a second is a
    // spring of half a second, while 0.3 closes about 99% of a gap from rest within one frame.
    node->SetPosition(SmoothDamp(node->Position(), goal, velocity, smoothTime * Time::DeltaTime()));
}

void CameraParent::Turn(Vec2 mouseMovement) {
    // Clamped so that a frame longer than 0.2 seconds stops the spin below instead of reversing
    // it.
    const float easing = Clamp01(kTurnEasing * Time::DeltaTime());
    if (FollowButton(Mouse::Button::Right, isDragging, cam->hideCursorOnRotate) && !isDragging) {
        // On release the spin goes on from the averaged speed, so a single jerky or still last
        // frame does not decide it.
        speed = avgSpeed;
    }
    if (isDragging) {
        speed = {-mouseMovement.x, mouseMovement.y};
        avgSpeed = glm::mix(avgSpeed, speed, easing);
    } else {
        speed *= 1 - easing;
    }
    // Only the sideways part turns the pivot. Dragging 20 pixels to the right makes speed.x -2,
    // and the angle 8 at a `rotationSpeed` of 4.
    node->SetRotation(AngleAxis(-speed.x * cam->rotationSpeed, node->Up()) * node->Rotation());
}

void CameraParent::Pan(Vec2 mouseMovement) {
    // Eases towards where the helper was left last frame; this frame's drag moves it further down.
    if (!trackPlayer && panHelper) {
        node->SetPosition(Lerp(node->Position(), panHelper->Position(), kPanEasing * Time::DeltaTime()));
    }
    if (FollowButton(Mouse::Button::Middle, isPanning, cam->hideCursorOnPan) && isPanning) {
        BeginPan();
    }
    // The middle button may still be held after a return has destroyed the helper, and then
    // dragging does nothing until it is pressed again.
    if (isPanning && panHelper) {
        panHelper->SetPosition(
            panHelper->TransformPoint(Vec3(mouseMovement.x, 0, mouseMovement.y) * -panSpeed));
    }
    if (!trackPlayer && Mouse::IsHeld(Mouse::Button::Right)) {
        trackPlayer = true;
        returning = true;
        DestroyPanHelper();
    }
    const Vec3 home = target->Position() + kUp * yTargetOffset;
    // Once within 0.01 of home this stays false until the next return from a pan, so ordinary
    // tracking does not fall back to the slow spring.
    returning = returning && glm::distance(node->Position(), home) > kReturnedDistance;
    smoothTime = returning ? kReturningSmoothTime : kTrackingSmoothTime;
}

void CameraParent::BeginPan() {
    trackPlayer = false;
    // A helper left by an earlier pan is kept, so a second drag continues from there. Only the yaw
    // is copied, which keeps panning level whatever the pivot's tilt.
    if (!panHelper) {
        panHelper = Node::Create("PanHelper");
        panHelper->SetPosition(node->Position());
        panHelper->SetEulerAngles({0, node->EulerAngles().y, 0});
    }
}

void CameraParent::DestroyPanHelper() {
    if (const Handle<Node> helper = std::exchange(panHelper, nullptr)) {
        helper->Destroy();
    }
}

void ScreenShake::Describe(Fields& fields) {
    fields.Add("cam", cam);
    fields.Add("shakeDecay", shakeDecay);
    fields.Add("screenShake", screenShake);
}

void ScreenShake::Update() {
    // Clears the request as it reads it, so one request starts one shake.
    if (std::exchange(screenShake, false)) {
        originPosition = node->Position();
        shakeIntensity = cam->intensity;
    }
    if (shakeIntensity > 0) {
        // Measured from the stored origin, so jolts do not add up. From 0.3 with a decay of 0.1,
        // the reach is 0.3, 0.2 and then about 0.1.
        node->SetPosition(originPosition + RandomPointInUnitSphere() * shakeIntensity);
        shakeIntensity -= shakeDecay;
    }
}

}  // namespace wm
