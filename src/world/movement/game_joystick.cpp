/*
 * Puts the on-screen joystick into the scene and turns its pushes into steps for the own player.
 * Init hooks the three stick events: the start clears AutoWalkMgr, so the two do not steer at
 * once, a push hands WalkMgr a position slightly ahead of the player, and the end stops the walk.
 * WalkMgr may still veto the step.
 */
#include "world/movement/game_joystick.h"

#include "assets/local_asset_mgr.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/gui/controls/joystick.h"
#include "engine/gui/sprite.h"
#include "engine/render/camera.h"
#include "engine/scene/prefab.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

Vec3 GameJoystick::DirectionOnGround(Vec2 push) {
    const Handle<Camera> camera = Camera::Main();
    const Quat view = camera ? camera->GetNode()->Rotation() : Quat();
    // Normalizing drops the strength of the push: (0.2, 0) and (1, 0) give the same direction.
    const Vec3 direction = view * Normalized(Vec3(push.x, 0, push.y));
    return {direction.x, 0, direction.z};
}

void GameJoystick::SetAlpha(Joystick& joystick, float alpha) {
    // Alpha multiplies down the tree, so the thumb takes the stick's.
    joystick.GetNode()->Get<Sprite>()->SetColor({1, 1, 1, alpha});
    if (const Handle<Sprite> thumb = joystick.GetNode()->Get<Sprite>("Thumb")) {
        thumb->SetColor({1, 1, 1, 1});
    }
}

void GameJoystick::Init() {
    // The handle may be empty because the scene has already taken the stick with it.
    if (root) {
        root->DestroyNow();
    }
    const Ref<Prefab> canvas = LocalAssetMgr::Instance().LoadResource("Input", "JoystickCanvas", true, {});
    if (!canvas) {
        Log::Error("No joystick: Input/JoystickCanvas is missing");
        return;
    }
    root = canvas->Instantiate();
    root->SetActive(true);
    joystick = root->Get<Joystick>(kNodeName);
    joystick->onMoveStart.Add(this, &GameJoystick::OnMoveStartHandler);
    joystick->onMove.Add(this, &GameJoystick::OnMoveHandler);
    joystick->onMoveEnd.Add(this, &GameJoystick::OnMoveEndHandler);
    SetAlpha(*joystick, kRestingAlpha);
}

void GameJoystick::SetActive(bool active) {
    // There is no stick before Init, or after an Init that found no prefab.
    if (joystick) {
        joystick->GetNode()->SetActive(active);
    }
}

void GameJoystick::OnMoveStartHandler() {
    AutoWalkMgr::Instance().Clear(true);
}

void GameJoystick::OnMoveHandler(Vec2 push) {
    const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject();
    if (player && StageMgr::Instance().IsMainSceneAndNoInSwitching()) {
        // At speed 4 and a frame of 0.05 seconds, a direction of length 1 gives a step of 0.2.
        const Vec3 step = DirectionOnGround(push) * Time::DeltaTime() * player->GetSpeed();
        WalkMgr::Instance().SetPosition(player->GetPosition() + step);
    }
}

void GameJoystick::OnMoveEndHandler() {
    if (const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject()) {
        player->StopWalk();
    }
}

}  // namespace wm
