#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "world/movement/actor_nav_mesh.h"

// For trying out a scene without the game: no server, no vetoes and no conveyances.

namespace wm {

class Animator;
class Joystick;

/// Walks a bare model on the navigation mesh.
class PlayerWalkControl : public Component {
public:
    void Move(Vec3 offset);
    void Stop();

    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override { actorNavMesh->Run(); }

    int speed = 5;

private:
    void SetWalking(bool walking);

    Handle<Animator> animator;
    std::optional<ActorNavMesh> actorNavMesh;
    bool isWalk = false;
};

/// Drives a `PlayerWalkControl` with the scene's joystick, which is faint while it is not held.
class GameJoystick_Mobile_test : public Component {
public:
    void SetAlpha(float alpha);

    void Describe(Fields& fields) override;
    void Start() override;

    Handle<PlayerWalkControl> playerWalkCtrl;

private:
    void OnMoveHandler(Vec2 push);
    void OnMoveEndHandler();

    Handle<Joystick> joystick;
};

/// Sends its node's navigation agent to another node.
class MoveTo : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    Handle<Node> goal;
};

}  // namespace wm
