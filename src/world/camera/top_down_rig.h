#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

/// The settings of a top-down camera that is steered with a mouse, on the camera below a `CameraParent`.
class TopDownCamera : public Component {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;

    /// While there is one, the camera keeps `height` above the pivot and `depth` behind it.
    Handle<Node> target;
    float height = 10;
    float depth = 10;

    float yTargetOffset = 0;
    bool enableUserRotation = true;
    float rotationSpeed = 4;
    bool hideCursorOnRotate = true;
    bool panningEnabled = true;
    bool hideCursorOnPan = true;

    /// Of a shake.
    float intensity = 0.3F;
};

/// The rig's pivot. It tracks a target; the right mouse button turns it, and the middle one pans it away.
class CameraParent : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override { DestroyPanHelper(); }

    Handle<Node> target;
    Handle<TopDownCamera> cam;
    bool trackPlayer = true;
    float smoothTime = 0.3F;
    float panSpeed = 1;

    /// Above the target, where a return from panning is over.
    float yTargetOffset = 0;

private:
    void Track();
    void Turn(Vec2 mouseMovement);
    void Pan(Vec2 mouseMovement);
    void BeginPan();
    void DestroyPanHelper();

    Vec3 velocity;
    Vec2 speed;
    Vec2 avgSpeed;
    Vec2 lastPointer;
    bool isDragging = false;
    bool isPanning = false;
    bool returning = false;

    /// What the mouse drags about, and the pivot eases after.
    Handle<Node> panHelper;
};

/// Jolts its node about, less with every frame.
class ScreenShake : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    Handle<TopDownCamera> cam;
    float shakeDecay = 0.1F;

    /// Set it to start a shake.
    bool screenShake = false;

private:
    float shakeIntensity = 0;
    Vec3 originPosition;
};

}  // namespace wm
