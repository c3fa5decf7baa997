/*
 * Keeps the last card state the server sent and answers ownership questions from it. The two
 * request methods only send a message. Their replies raise events and leave the stored state
 * alone, so the getters' answers change only with the next info sync.
 */
#include "activities/charge/month_card_mgr.h"

#include "net/net_mgr.h"
#include "protocol/activity/month_card.pb.h"

namespace wm {

WM_GAME_MODULE(MonthCardMgr);

void MonthCardMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_MONTHCARD_INFO_SYNC, this, &MonthCardMgr::OnMonthCardInfoSync);
    net.RegMsgAction(MSG_MONTHCARD_GET_MONTH_DIAMOND_RES, this, &MonthCardMgr::OnGetMonthDiamondRes);
    net.RegMsgAction(MSG_MONTHCARD_GET_FOREVER_DIAMOND_RES, this, &MonthCardMgr::OnGetForeverDiamondRes);
}

void MonthCardMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

// Before the first sync, or for a type the sync does not list, callers get a new blank entry
// instead of null and can read its fields without a check. The blank is not stored, so writing to
// it changes nothing here.
Ref<MSG::MsgMonthDiamondInfo> MonthCardMgr::GetMonthCardInfo(std::uint32_t cardType) const {
    const Ref<MSG::MsgMonthDiamondInfo> card =
        monthCardInfo
            ? monthCardInfo->monthDiamond.Find(
                  [cardType](const Ref<MSG::MsgMonthDiamondInfo>& entry) { return entry->type == cardType; })
            : nullptr;
    return card ? card : MakeRef<MSG::MsgMonthDiamondInfo>();
}

// Owned means that days are left: leftDay 5 gives true, 0 gives false.
bool MonthCardMgr::IsHaveMonthCard(std::uint32_t cardType) const {
    return GetMonthCardInfo(cardType)->leftDay != 0;
}

bool MonthCardMgr::IsHaveForeverCard() const {
    // The null test covers the time before the first sync.
    return monthCardInfo && monthCardInfo->haveBuyForeverCard;
}

void MonthCardMgr::GetMonthDiamondReq(std::uint32_t cardType) {
    MSG::MsgMonthCardGetMonthDiamondReq request;
    request.type = cardType;
    NetMgr::Instance().SendMsg(MSG_MONTHCARD_GET_MONTH_DIAMOND_REQ, request);
}

void MonthCardMgr::GetForeverDiamondReq() {
    NetMgr::Instance().SendMsg(MSG_MONTHCARD_GET_FOREVER_DIAMOND_REQ,
                               MSG::MsgMonthCardGetForeverDiamondReq());
}

void MonthCardMgr::OnMonthCardInfoSync(Ref<MSG::MsgMonthCardInfoSync> sync) {
    monthCardInfo = sync;
    OnMonthCardInfoAction();
}

void MonthCardMgr::OnGetMonthDiamondRes(Ref<MSG::MsgMonthCardGetMonthDiamondRes>) {
    OnGetMonthDiamondAction();
}

void MonthCardMgr::OnGetForeverDiamondRes(Ref<MSG::MsgMonthCardGetForeverDiamondRes>) {
    OnGetForeverDiamondAction();
}

}  // namespace wm
