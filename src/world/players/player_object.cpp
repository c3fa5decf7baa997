#include "world/players/player_object.h"

#include "core/msg_event_type.h"
#include "engine/base/pending.h"
#include "engine/gui/map/map_settings.h"
#include "engine/scene/node.h"
#include "protocol/system/player.pb.h"
#include "world/objects/head_widgets.h"
#include "world/players/player_animator_event.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr int kOwnMapMarker = 1;

}  // namespace

PlayerObject::PlayerObject(const MSG::PlayerSelfInfoSync& info)
    : PlayerBaseObject(info.id, info.dbid, static_cast<ePlayerRoleType>(info.roleType), info.avatarInfo) {
    nameWidget->SetName(PlayerMgr::Instance().GetRoleName());
    titleWidget->SetTitle(PlayerMgr::Instance().GetRoleWearTitleType());
    sceneNode->Add<MapItem>()->kind = kOwnMapMarker;
    sceneNode->SetTag("Player");
    sceneNode->GetOrAdd<PlayerAnimatorEvent>()->AddWalkStepNumberAction.Add(
        this, [](std::uint32_t steps) { MsgEventType::PLAYER_WALK_ADDSTEP(steps); });
    CreateFollowPet();
}

void PlayerObject::CreateFollowPetImpl() {
    // The pet of `PetMgr::GetFollowPetInstId`, where `RetireFollowPet` says.
    Pending("FollowPetObject.Init");
}

void PlayerObject::CreateFollowPetByCfgId(std::uint32_t petCfgId) {
    RetireFollowPet();
    if (petCfgId != 0) {
        // From the species alone, where the last pet stood.
        Pending("FollowPetObject.Init");
    }
}

}  // namespace wm
