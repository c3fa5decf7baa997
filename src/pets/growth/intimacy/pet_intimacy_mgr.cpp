/*
 * Sends the intimacy requests, each naming its pet by container and index, and raises the server's
 * replies as events. Init ties three reply messages to their events, and Release drops them under
 * the same owner, so the two belong together. The sending methods give no result and keep no
 * state: a caller learns the outcome only from the events.
 */
#include "pets/growth/intimacy/pet_intimacy_mgr.h"

#include "net/net_mgr.h"
#include "net/raise_decoded.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/intimacy.pb.h"
#include "protocol/pets/pet_pos.pb.h"

namespace wm {
WM_GAME_MODULE(PetIntimacyMgr);

void PetIntimacyMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_PETINTIMACY_LOCKATTR_RES, this, RaiseDecoded(OnLockAttrAction));
    net.RegMsgAction(MSG_PETINTIMACY_UPLV_RES, this, RaiseDecoded(OnUpLvAction));
    net.RegMsgAction(MSG_PETINTIMACY_WASH_RES, this, RaiseDecoded(OnWashAction));
}

void PetIntimacyMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void PetIntimacyMgr::Wash(ePetContainerType container, std::uint32_t petIndex) {
    MSG::MsgPetIntimacyWashReq request;
    request.petPosInfo = PetMgr::MakePosInfo(container, petIndex);
    NetMgr::Instance().SendMsg(MSG_PETINTIMACY_WASH_REQ, request);
}

void PetIntimacyMgr::UpLv(ePetContainerType container, std::uint32_t petIndex) {
    MSG::MsgPetIntimacyUpLvReq request;
    request.petPosInfo = PetMgr::MakePosInfo(container, petIndex);
    NetMgr::Instance().SendMsg(MSG_PETINTIMACY_UPLV_REQ, request);
}

// isLock carries the wanted state, not a toggle: true asks for the lock, false for its release.
void PetIntimacyMgr::LockAttr(ePetContainerType container, std::uint32_t petIndex, ePetValueType attrType,
                              bool isLock) {
    MSG::MsgPetIntimacyLockAttrReq request;
    request.petPosInfo = PetMgr::MakePosInfo(container, petIndex);
    request.attrType = static_cast<std::uint32_t>(attrType);
    request.isLock = isLock;
    NetMgr::Instance().SendMsg(MSG_PETINTIMACY_LOCKATTR_REQ, request);
}

}  // namespace wm
