/*
 * Turns degree replies from the network into events and keeps no state of its own. Init registers
 * the handlers with this object as owner, and Release drops them by that same owner.
 */
#include "pets/growth/degree/pet_degree_mgr.h"

#include "net/net_mgr.h"
#include "protocol/pets/degree.pb.h"

namespace wm {

WM_GAME_MODULE(PetDegreeMgr);

void PetDegreeMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_PET_DEGREE_WEAR_ITEM_RES, this,
                     [this](Ref<MSG::MsgPetDegreeWearItemRes> reply) { OnWearItemAction(reply); });
    net.RegMsgAction(MSG_PET_DEGREE_QUICKWEAR_ITEM_RES, this,
                     [this](Ref<MSG::MsgPetDegreeQuickWearItemRes> reply) { OnQuickWearItemAction(reply); });
    net.RegMsgAction(MSG_PET_DEGREE_UP_RES, this,
                     [this](Ref<MSG::MsgPetDegreeUpRes> reply) { OnDegreeUpAction(reply); });
    // Listeners get the bare cfgId, so the reply is dereferenced here, before the event is raised.
    net.RegMsgAction(MSG_PET_DEGREE_COMPOSITE_RES, this, [this](Ref<MSG::MsgPetDegreeCompositeRes> reply) {
        OnCompositeItemAciton(reply->cfgId);
    });
}

void PetDegreeMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

}  // namespace wm
