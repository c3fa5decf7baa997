/*
 * Runs the role creation scene from the moment the game enters its select role stage until the
 * next stage switch. Each successful switch first clears the old state; entering the stage then
 * places two dressed models, hooks up touch and drag input and starts at the sex choice. Panels
 * call in to choose, step forward, go back or change clothes, and the results go out through
 * events. The chosen roleType ties this together: it picks the avatar to dress, the model to show
 * and the camera move.
 */
#include "login/role/select_role_mgr.h"

#include "assets/local_asset_mgr.h"
#include "core/local_save.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/prefab.h"
#include "login/role/select_role_tool.h"
#include "net/net_mgr.h"
#include "protocol/system/player.pb.h"
#include "world/input_mgr.h"
#include "world/model/actor_avatar.h"
#include "world/model/avatar_tool.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using enum ePlayerRoleType;
using enum eSelectRoleStage;

constexpr Vec3 kTouchCenter{0, 1, 0};
constexpr float kTouchRadius = 0.8F;
constexpr float kTouchHeight = 2.5F;
// A horizontal drag delta of 0.09 turns the node by 90 degrees.
constexpr float kDegreesPerDragUnit = 1000;

// Runs on the sync message alone, without reading its content, and leads to SetUpScene once the
// stage switch succeeds.
void OnRoleWanted() {
    StageMgr::Instance().SwitchStage(eGameStage::eGS_SelectRole);
    LocalSaveTool::DeleteRestarGameCache();
}

}  // namespace

WM_GAME_MODULE(SelectRoleMgr);

void SelectRoleMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_PLAYER_SETROLENAME_SYNC, this, [] { OnRoleWanted(); });
    net.RegMsgAction(MSG_PLAYER_SETROLENAME_RES, this,
                     [this](Ref<MSG::MsgSetRoleNameRes> reply) { OnSetRoleNameAction(reply); });
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &SelectRoleMgr::OnSwitchGameStageSuccess);
}

void SelectRoleMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
}

void SelectRoleMgr::OnSwitchGameStageSuccess(eGameStage stage, eGameStage) {
    // Clearing before the set-up keeps a repeated entry into the stage from hooking the input
    // handlers twice.
    Clear();
    if (stage == eGameStage::eGS_SelectRole) {
        SetUpScene();
    }
}

void SelectRoleMgr::SetUpScene() {
    const Handle<Node> stand = Node::FindInScenes("SelectRolePlayerPos");
    AddModel(ePST_RoleMale, stand->Find("MalePos"), "MaleGO");
    AddModel(ePST_RoleFemale, stand->Find("FemalePos"), "FeMaleGO");
    // The control finds the models by path, "MalePos/MaleGO" and "FemalePos/FeMaleGO", so both
    // must be placed and named before this call.
    sceneCtrl.Init();

    InputMgr& input = InputMgr::Instance();
    input.OnTouchSceneObjectAction.Add(this, &SelectRoleMgr::OnTouchSceneObject);
    input.OnDraggingAction.Add(this, &SelectRoleMgr::OnDragging);
    input.OnDragEndAction.Add(this, [this](Vec3) { rotateSceneNode = nullptr; });
    SwitchStage(eSRS_Sex);
}

void SelectRoleMgr::AddModel(ePlayerRoleType role, Handle<Node> anchor, std::string name) {
    const Handle<Node> model = LocalAssetMgr::Instance().LoadRole(role)->Instantiate(anchor);
    model->SetName(std::move(name));
    const auto avatar = MakeRef<ActorAvatar>(model, role);
    avatar->Refresh(SelectRoleTool::GetDefaultAvatarInfo(role));
    actorAvatarDict.Set(role, avatar);

    const Handle<CapsuleCollider> collider = model->GetOrAdd<CapsuleCollider>();
    collider->center = kTouchCenter;
    collider->radius = kTouchRadius;
    collider->height = kTouchHeight;
}

