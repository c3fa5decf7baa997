/*
 * Requests a single page of arena ranks and, once a reply is parsed, hands its rows to the base
 * class and picks out the player's own rank and points.
 */
#include "pvp/arena/arena_pvp_rank_module.h"

#include "net/net_mgr.h"
#include "protocol/battle/arena.pb.h"
#include "world/players/player_mgr.h"

namespace wm {

ArenaPvpRankModule::ArenaPvpRankModule() : RankModule(eRankType::eRT_ArenaPvp) {}

ArenaPvpRankModule::~ArenaPvpRankModule() = default;

void ArenaPvpRankModule::Init() {
    NetMgr::Instance().RegMsgAction(MSG_ARENA_RANK_LIST_RES, this, &ArenaPvpRankModule::OnRankListSync);
}

void ArenaPvpRankModule::GetRankListReqImpl() {
    MSG::MsgArenaRankListReq request;
    request.pageIndex = kPage;
    NetMgr::Instance().SendMsg(MSG_ARENA_RANK_LIST_REQ, request);
}

bool ArenaPvpRankModule::GetRankListRes(const Frame& frame) {
    const auto reply = ProtocolTools::ParseFrom<MSG::MsgArenaRankListRes>(frame);
    // A reply that cannot be parsed leaves the earlier rows and own rank untouched.
    if (!reply) {
        return false;
    }
    TakeRows(reply->msgRanItems);
    // Both restart from 0, so a player missing from this reply does not keep the rank and points
    // of the one before.
    playerRankIndex = 0;
    playerRankValue = 0;
    const std::uint64_t self = PlayerMgr::Instance().GetDBID();
    if (const Ref<MSG::MsgArenaRankItem> own =
            rankList.Find([self](const Ref<MSG::MsgArenaRankItem>& row) { return row->userId == self; })) {
        playerRankIndex = own->rankIndex;
        playerRankValue = own->arenaPoint;
    }
    return true;
}

}  // namespace wm
