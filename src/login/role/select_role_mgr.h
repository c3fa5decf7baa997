/*
 * Holds the state of a role in the making and offers the events by which the panels and the window
 * follow it. Callers move through the stages with SwitchStage and Back, and ask GetRoleType or
 * GetActorAvatar for the current choice. The scene's state lasts from one entry into the select
 * role stage to the next successful stage switch.
 */
#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "login/role/select_role_scene_ctrl.h"
#include "world/game_stage.h"
#include "world/model/stylish_type.h"

namespace MSG {
struct MsgPlayerAvatarInfo;
struct MsgSetRoleNameRes;
}  // namespace MSG

namespace wm {

class ActorAvatar;

// eSRS_None is the value between scenes, set by Clear.
enum class eSelectRoleStage : int { eSRS_None, eSRS_Sex, eSRS_Avatar, eSRS_Name };

/// The making of a role: its sex, then its clothes, then its name.
class SelectRoleMgr : public Singleton<SelectRoleMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    ePlayerRoleType GetRoleType() const { return roleType; }

    /// Empty until a sex is chosen.
    Ref<ActorAvatar> GetActorAvatar() const { return actorAvatarDict.Get(roleType); }

    void SelectRoleType(bool isMale);
    void SwitchStage(eSelectRoleStage stage);
    void Back();

    void SetStylishParam(eStylishType type, std::uint32_t param);
    void ResetAvatar();

    Event<eSelectRoleStage> OnSwitchRoleStageAction;
    Event<ePlayerRoleType> OnSelectRoleAction;
    Event<> OnChangeStylishAction;
    Event<Ref<MSG::MsgSetRoleNameRes>> OnSetRoleNameAction;

private:
    void OnSwitchGameStageSuccess(eGameStage stage, eGameStage previous);
    void SetUpScene();
    void AddModel(ePlayerRoleType role, Handle<Node> anchor, std::string name);
    void Clear();
    void Dress(Ref<MSG::MsgPlayerAvatarInfo> outfit);
    void OnTouchSceneObject(Vec3 point, Handle<Node> node);
    void OnDragging(Vec3 position, float deltaX, float deltaY);

    eSelectRoleStage eStage = eSelectRoleStage::eSRS_Sex;
    ePlayerRoleType roleType = ePlayerRoleType::ePST_None;
    // Filled by SetUpScene with one avatar per sex and emptied by Clear, so outside the scene
    // GetActorAvatar has no entry to find.
    OrderedMap<ePlayerRoleType, Ref<ActorAvatar>> actorAvatarDict;
    SelectRoleSceneCtrl sceneCtrl;

    /// What the current drag turns.
    Handle<Node> rotateSceneNode;
};

}  // namespace wm
