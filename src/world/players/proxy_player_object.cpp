/*
 * Builds another player's object from the server's record and keeps that record, because the pet
 * is read from it later. CreateFollowPet decides whether a pet may show at all, and
 * CreateFollowPetImpl decides which one, or closes it.
 */
#include "world/players/proxy_player_object.h"

#include "assets/local_asset_mgr.h"
#include "core/local_save.h"
#include "engine/gui/map/map_settings.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "pets/follow/follow_pet_info_adapter.h"
#include "protocol/world/proxy_player.pb.h"
#include "social/settings/setting_mgr.h"
#include "world/objects/head_widgets.h"
#include "world/players/proxy_player_mgr.h"

namespace wm {
namespace {

constexpr int kOtherMapMarker = 2;
constexpr int kDefaultFollowPetLimit = 5;

void AddTouchTarget(Node& model) {
    const Handle<CapsuleCollider> capsule = model.Add<CapsuleCollider>();
    capsule->center = kUp;
    capsule->radius = 0.8F;
    capsule->height = 2.5F;
}

}  // namespace

ProxyPlayerObject::ProxyPlayerObject(const Ref<MSG::ProxyPlayerObject>& info)
    : PlayerBaseObject(info->id, info->dbid, static_cast<ePlayerRoleType>(info->roletype), info->avatarInfo),
      proxyPlayerInfo(info) {
    sceneNode->Add<MapItem>()->kind = kOtherMapMarker;
    AddTouchTarget(*sceneNode);
    nameWidget->SetName(info->name);
    titleWidget->SetTitle(ePlayerTitleType::ePTT_None);
    // Comes last, as it needs the record to be in place. In a constructor the call resolves to
    // this class's version, so an override in a further subclass would not be reached.
    CreateFollowPet();
}

void ProxyPlayerObject::SetFollowPetInfo(Ref<MSG::MsgPPObjectFollowPetInfo> petInfo) {
    // Changes the shared record itself, so whoever else holds it sees the new pet too.
    proxyPlayerInfo->followPetInfo = std::move(petInfo);
}

void ProxyPlayerObject::CreateFollowPet() {
    const int limit = LocalSave::GetInt(LocalSaveDef::FOLLOW_PET_CNT, kDefaultFollowPetLimit);
    // With a limit of 5, a count of 4 lets one more pet in and a count of 5 does not.
    if (ProxyPlayerMgr::Instance().GetFollowPetCount() < limit &&
        SettingMgr::Instance().IsOtherShowPlayerPet()) {
        PlayerBaseObject::CreateFollowPet();
    }
}

void ProxyPlayerObject::CreateFollowPetImpl() {
    const Ref<MSG::MsgPPObjectFollowPetInfo> pet = proxyPlayerInfo->followPetInfo;
    // A record without a pet, or a pet whose assets are not there, closes the pet shown so far
    // rather than leaving it on.
    if (pet && LocalAssetMgr::Instance().IsHavePetCfgIdAB(pet->petCfgId)) {
        ReplaceFollowPet(FollowPetInfoAdapter::OfRecord(*pet));
    } else {
        CloseFollowPet();
    }
}

}  // namespace wm
