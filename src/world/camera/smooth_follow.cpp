/*
 * Each frame a camera is placed behind a target and aimed at a point above it, or a node is put
 * where another one is. The follow camera eases its distance, look-at height and yaw through Ease,
 * which also raises the damping it is given. Those dampings are the view's own fields, so a new
 * view brings fresh ones while the current values carry on from where they are.
 */
#include "world/camera/smooth_follow.h"

#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

constexpr float kDampingGrowth = 1.01F;
constexpr float kValueDampingLimit = 600;
constexpr float kAngleDampingLimit = 200;

float Ease(float from, float to, float& damping, float dampingLimit) {
    // Growth is by 1% a call and outlasts it, since `damping` is a reference: from 1 it passes 600
    // after 643 frames. A damping of 0 stays 0.
    if (damping < dampingLimit) {
        damping *= kDampingGrowth;
    }
    return Lerp(from, to, damping * Time::DeltaTime());
}

}  // namespace

WM_COMPONENT(SmoothFollow);
WM_COMPONENT(FollowSceneNodePosition);

void CameraView::DescribeView(Fields& fields) {
    fields.Add("distance", distance);
    fields.Add("height", height);
    fields.Add("targetHeight", targetHeight);
    fields.Add("targetEulerAnglesY", targetEulerAnglesY);
    fields.Add("distanceDamping", distanceDamping);
    fields.Add("rotationDamping", rotationDamping);
    fields.Add("heightDamping", heightDamping);
    fields.Add("targetHeightDamping", targetHeightDamping);
}

void SmoothFollow::Describe(Fields& fields) {
    DescribeView(fields);
    fields.Add("target", target);
}

void SmoothFollow::SetTarget(Handle<Node> value) {
    if (target) {
        lastTargetPos = target->Position() - kForward * currentDistance;
    }
    target = std::move(value);
}

void SmoothFollow::Start() {
    currentDistance = distance;
    currentTargetHeight = targetHeight;
}

void SmoothFollow::LateUpdate() {
    if (!target) {
        return;
    }
    currentDistance = Ease(currentDistance, distance, distanceDamping, kValueDampingLimit);
    currentTargetHeight = Ease(currentTargetHeight, targetHeight, targetHeightDamping, kValueDampingLimit);
    const float oldYaw = node->EulerAngles().y;
    // Going by the difference takes the short way round: from 350 towards 10 the goal is 370, not
    // 340 degrees back.
    const float wantedYaw = oldYaw + DeltaAngle(oldYaw, targetEulerAnglesY);
    const float yaw = Ease(oldYaw, wantedYaw, rotationDamping, kAngleDampingLimit);

    const Vec3 followed = target->Position();
    Vec3 position = followed - AngleAxis(yaw, kUp) * kForward * currentDistance;
    // Replaces the target's own height, and starts from the node's present one. This damping is
    // used as it is, without growth.
    position.y = Lerp(node->Position().y, followed.y + height, heightDamping * Time::DeltaTime());
    node->SetPosition(position);
    node->LookAt(followed + kUp * currentTargetHeight);
}

void FollowSceneNodePosition::Describe(Fields& fields) {
    fields.Add("followGO", followGO);
}

void FollowSceneNodePosition::Update() {
    if (followGO) {
        node->SetPosition(followGO->Position());
    }
}

}  // namespace wm
