/*
 * Requests one ranking by its type and stores the matching reply as rows plus the player's own
 * place and value. Init registers for the reply message, which is shared between types.
 */
#include "social/ranks/normal_rank_module.h"

#include "net/net_mgr.h"
#include "protocol/activity/rank.pb.h"

namespace wm {

NormalRankModule::NormalRankModule(eRankType rankType) : RankModule(rankType) {}

NormalRankModule::~NormalRankModule() = default;

void NormalRankModule::Init() {
    NetMgr::Instance().RegMsgAction(MSG_RANK_RANKLIST_RES, this, &NormalRankModule::OnRankListSync);
}

void NormalRankModule::GetRankListReqImpl() {
    MSG::MsgRankRankListReq request;
    request.rankType = static_cast<std::uint32_t>(rankType);
    NetMgr::Instance().SendMsg(MSG_RANK_RANKLIST_REQ, request);
}

bool NormalRankModule::GetRankListRes(const Frame& frame) {
    const Ref<MSG::MsgRankRankListRes> reply = ProtocolTools::ParseFrom<MSG::MsgRankRankListRes>(frame);
    // Checked before a field is written, so a reply for another type leaves this module's list and
    // own place untouched.
    if (!reply || reply->rankType != static_cast<std::uint32_t>(rankType)) {
        return false;
    }
    playerRankIndex = reply->playerRankIndex;
    playerRankValue = reply->playerRankValue;
    TakeRows(reply->rankItemList);
    return true;
}

}  // namespace wm
