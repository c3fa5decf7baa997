/*
 * Sets up the own player on top of the shared player model: name, title, map marker, tag, step
 * reporting and the chosen pet. Steps from the animator go out as a game-wide event. The pet comes
 * from the player's own pets or, on request, from any species.
 */
#include "world/players/player_object.h"

#include "core/msg_event_type.h"
#include "engine/gui/map/map_settings.h"
#include "engine/scene/node.h"
#include "pets/follow/follow_pet_info_adapter.h"
#include "pets/pet_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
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
    // Called here and not in the base constructor, where a virtual call would not reach this
    // class's override.
    CreateFollowPet();
}

void PlayerObject::CreateFollowPetImpl() {
    const PetMgr& pets = PetMgr::Instance();
    const Ref<MSG::MsgPetInfo> pet = pets.GetPetInfoByPetId(pets.GetFollowPetInstId());
    // Nothing changes if no pet is chosen, its species has no row, or that species already
    // follows. The followPet test matters because the remembered id outlives a closed pet: after
    // closing, the same species must be created again.
    if (!pet || !PetConfigMgr::Instance().GetConfig(pet->petCfgId) ||
        (followPet && lastFollowPetCfgId == pet->petCfgId)) {
        return;
    }
    ReplaceFollowPet(FollowPetInfoAdapter::OfOwnPet(pet->petObjId));
    lastFollowPetCfgId = pet->petCfgId;
}

void PlayerObject::CreateFollowPetByCfgId(std::uint32_t petCfgId) {
    if (petCfgId != 0) {
        ReplaceFollowPet(FollowPetInfoAdapter::OfSpecies(petCfgId));
    } else {
        CloseFollowPet();
    }
}

}  // namespace wm
