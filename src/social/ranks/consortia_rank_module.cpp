#include "social/ranks/consortia_rank_module.h"

#include "net/net_mgr.h"
#include "protocol/guild/guild_rank.pb.h"

namespace wm {

ConsortiaRankModule::ConsortiaRankModule() : RankModule(eRankType::eRT_Consortia) {}

ConsortiaRankModule::~ConsortiaRankModule() = default;

void ConsortiaRankModule::Init() {
    NetMgr::Instance().RegMsgAction(MSG_CONSORTIA_RANKLIST_RES, this, &ConsortiaRankModule::OnRankListSync);
}

void ConsortiaRankModule::GetRankListReqImpl() {
    MSG::MsgConsortiaRankListReq request;
    request.page = kPage;
    NetMgr::Instance().SendMsg(MSG_CONSORTIA_RANKLIST_REQ, request);
}

// Another page, asked for by the guild's own windows, would put its rows where the first page's are shown
// and pick the own guild by the wrong position.
bool ConsortiaRankModule::GetRankListRes(const Frame& frame) {
    const auto reply = ProtocolTools::ParseFrom<MSG::MsgConsortiaRankListRes>(frame);
    if (!reply || reply->page != kPage) {
        return false;
    }
    playerRankIndex = reply->playerConsortiaRankIndex;
    playerRankValue = reply->playerConsortiaRankValue;
    TakeRows(reply->rankItemList);
    return true;
}

}  // namespace wm
