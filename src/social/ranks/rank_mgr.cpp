/*
 * Owns one module per rank type and passes requests, replies and role changes between them and the
 * rest of the game. RankMsgReq asks a module to send; when a module accepts its reply it calls
 * OnRankRes, which tells the listeners which list is ready. Likes go straight to the server from
 * here, and their replies are announced by value type.
 */
#include "social/ranks/rank_mgr.h"

#include "app/values/value_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/rank.pb.h"
#include "pvp/arena/arena_pvp_rank_module.h"
#include "pvp/cross_league/cross_serv_pvp_rank_module.h"
#include "pvp/league/pvp_league_rank_module.h"
#include "social/ranks/consortia_rank_module.h"
#include "social/ranks/normal_rank_module.h"
#include "world/players/player_mgr.h"

namespace wm {

WM_GAME_MODULE(RankMgr);

template <class Module, class... Args>
void RankMgr::AddModule(Args... args) {
    // The module names its own key, so the two NormalRankModule objects get separate entries by
    // the type they were built with.
    const auto module = MakeRef<Module>(args...);
    rankModuleDict.Set(module->GetRankType(), module);
}

void RankMgr::Init() {
    AddModule<NormalRankModule>(eRankType::eRT_FightPower);
    AddModule<NormalRankModule>(eRankType::eRT_PetDex);
    AddModule<ConsortiaRankModule>();
    AddModule<ArenaPvpRankModule>();
    AddModule<PvpLeagueRankModule>();
    AddModule<CrossServPvpRankModule>();
    // Runs after all modules are added, so a module's Init can already look up the others.
    for (const Ref<IRankModule>& module : rankModuleDict.Values()) {
        module->Init();
    }
    NetMgr::Instance().RegMsgAction(MSG_RANK_LIKE_RES, this, &RankMgr::OnRankLikeRes);
    PlayerMgr::Instance().OnPlayerInfoChangeAction.Add(this, &RankMgr::OnPlayerInfoChange);
}

void RankMgr::Release() {
    for (const Ref<IRankModule>& module : rankModuleDict.Values()) {
        module->Release();
    }
    NetMgr::Instance().UnRegMsgActions(this);
    PlayerMgr::Instance().OnPlayerInfoChangeAction.RemoveAll(this);
}

bool RankMgr::RankMsgReq(eRankType type) {
    const Ref<IRankModule> module = GetRankModule(type);
    // A missing module and a closed request gate both give false, which tells the caller that no
    // reply is on its way.
    return module && module->GetRankListReq();
}

bool RankMgr::IsLiked(eValueType valueType) const {
    // Any nonzero count of this value means that the like was given.
    return ValueMgr::Instance().GetValueNumber(valueType) != 0;
}

void RankMgr::RankLikeReq(eValueType valueType) {
    MSG::MsgRankRankLikeReq request;
    request.rankValueType = static_cast<std::uint32_t>(valueType);
    NetMgr::Instance().SendMsg(MSG_RANK_LIKE_REQ, request);
}

void RankMgr::OnRankLikeRes(Ref<MSG::MsgRankRankLikeRes> reply) {
    OnRankLikeAction(reply->rankValueType);
}

void RankMgr::ClearModules() {
    for (const Ref<IRankModule>& module : rankModuleDict.Values()) {
        module->Clear();
    }
}

// The lists and their request times outlive a lost connection and a new login of the same role; another
// role's own places are not this one's.
void RankMgr::OnPlayerInfoChange() {
    const std::uint64_t role = PlayerMgr::Instance().GetDBID();
    // Role 0 is skipped without touching listsRole, so going from role 7 to 0 and back to 7 keeps
    // the lists.
    if (role == 0 || role == listsRole) {
        return;
    }
    // The first role has nothing to clear; a change from 7 to 9 clears every module before 9 is
    // recorded.
    if (listsRole != 0) {
        ClearModules();
    }
    listsRole = role;
}

}  // namespace wm
