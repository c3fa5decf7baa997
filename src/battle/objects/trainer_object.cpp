/*
 * Puts the player's figure on the field with its role model and current outfit, and drives its
 * animator. Init loads the model first, because the avatar, the animator and the prop node are all
 * taken from it.
 */
#include "battle/objects/trainer_object.h"

#include "assets/local_asset_mgr.h"
#include "core/co_delegator.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "social/fashion/stylish_wear_mgr.h"
#include "world/decoration/animator_tool.h"
#include "world/model/actor_avatar.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr Vec3 kPlace{-1.5F, 0, -3.5F};
constexpr Vec3 kAngles{0, 23.5F, 0};

}  // namespace

void TrainerObject::Init() {
    const PlayerMgr& player = PlayerMgr::Instance();
    sceneNode = LocalAssetMgr::Instance().LoadRole(player.GetRoleType())->Instantiate();
    actorAvatar = MakeRef<ActorAvatar>(sceneNode, player.GetRoleType());
    // With no outfit record the model keeps the look it was loaded with.
    if (const Ref<MSG::MsgPlayerAvatarInfo> outfit = StylishWearMgr::Instance().GetAvatarInfo()) {
        actorAvatar->Refresh(outfit);
    }
    sceneNode->SetLocalPosition(kPlace);
    sceneNode->SetLocalEulerAngles(kAngles);
    animator = sceneNode->GetInChildren<Animator>();
    SetBool("IsProp", true);
    propGO = sceneNode->FindByName("Bip001 Prop1");
}

void TrainerObject::Release() {
    actorAvatar = nullptr;
    IFightObject::Release();
}

void TrainerObject::SetBool(const std::string& triggerName, bool value, const std::string& animationName,
                            const Action<>& finished) {
    animator->SetBool(triggerName, value);
    // The clip's length is the delay, so without a clip name `finished` is not called at all.
    // Passing `this` as the owner ties the callback to the figure.
    if (!animationName.empty()) {
        CoDelegator::DelaySecondsAction(AnimatorTool::GetAnimationTime(animator, animationName),
                                        {this, finished});
    }
}

}  // namespace wm
