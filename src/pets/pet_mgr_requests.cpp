/*
 * Builds the player's pet requests and hands them to NetMgr. Nothing here touches the stored pets:
 * a result comes back as a reply or sync to the handlers that PetMgr registers in Init. Some
 * requests first look at the local records and quietly send nothing if the pet is not there, while
 * the others leave that to the server. Positions go out in the form that MakePosInfo gives them.
 */
#include "net/net_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/intimacy.pb.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_upgrade.pb.h"
#include "protocol/pets/reset.pb.h"
#include "protocol/pets/skill.pb.h"
#include "protocol/pets/train.pb.h"
#include "protocol/world/follow_pet.pb.h"

namespace wm {

namespace {

// Serves requests that need just a position. The message type and the request type are passed
// separately, and the compiler does not check that they belong together.
template <class Request>
void SendPosition(MsgTypes type, ePetContainerType container, std::uint32_t slot) {
    Request request;
    request.petPosInfo = PetMgr::MakePosInfo(container, slot);
    NetMgr::Instance().SendMsg(type, request);
}

}  // namespace

// The container travels as a plain number, which the sync handlers cast back to the enum. Each
// call makes a new object, so two positions in one request do not share one.
Ref<MSG::MsgPetPosInfo> PetMgr::MakePosInfo(ePetContainerType container, std::uint32_t slot) {
    const auto position = MakeRef<MSG::MsgPetPosInfo>();
    position->container = static_cast<std::uint32_t>(container);
    position->posIndex = slot;
    return position;
}

void PetMgr::Rename(ePetContainerType container, std::uint32_t slot, const std::string& newName) {
    MSG::MsgPetChangeNameReq request;
    request.petPosInfo = MakePosInfo(container, slot);
    request.changeName = newName;
    NetMgr::Instance().SendMsg(MSG_PET_CHANGENAME_REQ, request);
}

// An empty slot sends nothing, and the caller is not told.
void PetMgr::ReleasePet(ePetContainerType container, std::uint32_t slot) {
    if (GetPetInfo(container, slot)) {
        SendPosition<MSG::MsgPetReleaseReq>(MSG_PET_RELEASE_REQ, container, slot);
    }
}

// The positions are sent as given, without the check for a pet that ReleasePet makes.
void PetMgr::BatchReleasePet(const List<Ref<MSG::MsgPetPosInfo>>& positions) {
    if (positions.empty()) {
        return;
    }
    MSG::MsgPetBatchReleaseReq request;
    request.petPosInfo = positions;
    NetMgr::Instance().SendMsg(MSG_PET_BATCHRELEASE_REQ, request);
}

// The request has no field for the wanted state, so sending it twice asks for two changes and not
// for one lock.
void PetMgr::LockPet(ePetContainerType container, std::uint32_t slot) {
    if (GetPetInfo(container, slot)) {
        SendPosition<MSG::MsgPetLockReq>(MSG_PET_LOCK_REQ, container, slot);
    }
}

// Both slots must hold a pet, so this cannot move one into an empty slot; MovePetToBag and
// MovePetToTeam are for that.
void PetMgr::SwitchPet(ePetContainerType container1, std::uint32_t slot1, ePetContainerType container2,
                       std::uint32_t slot2) {
    if (!GetPetInfo(container1, slot1) || !GetPetInfo(container2, slot2)) {
        return;
    }
    MSG::MsgPetSwitchReq request;
    request.srcPetPosInfo = MakePosInfo(container1, slot1);
    request.targetPetPosInfo = MakePosInfo(container2, slot2);
    NetMgr::Instance().SendMsg(MSG_PET_SWITCH_REQ, request);
}

// Just the source slot is sent, so the caller has no say in where the pet lands.
void PetMgr::MovePetToBag(std::uint32_t teamSlot) {
    MSG::MsgPetMoveBagReq request;
    request.teamPetPosIndex = teamSlot;
    NetMgr::Instance().SendMsg(MSG_PET_MOVE_BAG_REQ, request);
}

void PetMgr::MovePetToTeam(std::uint32_t bagSlot) {
    MSG::MsgPetMoveTeamReq request;
    request.bagPetPosIndex = bagSlot;
    NetMgr::Instance().SendMsg(MSG_PET_MOVE_TEAM_REQ, request);
}

// The answer reaches listeners through OnResetInfoAction, and that of ResetPet through
// OnResetResAction.
void PetMgr::RequireResetInfo(ePetContainerType container, std::uint32_t slot) {
    SendPosition<MSG::MsgPetResetInfoReq>(MSG_PET_RESETINFO_REQ, container, slot);
}

void PetMgr::ResetPet(ePetContainerType container, std::uint32_t slot) {
    SendPosition<MSG::MsgPetResetReq>(MSG_PET_RESET_REQ, container, slot);
}

void PetMgr::PetBagUnlcokReq() {
    NetMgr::Instance().SendMsg(MSG_PET_BAG_UNLOCK_REQ, MSG::MsgPetBagUnlockReq());
}

// The order of skills on the local record stays as it was until a sync brings the new one; the
// reply's own handler is empty.
void PetMgr::SwitchPetSkillPos(ePetContainerType container, std::uint32_t slot, std::uint32_t srcIndex,
                               std::uint32_t targetIndex) {
    MSG::MsgPetSwitchSkillPosReq request;
    request.petPosInfo = MakePosInfo(container, slot);
    request.srcIndex = srcIndex;
    request.targetIndex = targetIndex;
    NetMgr::Instance().SendMsg(MSG_PET_SWITCHSKILLPOS_REQ, request);
}

// Names the pet by id and not by slot. The reply raises OnPetUpgrateStarAction without arguments,
// so a listener that needs the pet has to remember it.
void PetMgr::UpStarLv(std::uint64_t petObjId) {
    MSG::MsgPetTeamUpgrateStarReq request;
    request.petId = petObjId;
    NetMgr::Instance().SendMsg(MSG_PET_TEAM_UPGRATE_STAR_REQ, request);
}

void PetMgr::IntimacyConvert(const PetContainerPos& from, const PetContainerPos& to) {
    MSG::MsgPetIntimacyConvertReq request;
    request.srcPosInfo = MakePosInfo(from.ePCT, from.index);
    request.targetPosInfo = MakePosInfo(to.ePCT, to.index);
    NetMgr::Instance().SendMsg(MSG_PET_INTIMACYCONVERT_REQ, request);
}

// Unlike BatchReleasePet, this sends an empty list too.
void PetMgr::PetExchangeItem(const List<Ref<MSG::MsgPetPosInfo>>& positions) {
    MSG::MsgPetTrainPetExchangeItemReq request;
    request.petPosInfo = positions;
    NetMgr::Instance().SendMsg(MSG_PETTRAIN_PETEXCHANGEITEM_REQ, request);
}

// Turns ids into positions from the collection as it stands now, team before bag, and leaves the
// sending to the other overload. The order of the ids is kept.
void PetMgr::PetExchangeItem(const List<std::uint64_t>& petObjIds) {
    List<Ref<MSG::MsgPetPosInfo>> positions;
    for (const std::uint64_t petId : petObjIds) {
        const Ref<PetContainerPos> pos = GetPetContainerPosByPetId(petId);
        positions.push_back(MakePosInfo(pos->ePCT, pos->index));
    }
    PetExchangeItem(positions);
}

// GetFollowPetInstId keeps giving the old pet until the reply reaches Follow.
void PetMgr::FollowPetInfoChangePetReq(std::uint64_t petObjId) {
    MSG::MsgFollowPetInfoChangePetReq request;
    request.petId = petObjId;
    NetMgr::Instance().SendMsg(MSG_FOLLOWPET_CHANGEPET_REQ, request);
}

void PetMgr::NewSkillSelect(std::uint64_t petId, std::uint32_t index, std::uint32_t newSkillId) {
    // The 64-bit id selects the lookup by pet id. A pet in the bag counts as missing here, so
    // nothing is sent for it.
    if (!GetPetInfo(ePetContainerType::ePCT_TeamContainer, petId)) {
        return;
    }
    MSG::MsgPetTeamSelectNewSkillReq request;
    request.petId = petId;
    request.index = index;
    request.skillId = newSkillId;
    NetMgr::Instance().SendMsg(MSG_PET_TEAM_SELECT_NEW_SKILL_REQ, request);
}

}  // namespace wm
