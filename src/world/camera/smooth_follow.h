#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

/// Where a follow camera stands, and how quickly it gets there.
struct CameraView {
    void DescribeView(Fields& fields);

    float distance = 3.5F;
    float height = 5.5F;

    /// Of the point that is looked at, above the target.
    float targetHeight = 0;

    /// The compass direction of the view.
    float targetEulerAnglesY = 0;

    float distanceDamping = 1;
    float rotationDamping = 0;
    float heightDamping = 0;
    float targetHeightDamping = 1;
};

/// Keeps its camera behind a target. All dampings but the height's grow with every frame, so a new view is
/// approached gently at first, and soon held rigidly.
class SmoothFollow : public Component, public CameraView {
public:
    void SetTarget(Handle<Node> value);
    const Handle<Node>& GetTarget() const { return target; }
    void SetView(const CameraView& view) { static_cast<CameraView&>(*this) = view; }

    void Describe(Fields& fields) override;
    void Start() override;
    void LateUpdate() override;

private:
    Handle<Node> target;
    float currentDistance = 0;
    float currentTargetHeight = 0;

    /// Behind the previous target, where the camera stood when the target changed.
    Vec3 lastTargetPos;
};

/// Copies another node's position every frame.
class FollowSceneNodePosition : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    Handle<Node> followGO;
};

}  // namespace wm
