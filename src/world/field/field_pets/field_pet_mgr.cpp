/*
 * Keeps the server's latest offer to go on with a fight and sends the player's answer. Yes and no
 * both drop the stored offer as soon as the request is sent, without waiting for a reply.
 */
#include "world/field/field_pets/field_pet_mgr.h"

#include "net/net_mgr.h"
#include "protocol/world/field_pet.pb.h"

namespace wm {

WM_GAME_MODULE(FieldPetMgr);

void FieldPetMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_FIELDPET_INFO_SYNC, this, &FieldPetMgr::OnInfoSync);
}

void FieldPetMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void FieldPetMgr::ContinueFight(bool isContinue) {
    MSG::MsgFieldPetContinueFightReq request;
    request.isContinueFight = isContinue;
    NetMgr::Instance().SendMsg(MSG_FIELDPET_CONTINUEFIGHT_REQ, request);
    Clear();
}

// A species of 0 withdraws the offer.
void FieldPetMgr::OnInfoSync(Ref<MSG::MsgFieldPetInfoSync> sync) {
    msgInfoSync = sync->petCfgId != 0 ? sync : nullptr;
}

}  // namespace wm
