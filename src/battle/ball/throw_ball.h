#pragma once

#include "core/singleton_scene_behaviour.h"

namespace wm {

class VKBall;

/// Turns a drag and an upward flick into the throw of a capture ball; circling first makes it curve. Screen
/// positions are in pixels.
class ThrowBall : public SingletonSceneBehaviour<ThrowBall> {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    void SetBall(Handle<Node> model);
    void SetTarget(Handle<Node> value) { target = std::move(value); }
    Handle<Node> GetTarget() const { return target; }
    void Clear();

    void OnMouseDown(Vec2 position);
    void OnMouseDrag(Vec2 position);
    void OnMouseUp();

    /// The limits of a flick's speed: sideways, upward and into the scene.
    Vec3 minThrow{-0.3F, 0.1F, 1};
    Vec3 maxThrow{0.3F, 2, 10};

private:
    struct Sample {
        Vec3 position;
        double time = 0;
    };

    /// Empty without a ball, and once it has been thrown.
    Handle<VKBall> BallInHand() const;
    Vec3 PointOnPlane(Vec2 position) const;
    float TouchAngle() const;
    void TrackSpin(Vec3 movement, float angle);
    void ForgetCircling();
    /// Empty when the gesture was no throw.
    std::optional<Vec3> FlickVelocity() const;
    Vec3 ThrowOf(Vec3 velocity) const;
    Task SampleDirection();
    Task RunSpinDown(int direction);

    Handle<Node> ball;
    Handle<Node> currentBallChild;
    Handle<Node> target;

    bool isMouseDown = false;
    bool isGettingDirection = false;
    Vec3 planePoint;
    Vec3 planeNormal;
    Vec3 v3Offset;
    List<Sample> samples;
    Vec3 startPos;
    Vec3 lastPos;

    bool isStartRoate = false;
    bool isCurveThrow = false;
    Vec3 lastVKBallPosition;
    float totalX = 0;
    float totalY = 0;
    float lastAngel = 0;
    int angleDirection = 1;
    float rotationSpeed = 2;
    int dLeft = 0;
    int dRight = 0;
};

}  // namespace wm
