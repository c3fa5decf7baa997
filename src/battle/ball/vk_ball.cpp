/*
 * Drives a ball through its physics body once it is thrown. Throw records the depth to the target,
 * switches on the collider and gravity and applies the force; FixedUpdate then adds the sideways
 * drift, and the first hit on ground or target is announced by an event. ResetBall takes the ball
 * back to the position that Start noted. The target has to be set before Throw.
 */
#include "battle/ball/vk_ball.h"

#include "engine/base/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

constexpr std::string_view kGroundTag = "FIGHT_GROUD";
constexpr std::string_view kTargetTag = "FIGHT_BALL_TARGET";
constexpr float kGlideSeconds = 0.3F;
constexpr float kCenterPull = 0.875F;

/// The ball flies straight for this fraction's worth of the way, and only then curves.
constexpr float kStraightDivisor = 9.5F;

}  // namespace

WM_COMPONENT(VKBall);

void VKBall::Start() {
    StraightenChild();
    initialPosition = node->Position();
    node->Get<Collider>()->onCollisionEnter.Add(this, &VKBall::OnCollisionEnter);
}

void VKBall::FixedUpdate() {
    // Thrown at a depth of 9.5, the ball drifts once the depth is 8.5 or less; a factor of 0.2
    // then moves it 0.2 units a second.
    if (DepthToTarget() <= throwPos - throwPos / kStraightDivisor) {
        node->SetPosition(node->Position() + node->Right() * (-curveFactor * windFactor * Time::kFixedStep));
    }
}

Handle<Node> VKBall::GetChildBall() const {
    return node->Find(node->Name());
}

void VKBall::Throw(Vec3 force) {
    isThrowed = true;
    throwPos = DepthToTarget();
    node->Get<Collider>()->SetEnabled(true);

    const Handle<Rigidbody> body = node->Get<Rigidbody>();
    body->freezeRotation = false;
    body->useGravity = true;
    // Motion left in the body would add to the throw.
    body->velocity = {};
    body->angularVelocity = {};
    body->angularDrag = 0;
    body->AddForce(TurnToScreenCenter(AngleAxis(node->EulerAngles().y, kUp) * force));
    OnStartThrowAction();
}

void VKBall::ResetBall() {
    isThrowed = false;
    // An earlier glide still running would fight the new one over the position.
    StopAllTasks();
    StartTask(GlideBack());
}

void VKBall::StraightenChild() {
    if (const Handle<Node> child = GetChildBall()) {
        child->SetLocalEulerAngles({0, 180, 0});
    }
}

void VKBall::OnCollisionEnter(Handle<Collider> other) {
    // Set by the first hit on ground or target, so a bounce announces nothing more.
    if (isInFloor) {
        return;
    }
    if (other->Tag() == kGroundTag) {
        isInFloor = true;
        OnCollideFloorAction();
    } else if (other->Tag() == kTargetTag) {
        isInFloor = true;
        OnCollideTargetAction();
    }
}

float VKBall::DepthToTarget() const {
    return target ? target->Position().z - node->Position().z : 0;
}

Vec3 VKBall::TurnToScreenCenter(Vec3 force) const {
    const Handle<Camera> camera = Camera::Main();
    const float offCenter = camera->WorldToViewportPoint(node->Position()).x - 0.5F;
    // At a viewport x of 0.75 and a field of view of 45 degrees this is atan(0.25 * 1 * 2), about
    // 26.6 degrees, of which 23.2 are used.
    const float angle = std::atan(std::abs(offCenter) * std::tan(glm::radians(camera->fieldOfView)) * 2);
    const float turn = (offCenter > 0 ? -angle : angle) * kCenterPull;
    return {force.x * std::cos(turn) - force.z * std::sin(turn), force.y,
            force.x * std::sin(turn) + force.z * std::cos(turn)};
}

Task VKBall::GlideBack() {
    const Vec3 from = node->Position();
    for (float elapsed = Time::DeltaTime(); elapsed < kGlideSeconds; elapsed += Time::DeltaTime()) {
        node->SetPosition(Lerp(from, initialPosition, elapsed / kGlideSeconds));
        co_await NextFrame();
    }
    // The last step of the loop falls short of the full time, so the exact place is set here.
    node->SetPosition(initialPosition);
    StraightenChild();
}

}  // namespace wm
