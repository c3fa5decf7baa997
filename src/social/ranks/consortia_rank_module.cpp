/*
 * Asks the server for the guild ranking and stores the answer: the rows go to the base class
 * through TakeRows, the own guild's place and value into the fields beside them. Init must run
 * before a request, as it registers the handler for the reply.
 */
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

bool ConsortiaRankModule::GetRankListRes(const Frame& frame) {
    const auto reply = ProtocolTools::ParseFrom<MSG::MsgConsortiaRankListRes>(frame);
    // An unreadable reply returns before a field is written, so the former list and place stay.
    if (!reply) {
        return false;
    }
    playerRankIndex = reply->playerConsortiaRankIndex;
    playerRankValue = reply->playerConsortiaRankValue;
    TakeRows(reply->rankItemList);
    return true;
}

Ref<MSG::MsgConsortiaRankItem> ConsortiaRankModule::GetPlayerRankInfo() const {
    // Place 0 means unranked and is not searched for.
    if (playerRankIndex == 0) {
        return nullptr;
    }
    for (const Ref<MSG::MsgConsortiaRankItem>& row : rankList) {
        if (row->rankIndex == playerRankIndex) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace wm