void SelectRoleMgr::Clear() {
    rotateSceneNode = nullptr;
    sceneCtrl.Release();
    eStage = eSRS_None;
    roleType = ePST_None;
    actorAvatarDict.clear();

    InputMgr& input = InputMgr::Instance();
    input.OnTouchSceneObjectAction.RemoveAll(this);
    input.OnDraggingAction.RemoveAll(this);
    input.OnDragEndAction.RemoveAll(this);
}

void SelectRoleMgr::SelectRoleType(bool isMale) {
    // Set before the event goes out, because listeners read the choice back through GetRoleType.
    roleType = isMale ? ePST_RoleMale : ePST_RoleFemale;
    for (const ePlayerRoleType role : actorAvatarDict.Keys()) {
        sceneCtrl.GetRoleAnimator(role)->SetBool("IsShow", role == roleType);
    }
    OnSelectRoleAction(roleType);
}

void SelectRoleMgr::SwitchStage(eSelectRoleStage stage) {
    if (stage == eSRS_Name) {
        sceneCtrl.CameraTrigger(roleType, "Done");
    } else if (stage == eSRS_Avatar) {
        for (const auto& [role, avatar] : actorAvatarDict) {
            avatar->GetSceneNode()->SetActive(role == roleType);
        }
        // eStage still holds the stage being left. Coming from eSRS_Sex plays "To"; coming from
        // eSRS_Name does not, as Back has already played "Cancel".
        if (eStage != eSRS_Name) {
            sceneCtrl.CameraTrigger(roleType, "To");
        }
    }
    eStage = stage;
    OnSwitchRoleStageAction(stage);
}

void SelectRoleMgr::Back() {
    if (eStage == eSRS_Avatar) {
        sceneCtrl.CameraTrigger(roleType, "Back");
        // SwitchStage hid the model that was not chosen, and the sex choice needs both on view.
        // The choice itself is kept.
        for (const Ref<ActorAvatar>& avatar : actorAvatarDict.Values()) {
            avatar->GetSceneNode()->SetActive(true);
        }
        SwitchStage(eSRS_Sex);
    } else if (eStage == eSRS_Name) {
        sceneCtrl.CameraTrigger(roleType, "Cancel");
        SwitchStage(eSRS_Avatar);
    }
}

void SelectRoleMgr::SetStylishParam(eStylishType type, std::uint32_t param) {
    const Ref<ActorAvatar> avatar = GetActorAvatar();
    // A piece that is already worn ends here, so the model is not refreshed and no event goes out.
    if (avatar && avatar->GetStylishParam(type) != param) {
        AvatarTool::SetAvatarInfo(*avatar->GetAvatarInfo(), roleType, type, param);
        Dress(avatar->GetAvatarInfo());
    }
}

void SelectRoleMgr::ResetAvatar() {
    if (GetActorAvatar()) {
        Dress(SelectRoleTool::GetDefaultAvatarInfo(roleType));
    }
}

void SelectRoleMgr::Dress(Ref<MSG::MsgPlayerAvatarInfo> outfit) {
    GetActorAvatar()->Refresh(std::move(outfit));
    OnChangeStylishAction();
}

// Whatever was touched turns with the drag; a model is also chosen.
void SelectRoleMgr::OnTouchSceneObject(Vec3, Handle<Node> node) {
    for (const auto& [role, avatar] : actorAvatarDict) {
        if (avatar->GetSceneNode() == node) {
            // The event raised in here runs while actorAvatarDict is being walked, so its
            // listeners must not add or remove models.
            SelectRoleType(role == ePST_RoleMale);
        }
    }
    rotateSceneNode = node;
}

void SelectRoleMgr::OnDragging(Vec3, float deltaX, float) {
    if (rotateSceneNode) {
        const Quat turn = FromEuler(Vec3(0, kDegreesPerDragUnit * deltaX, 0));
        // The turn stands on the left, so it is applied after the node's present rotation, about
        // the fixed Y axis.
        rotateSceneNode->SetRotation(turn * rotateSceneNode->Rotation());
    }
}

}  // namespace wm
