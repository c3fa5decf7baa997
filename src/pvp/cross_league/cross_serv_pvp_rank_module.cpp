/*
 * Feeds the rank window with the cross-server league's main list. The request goes out through
 * `CrossPvpLeagueMgr`, while the reply is parsed here, checked against the same league and list
 * constants as the request, and turned into rows plus the player's own place and points.
 */
#include "pvp/cross_league/cross_serv_pvp_rank_module.h"

#include "net/net_mgr.h"
#include "protocol/battle/cross_pvp_league.pb.h"
#include "pvp/cross_league/cross_fight_type.h"
#include "pvp/cross_league/cross_pvp_league_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr int kLeague = cCrossFightType::eCFT_NormalPvp;
constexpr int kMainRank = 0;

}  // namespace

CrossServPvpRankModule::CrossServPvpRankModule() : RankModule(eRankType::eRT_CrossServPvp) {}

CrossServPvpRankModule::~CrossServPvpRankModule() = default;

void CrossServPvpRankModule::Init() {
    NetMgr::Instance().RegMsgAction(MSG_CROSSPVPLEAGUE_RANK_RES, this,
                                    &CrossServPvpRankModule::OnRankListSync);
}

void CrossServPvpRankModule::GetRankListReqImpl() {
    CrossPvpLeagueMgr::Instance().GetRankInfoReq(kLeague, kMainRank);
}

bool CrossServPvpRankModule::GetRankListRes(const Frame& frame) {
    const auto reply = ProtocolTools::ParseFrom<MSG::MsgCrossPvpLeagueRankRes>(frame);
    // A reply for another league or list returns false before `TakeRows`, so the rows already held
    // stay as they are.
    if (!reply || reply->crossFightType != static_cast<std::uint32_t>(kLeague) ||
        reply->type != static_cast<std::uint32_t>(kMainRank)) {
        return false;
    }
    TakeRows(reply->rankPlayerInfo);
    // Place 0 and the manager's points stand for a player outside the list; an own row at place 12
    // then replaces both with 12 and that row's points.
    playerRankIndex = 0;
    playerRankValue = CrossPvpLeagueMgr::Instance().GetLeaguePoint(kLeague, kMainRank);
    const std::uint64_t self = PlayerMgr::Instance().GetDBID();
    if (const Ref<MSG::MsgCrossServerRankPlayerInfo> own =
            rankList.Find([self](const Ref<MSG::MsgCrossServerRankPlayerInfo>& row) {
                return row->serverPlayerInfo && row->serverPlayerInfo->playerId == self;
            })) {
        playerRankIndex = own->rankIndex;
        playerRankValue = own->pvpPoint;
    }
    return true;
}

}  // namespace wm
