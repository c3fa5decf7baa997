/*
 * Asks the server for the first page of the league's ranks and turns the reply into the rows,
 * place and points that the rank base class holds. Init has to run before a request, since it
 * registers the handler for the reply.
 */
#include "pvp/league/pvp_league_rank_module.h"

#include "net/net_mgr.h"
#include "protocol/battle/pvp_league.pb.h"
#include "world/players/player_mgr.h"

namespace wm {

PvpLeagueRankModule::PvpLeagueRankModule() : RankModule(eRankType::eRT_PvpLeague) {}

PvpLeagueRankModule::~PvpLeagueRankModule() = default;

void PvpLeagueRankModule::Init() {
    NetMgr::Instance().RegMsgAction(MSG_PVPLEAGUE_RANKLIST_RES, this, &PvpLeagueRankModule::OnRankListSync);
}

void PvpLeagueRankModule::GetRankListReqImpl() {
    MSG::MsgPvpLeagueRankListReq request;
    request.pageIndex = kPage;
    NetMgr::Instance().SendMsg(MSG_PVPLEAGUE_RANKLIST_REQ, request);
}

// The reply's own place stands unless the player is on the list.
bool PvpLeagueRankModule::GetRankListRes(const Frame& frame) {
    const auto reply = ProtocolTools::ParseFrom<MSG::MsgPvpLeagueRankListRes>(frame);
    // A frame that doesn't parse leaves the former rows and place untouched.
    if (!reply) {
        return false;
    }
    TakeRows(reply->msgRankItems);
    playerRankIndex = reply->rankIndex;
    // Points come only from the player's own row, so off the list they read 0 even when the reply
    // names a place.
    playerRankValue = 0;
    const std::uint64_t self = PlayerMgr::Instance().GetDBID();
    if (const Ref<MSG::MsgPvpLeagueRankItem> own = rankList.Find(
            [self](const Ref<MSG::MsgPvpLeagueRankItem>& row) { return row->userId == self; })) {
        playerRankIndex = own->rankIndex;
        playerRankValue = own->point;
    }
    return true;
}

}  // namespace wm
