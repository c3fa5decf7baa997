/*
 * Holds what the player wears in two forms filled from the same sync: a number per slot for
 * lookups and the whole outfit record for previews. Replies to change requests alter neither; they
 * only raise their events, and new state comes in through OnWearInfoSync.
 */
#include "social/fashion/stylish_wear_mgr.h"

#include "net/net_mgr.h"
#include "protocol/world/avatar.pb.h"
#include "protocol/world/stylish.pb.h"
#include "world/model/stylish_type.h"

namespace wm {
namespace {

using enum eStylishType;

void SetSlots(OrderedMap<eStylishType, std::uint32_t>& slots, const MSG::MsgPlayerAvatarInfo& worn) {
    slots.Set(eST_Hair, worn.hair);
    slots.Set(eST_Hat, worn.hat);
    slots.Set(eST_Face, worn.face);
    slots.Set(eST_Body, worn.body);
    slots.Set(eST_Leg, worn.leg);
    slots.Set(eST_Shoe, worn.shoe);
    slots.Set(eST_Bag, worn.bag);
    slots.Set(eST_Watch, worn.watch);
    slots.Set(eST_Accessory, worn.accessory);
    slots.Set(eST_Shorts, worn.shorts);
    slots.Set(eST_Socks, worn.socks);
}

}  // namespace

WM_GAME_MODULE(StylishWearMgr);

void StylishWearMgr::Init() {
    // An empty record gives each of these slots an entry, so GetWearStylish finds one before the
    // first sync.
    SetSlots(stylishDict, MSG::MsgPlayerAvatarInfo());
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_WEARSTYLISH_INFO_SYNC, this, &StylishWearMgr::OnWearInfoSync);
    net.RegMsgAction(MSG_WEARSTYLISH_CHANGE_RES, this, &StylishWearMgr::OnWearChangeRes);
    net.RegMsgAction(MSG_WEARSTYLISH_CHANGEHAIR_RES, this, &StylishWearMgr::OnHairChangeRes);
}

void StylishWearMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

std::uint32_t StylishWearMgr::GetWearStylish(eStylishType slot) const {
    return stylishDict.Get(slot);
}

Ref<MSG::MsgPlayerAvatarInfo> StylishWearMgr::GetAvatarInfoCopy() const {
    // The caller gets a record of its own, so a preview can put a piece on it without altering the
    // worn outfit. Before the first sync it is an empty one.
    return playerAvatarInfo ? MakeRef<MSG::MsgPlayerAvatarInfo>(*playerAvatarInfo)
                            : MakeRef<MSG::MsgPlayerAvatarInfo>();
}

void StylishWearMgr::OnWearInfoSync(Ref<MSG::MsgWearStylishInfoSync> sync) {
    // A sync without an outfit leaves the last one standing and raises no event.
    if (!sync->avatarInfo) {
        return;
    }
    SetSlots(stylishDict, *sync->avatarInfo);
    playerAvatarInfo = sync->avatarInfo;
    // Raised last, so that listeners reading back find both the slots and the record updated.
    OnInfoUpdateAction();
}

void StylishWearMgr::OnWearChangeRes(Ref<MSG::MsgWearStylishChangeRes>) {
    OnWearChangeAction();
}

void StylishWearMgr::OnHairChangeRes(Ref<MSG::MsgWearStylishChangeHairRes>) {
    OnHairChangeAction();
}

}  // namespace wm
