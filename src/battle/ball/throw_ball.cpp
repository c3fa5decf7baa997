/*
 * Follows a held ball from touch to release and works out its throw. OnMouseDown sets up the drag
 * plane and the first sample, OnMouseDrag moves the ball and adds samples, and OnMouseUp turns
 * them into a force for VKBall or sends the ball back. Meanwhile Update watches the ball from
 * frame to frame for circling, and SampleDirection notes whether it is still moving. SetBall has
 * to come before OnMouseDown.
 */
#include "battle/ball/throw_ball.h"

#include "battle/ball/vk_ball.h"
#include "core/math_tool.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "world/input_mgr.h"

namespace wm {
namespace {

constexpr float kForceFactor = 230;
constexpr int kMostSamples = 5;
constexpr float kLeastSampleDistance = 0.01F;
constexpr float kDirectionSeconds = 0.01F;

constexpr float kDepthPerLength = 1.3F;
constexpr float kSidewaysDivisor = 6;
constexpr float kUpwardDivisor = 4.5F;
constexpr float kLowestLift = 0.78F;
constexpr float kHighestLift = 1.1F;
constexpr float kShortestDepth = 1.75F;
constexpr float kLongestDepth = 2.7F;

// A moving frame adds at most one step to one of two totals, and both must reach 2 for a curve. As
// 16 steps give 1.92 and 17 give 2.04, that takes at least 34 counted frames.
constexpr float kCirclingStep = 0.12F;
constexpr float kCirclingTolerance = 0.001F;
constexpr float kCirclingForCurve = 2;
constexpr float kCurveFactor = 0.2F;
constexpr float kCurveDepthLoss = 0.1F;
constexpr float kShortestCurveDepth = 2.3F;

constexpr float kSpinDegrees = 40;
constexpr float kSpinDownSeconds = 0.5F;
constexpr float kLaterRotationSpeed = 100;

}  // namespace

WM_COMPONENT(ThrowBall);

void ThrowBall::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("minThrow", minThrow);
    fields.Add("maxThrow", maxThrow);
}

void ThrowBall::Update() {
    if (!ball) {
        return;
    }
    const Vec3 position = ball->Position();
    node->SetPosition(position);
    if (!isGettingDirection) {
        return;
    }
    const float angle = TouchAngle();
    if (position != lastVKBallPosition) {
        TrackSpin(position - lastVKBallPosition, angle);
    } else if (isStartRoate) {
        StartTask(RunSpinDown(angleDirection));
    }
    lastAngel = angle;
    lastVKBallPosition = position;
}

void ThrowBall::SetBall(Handle<Node> model) {
    ball = model;
    currentBallChild = model->Get<VKBall>()->GetChildBall();
}

void ThrowBall::Clear() {
    StopAllTasks();
    ball = nullptr;
    currentBallChild = nullptr;
}

void ThrowBall::OnMouseDown(Vec2 position) {
    if (!BallInHand()) {
        return;
    }
    // The plane goes through the ball and faces the camera. PointOnPlane needs both values, so
    // they are set before the offset, which keeps the ball from jumping to the finger.
    planePoint = ball->Position();
    planeNormal = Camera::Main()->GetNode()->Forward();
    v3Offset = planePoint - PointOnPlane(position);
    isMouseDown = true;
    isGettingDirection = true;
    ForgetCircling();
    samples = {Sample{planePoint, Time::Now()}};
    StartTask(SampleDirection());
}

void ThrowBall::OnMouseDrag(Vec2 position) {
    if (!isMouseDown || !BallInHand()) {
        return;
    }
    Vec3 moved = PointOnPlane(position) + v3Offset;
    moved.z = ball->Position().z;
    ball->SetPosition(moved);
    // Measured from the last sample and not the last position, so slow movement still adds up to a
    // new one.
    if (glm::distance(moved, samples.back().position) < kLeastSampleDistance) {
        return;
    }
    if (samples.Count() >= kMostSamples) {
        samples.RemoveAt(0);
    }
    samples.push_back({moved, Time::Now()});
}

void ThrowBall::OnMouseUp() {
    isGettingDirection = false;
    const Handle<VKBall> held = BallInHand();
    if (samples.empty() || !held) {
        return;
    }
    const std::optional<Vec3> velocity = FlickVelocity();
    if (!velocity) {
        held->ResetBall();
        return;
    }
    Vec3 thrown = ThrowOf(*velocity);
    if (isCurveThrow) {
        thrown.z = std::max(thrown.z - kCurveDepthLoss, kShortestCurveDepth);
        held->SetCurve(angleDirection == 1 ? -kCurveFactor : kCurveFactor);
    }
    // Throw measures the depth to the target, so the target has to be set first.
    held->SetTarget(target);
    held->Throw(kForceFactor * thrown);
    isMouseDown = false;
}

