#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace wm {

class Joystick;
class Node;

/// Turns the pushes of the on-screen stick into steps of the own player.
class GameJoystick : public Tracked {
public:
    static constexpr char kNodeName[] = "WalkJoystick";
    static constexpr float kRestingAlpha = 0.2F;

    /// A push as the main camera sees it, laid flat: the camera's tilt shortens one up the screen.
    static Vec3 DirectionOnGround(Vec2 push);

    /// The stick's image and its thumb, in white with that alpha.
    static void SetAlpha(Joystick& joystick, float alpha);

    /// Makes the stick, faint, in place of an earlier one. It belongs to the scene, and goes with it.
    void Init();
    void SetActive(bool active);

private:
    void OnMoveStartHandler();
    void OnMoveHandler(Vec2 push);
    void OnMoveEndHandler();

    Handle<Node> root;
    Handle<Joystick> joystick;
};

}  // namespace wm
