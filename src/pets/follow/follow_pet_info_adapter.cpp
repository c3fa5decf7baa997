/*
 * Describes a following pet from one of three sources: an own pet, a world record or a bare
 * species id. Each one that yields a pet passes through WithSpeciesRow, so petConfig is looked up
 * from the petCfgId just filled in.
 */
#include "pets/follow/follow_pet_info_adapter.h"

#include "pets/pet_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/proxy_player.pb.h"

namespace wm {
namespace {

constexpr std::uint64_t kSpeciesOnlyId = 123456;

FollowPetInfoAdapter WithSpeciesRow(FollowPetInfoAdapter info) {
    info.Update();
    return info;
}

}  // namespace

// A pet that is not found gives the default value, with id 0 and no row, and skips the lookup.
FollowPetInfoAdapter FollowPetInfoAdapter::OfOwnPet(std::uint64_t petId) {
    const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetPetInfoByPetId(petId);
    return pet ? WithSpeciesRow({petId, GetFollowPetCfgId(*pet), pet->isShiny, pet->sex})
               : FollowPetInfoAdapter();
}

FollowPetInfoAdapter FollowPetInfoAdapter::OfRecord(const MSG::MsgPPObjectFollowPetInfo& record) {
    return WithSpeciesRow({record.petId, record.petCfgId, record.isShiny, record.petSex});
}

FollowPetInfoAdapter FollowPetInfoAdapter::OfSpecies(std::uint32_t petCfgId) {
    return WithSpeciesRow(
        {kSpeciesOnlyId, petCfgId, false, static_cast<std::uint32_t>(ePetSexType::ePST_Male)});
}

std::uint32_t FollowPetInfoAdapter::GetFollowPetCfgId(const MSG::MsgPetInfo& pet) {
    return pet.petCfgId;
}

// Has to follow each change of petCfgId, as in FollowPetObject::SetPetCfgId; petConfig would
// otherwise still point to the former species.
void FollowPetInfoAdapter::Update() {
    petConfig = PetConfigMgr::Instance().GetConfig(static_cast<int>(petCfgId));
}

}  // namespace wm
