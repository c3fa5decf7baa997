/*
 * Turns joystick pushes into steps on the navigation mesh, with none of the game's own walking
 * rules in between. The joystick component finds the scene's joystick in Start, scales each push
 * into an offset and passes it to the walk control, which moves the model and switches its run
 * animation. Letting go stops the animation and fades the joystick again. A separate component
 * hands its node's agent one destination at start.
 */
#include "world/movement/walk_rehearsal.h"

#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/gui/controls/joystick.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "world/movement/game_joystick.h"

namespace wm {

WM_COMPONENT(PlayerWalkControl);
WM_COMPONENT(GameJoystick_Mobile_test);
WM_COMPONENT(MoveTo);

void PlayerWalkControl::Describe(Fields& fields) {
    fields.Add("speed", speed);
}

void PlayerWalkControl::Awake() {
    animator = node->GetInChildren<Animator>();
    // Move does nothing until this is filled, while Update uses it unchecked, so it has to exist
    // before the first frame.
    actorNavMesh.emplace(node);
    if (!Camera::Main()) {
        Log::Warning("{0} is walked by the main camera's directions, but there is none", node->Name());
    }
}

void PlayerWalkControl::Move(Vec3 offset) {
    if (actorNavMesh) {
        actorNavMesh->Move(offset);
        // The animator is told only on the first move after a stop, not on each push.
        if (!isWalk) {
            SetWalking(true);
        }
    }
}

void PlayerWalkControl::Stop() {
    if (isWalk) {
        SetWalking(false);
    }
}

void PlayerWalkControl::SetWalking(bool walking) {
    isWalk = walking;
    if (animator) {
        animator->SetBool("IsRun", walking);
    }
}

void GameJoystick_Mobile_test::Describe(Fields& fields) {
    fields.Add("playerWalkCtrl", playerWalkCtrl);
}

void GameJoystick_Mobile_test::Start() {
    joystick = Node::FindInScenes(GameJoystick::kNodeName)->Get<Joystick>();
    joystick->onMoveStart.Add(this, [this] { SetAlpha(1); });
    joystick->onMove.Add(this, &GameJoystick_Mobile_test::OnMoveHandler);
    joystick->onMoveEnd.Add(this, &GameJoystick_Mobile_test::OnMoveEndHandler);
    SetAlpha(GameJoystick::kRestingAlpha);
}

void GameJoystick_Mobile_test::SetAlpha(float alpha) {
    if (joystick) {
        GameJoystick::SetAlpha(*joystick, alpha);
    }
}

void GameJoystick_Mobile_test::OnMoveHandler(Vec2 push) {
    if (playerWalkCtrl) {
        // Speed counts units per second: at speed 5, a frame of 0.02 seconds gives a stride of
        // 0.1.
        const float stride = Time::DeltaTime() * static_cast<float>(playerWalkCtrl->speed);
        playerWalkCtrl->Move(GameJoystick::DirectionOnGround(push) * stride);
    }
}

void GameJoystick_Mobile_test::OnMoveEndHandler() {
    SetAlpha(GameJoystick::kRestingAlpha);
    if (playerWalkCtrl) {
        playerWalkCtrl->Stop();
    }
}

void MoveTo::Describe(Fields& fields) {
    fields.Add("goal", goal);
}

void MoveTo::Start() {
    node->Get<NavMeshAgent>()->SetDestination(goal->Position());
}

}  // namespace wm
