/*
 * Keeps the own player's identity and progress from server messages and raises an event after each
 * change. Self-info also starts a coroutine that waits for the main stage, then replaces the
 * player object, places it and points the camera at it. Later stage switches stop the player and,
 * on the main stage, aim the camera again. A disconnect resets the stored role and lets go of the
 * object.
 */
#include "world/players/player_mgr.h"

#include "app/game_process_mgr.h"
#include "core/co_delegator.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "pets/follow/follow_logic.h"
#include "pets/follow/follow_pet_object.h"
#include "pets/tables/character_config.h"
#include "protocol/system/player.pb.h"
#include "world/bikes/bike_mgr.h"
#include "world/camera/smooth_follow.h"
#include "world/objects/ground.h"
#include "world/objects/scene_object_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

WM_GAME_MODULE(PlayerMgr);

void PlayerMgr::Init() {
    LoginMgr::Instance().OnDisConnecAction.Add(this, &PlayerMgr::onDisConnecAction);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_PLAYER_SELFINFO_SYNC, this, &PlayerMgr::OnSelfInfoSync);
    net.RegMsgAction(MSG_PLAYER_BASE_INFO_SYNC, this, &PlayerMgr::OnBaseInfoSync);
    net.RegMsgAction(MSG_PLAYER_CHANGE_LV_SYNC, this, &PlayerMgr::OnChangeLvSync);
    net.RegMsgAction(MSG_PLAYER_CHANGE_HEADIMAGE_RES, this, &PlayerMgr::OnChangeHeadImageRes);
    net.RegMsgAction(MSG_PLAYER_CHANGE_NAME_RES, this, &PlayerMgr::OnChangeNameRes);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &PlayerMgr::onSwitchGameStageSuccessAction);
}

void PlayerMgr::Release() {
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
}

void PlayerMgr::OnSelfInfoSync(Ref<MSG::PlayerSelfInfoSync> info) {
    // A record that fails the check is dropped whole: the role, the player object and the
    // listeners stay as they were.
    if (!PlayerBaseObject::CheckDescription(info->id, info->roleType, PositionOf(*info), info->speed)) {
        return;
    }
    // Filled in before the coroutine starts, because the PlayerObject constructor reads the role
    // name back from this manager.
    role.dbid = info->dbid;
    role.roleName = info->name;
    role.headImage = info->headImage;
    role.roleType = static_cast<ePlayerRoleType>(info->roleType);
    CoDelegator::Coroutine(CreatePlayer(info), this);
    // Listeners may run before the player object exists, as its creation can still be waiting for
    // the main stage.
    OnPlayerInfoChangeAction();
}

void PlayerMgr::OnBaseInfoSync(Ref<MSG::PlayerBaseInfoSync> info) {
    role.level = static_cast<int>(info->level);
    role.exp = static_cast<std::int64_t>(info->exp);
    characterCfg = CharacterConfigMgr::Instance().GetConfig(info->level);
    OnPlayerInfoChangeAction();
}

void PlayerMgr::OnChangeLvSync(Ref<MSG::MsgPlayerChangeLvSync> change) {
    role.level = static_cast<int>(change->toLv);
    OnPlayerChangeLvAction(change);
}

void PlayerMgr::OnChangeHeadImageRes(Ref<MSG::MsgPlayerChangeHeadImageRes> reply) {
    role.headImage = reply->headImage;
    OnChangeHeadImageResAction(reply);
}

void PlayerMgr::OnChangeNameRes(Ref<MSG::MsgPlayerChangeNameRes> reply) {
    // Only error code 0 changes the stored name; listeners get the reply either way.
    if (reply->errorCode == 0) {
        role.roleName = reply->rolename;
    }
    OnChangeNameResAction(reply);
}

Task PlayerMgr::CreatePlayer(Ref<MSG::PlayerSelfInfoSync> info) {
    // Self-info can arrive while a stage is still loading, so nothing is created until the main
    // scene is up and no switch is running.
    co_await Until([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching(); });
    SceneObjectMgr& objects = SceneObjectMgr::Instance();
    if (playerObject) {
        // The old object must go first: SceneObjectMgr gives nothing for an id that its kind
        // already has, so a second self-info with the same id would otherwise yield no player.
        objects.RemoveObject(eSceneNodeType::eGOT_Player, playerObject->GetID());
        playerObject = nullptr;
    }
    playerObject = objects.CreatePlayerObject(*info);
    playerObject->SetSpeed(info->speed);
    playerObject->SetPosition(PositionOf(*info));
    // The pet was created inside the player's constructor, before the player had its position. It
    // is moved here to the player and then sent to the follow point, which is why this comes after
    // SetPosition.
    if (const Ref<FollowPetObject> pet = playerObject->GetFollowPet(); pet && pet->GetFollowLogic()) {
        pet->SetPosition(playerObject->GetPosition());
        pet->GetFollowLogic()->SetDestination(playerObject->GetFollowPoint());
    }
    playerObject->StopWalk();
    playerObject->RideBike(BikeMgr::Instance().GetCurRideBikeId());
    cameraHandle();
    GameProcessMgr::Instance().FirstEnterMainScene();
}

void PlayerMgr::cameraHandle() {
    if (const Handle<Camera> camera = Camera::Main()) {
        // GetOrAdd lets this run again after each switch without stacking a second SmoothFollow on
        // the camera.
        camera->GetNode()->GetOrAdd<SmoothFollow>()->SetTarget(playerObject->GetSceneNode());
    }
}

void PlayerMgr::onSwitchGameStageSuccessAction(eGameStage current, eGameStage) {
    // A stage can change before the first creation or after a disconnect, when there is no player
    // to stop.
    if (!playerObject) {
        return;
    }
    if (current == eGameStage::eGS_Main) {
        cameraHandle();
    }
    playerObject->StopWalk();
}

// A creation that still waits for the main stage goes on, and the next self-info replaces what it makes.
void PlayerMgr::onDisConnecAction() {
    // Only this reference is dropped; SceneObjectMgr owns the object itself.
    playerObject = nullptr;
    role = {};
}

}  // namespace wm