Handle<VKBall> ThrowBall::BallInHand() const {
    const Handle<VKBall> held = ball ? ball->Get<VKBall>() : nullptr;
    return held && !held->IsThrowed() ? held : nullptr;
}

// Cuts the touch's ray with the plane. From a camera at the origin, the direction (0, 0.6, 0.8)
// meets a plane at depth 5 after 5 / 0.8 = 6.25, at (0, 3.75, 5).
Vec3 ThrowBall::PointOnPlane(Vec2 position) const {
    const Ray ray = Camera::Main()->ScreenPointToRay(position);
    return ray.At(glm::dot(planePoint - ray.origin, planeNormal) / glm::dot(ray.direction, planeNormal));
}

float ThrowBall::TouchAngle() const {
    if (!currentBallChild) {
        return 0;
    }
    const Vec3 offset = InputMgr::Instance().GetHoldTouchPosition() -
                        Camera::Main()->WorldToScreenPoint(currentBallChild->LocalPosition());
    return glm::degrees(std::atan2(offset.y, offset.x));
}

void ThrowBall::TrackSpin(Vec3 movement, float angle) {
    if (isStartRoate) {
        if (movement.x > movement.y) {
            totalX += kCirclingStep;
        } else if (std::abs(movement.x - movement.y) > kCirclingTolerance) {
            totalY += kCirclingStep;
        }
        isCurveThrow = totalX >= kCirclingForCurve && totalY >= kCirclingForCurve;
    }
    isStartRoate = true;
    ++(angle > lastAngel ? dLeft : dRight);
    // The majority of frames decides, so one jerk does not turn the spin around: 3 frames of
    // growing angle against 5 others give 1. A tie gives -1.
    angleDirection = dLeft < dRight ? 1 : -1;
    if (currentBallChild) {
        currentBallChild->Rotate({0, 0, kSpinDegrees * angleDirection});
    }
}

void ThrowBall::ForgetCircling() {
    totalX = 0;
    totalY = 0;
    dLeft = 0;
    dRight = 0;
    isCurveThrow = false;
}

std::optional<Vec3> ThrowBall::FlickVelocity() const {
    // The last sample may be where the ball is now, so the one before it is taken when there is
    // one.
    const Sample& from = samples[std::max(samples.Count() - 2, 0)];
    const auto seconds = static_cast<float>(Time::Now() - from.time);
    Vec3 flick = ball->Position() - from.position;
    // Equal positions mean that the ball was held still before the release, and a flick that does
    // not go up is no throw either.
    if (lastPos == startPos || flick.y <= 0 || seconds <= 0) {
        return std::nullopt;
    }
    flick.z = glm::length(flick) * kDepthPerLength;
    const Vec3 velocity = flick / seconds;
    if (glm::length(velocity) < minThrow.z) {
        return std::nullopt;
    }
    return velocity;
}

// With the default limits, (3, 4.725, 5.5) is divided to (0.5, 1.05, 5.5), clamped to (0.3, 1.05,
// 5.5) and mapped to (0.3, 0.94, 2.225).
Vec3 ThrowBall::ThrowOf(Vec3 velocity) const {
    const Vec3 limited = glm::clamp(velocity / Vec3(kSidewaysDivisor, kUpwardDivisor, 1), minThrow, maxThrow);
    return {limited.x, MathTool::Remap(limited.y, minThrow.y, maxThrow.y, kLowestLift, kHighestLift),
            MathTool::Remap(limited.z, minThrow.z, maxThrow.z, kShortestDepth, kLongestDepth)};
}

Task ThrowBall::SampleDirection() {
    while (isGettingDirection && ball) {
        const Handle<Camera> camera = Camera::Main();
        Vec3 onScreen = camera->WorldToScreenPoint(ball->Position());
        onScreen.z = ball->Position().z - camera->GetNode()->Position().z;
        lastPos = startPos;
        startPos = camera->ScreenToWorldPoint(onScreen);
        co_await Seconds(kDirectionSeconds);
    }
}

// The spin fades evenly to nothing. With rotationSpeed 2 and totalX 1.2 it begins at 2 * 1.2 * 40
// = 96 degrees a second and is at 48 after a quarter of a second.
Task ThrowBall::RunSpinDown(int direction) {
    isStartRoate = false;
    // Its clock runs on while the ball moves again, but the frames in which it does are skipped.
    for (float progress = 0; progress < 1; progress += Time::DeltaTime() / kSpinDownSeconds) {
        if (!isStartRoate && currentBallChild) {
            const float speed = Lerp(rotationSpeed * totalX, 0, progress) * kSpinDegrees * direction;
            currentBallChild->Rotate({0, 0, speed * Time::DeltaTime()});
        }
        co_await NextFrame();
    }
    // A ball that has rested all this time loses its curve.
    if (!isStartRoate) {
        ForgetCircling();
        rotationSpeed = kLaterRotationSpeed;
    }
}

}  // namespace wm
