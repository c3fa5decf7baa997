/*
 * Keeps the player's gift bag counts and chosen rune type, and sends the request to buy a bag for
 * diamonds. A sync replaces all of it, while the rune replies change only the rune type. Each
 * handler updates the state before it raises its event, so listeners can read the new values from
 * the manager.
 */
#include "activities/welfare/gift_bag_mgr.h"

#include "net/net_mgr.h"
#include "protocol/activity/gift_bag.pb.h"

namespace wm {

WM_GAME_MODULE(GiftBagMgr);

void GiftBagMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_GIFTBAG_INFO_SYNC, this, &GiftBagMgr::OnInfoSync);
    net.RegMsgAction(MSG_GIFTBAG_DIAMONDBUY_RES, this, &GiftBagMgr::OnDiamondBuyRes);
    net.RegMsgAction(MSG_GIFTBAG_OPENSELECTRUNEUI_RES, this, &GiftBagMgr::OnOpenSelectRuneRes);
    net.RegMsgAction(MSG_GIFTBAG_SELECTRUNETYPE_RES, this, &GiftBagMgr::OnSelectRuneTypeRes);
}

void GiftBagMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void GiftBagMgr::DiamonBuyReq(std::uint32_t bagId) {
    MSG::MsgGiftBagDiamondBuyReq request;
    request.giftBagCfgId = bagId;
    NetMgr::Instance().SendMsg(MSG_GIFTBAG_DIAMONDBUY_REQ, request);
}

Ref<MSG::MsgGiftBagInfo> GiftBagMgr::GetGiftBagInfo(std::uint32_t bagId) const {
    const Ref<MSG::MsgGiftBagInfo>* info = giftBagInfoDict.Find(bagId);
    // Find gives a pointer to the stored entry, null for a bag the last sync did not list; callers
    // must expect null in that case.
    return info ? *info : nullptr;
}

// Gives the daily count only, and 0 for a bag that is not listed.
std::uint32_t GiftBagMgr::GetBuyCnt(std::uint32_t bagId) const {
    const Ref<MSG::MsgGiftBagInfo> info = GetGiftBagInfo(bagId);
    return info ? info->dayBuyCnt : 0;
}

void GiftBagMgr::OnInfoSync(Ref<MSG::MsgGiftBagInfoSync> sync) {
    runeType = static_cast<eRuneTypeDef>(sync->selectRuneType);
    // Cleared first, so bags that the new sync leaves out do not keep old counts.
    giftBagInfoDict.clear();
    // A bag listed twice keeps its last counts.
    for (const Ref<MSG::MsgGiftBagInfo>& info : sync->giftBagInfos) {
        giftBagInfoDict.Set(info->cfgId, info);
    }
    OnInfoUpdateAction();
}

// Leaves the counts alone; GetBuyCnt changes only with the next sync.
void GiftBagMgr::OnDiamondBuyRes(Ref<MSG::MsgGiftBagDiamondBuyRes> reply) {
    OnDiamondBuyGiftBagAction(reply);
}

void GiftBagMgr::OnOpenSelectRuneRes() {
    // Opening the selection drops the earlier choice, and the type stays eRDT_None until a
    // selection reply or a sync sets it.
    runeType = eRuneTypeDef::eRDT_None;
    OnOpenRuneResAction();
}

void GiftBagMgr::OnSelectRuneTypeRes(Ref<MSG::MsgGiftBagSelectRuneTypeRes> reply) {
    runeType = static_cast<eRuneTypeDef>(reply->runeType);
    OnSelectRuneResAction();
}

}  // namespace wm
