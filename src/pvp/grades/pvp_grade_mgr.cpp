/*
 * Asks the server for the player's grade in a league and for grade boxes, and keeps the answers
 * for other code to read. Sending a request changes nothing here: the stored state moves when a
 * reply or sync arrives, and the matching event is raised after that, so a listener already reads
 * the new state.
 */
#include "pvp/grades/pvp_grade_mgr.h"

#include "net/net_mgr.h"
#include "protocol/activity/grade.pb.h"

namespace wm {

WM_GAME_MODULE(PvpGradeMgr);

void PvpGradeMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_GRADE_RWDBOX_ID_SYNC, this, &PvpGradeMgr::onInfoSync);
    net.RegMsgAction(MSG_GRADE_GETRWD_RES, this, &PvpGradeMgr::OnGetRwdRes);
    net.RegMsgAction(MSG_GRADE_INFO_RES, this, &PvpGradeMgr::OnGetGradeInfoRes);
}

void PvpGradeMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void PvpGradeMgr::GetGradeInfoReq(eGradeLeagueType league) {
    MSG::MsgGradeInfoReq request;
    request.leagueType = static_cast<std::uint32_t>(league);
    NetMgr::Instance().SendMsg(MSG_GRADE_INFO_REQ, request);
}

Ref<MSG::MsgGradeInfoRes> PvpGradeMgr::GetCurrentGradeInfo(eGradeLeagueType league) const {
    return GradeInfoDict.Get(league);
}

void PvpGradeMgr::GetRwdReq(std::uint32_t rwdId) {
    MSG::MsgGradeGetRwdReq request;
    request.cfgId = rwdId;
    NetMgr::Instance().SendMsg(MSG_GRADE_GETRWD_REQ, request);
}

void PvpGradeMgr::onInfoSync(Ref<MSG::MsgGradeRwdBoxIdSync> sync) {
    for (const std::uint32_t rwdId : sync->cfgId) {
        AddTakenBox(rwdId);
    }
    OnInfoUpdateAction();
}

void PvpGradeMgr::OnGetRwdRes(Ref<MSG::MsgGradeGetRwdRes> reply) {
    AddTakenBox(reply->cfgId);
    OnGetRwdAction();
}

void PvpGradeMgr::OnGetGradeInfoRes(Ref<MSG::MsgGradeInfoRes> reply) {
    // A newer reply replaces that league's old one and leaves the other leagues alone.
    GradeInfoDict.Set(static_cast<eGradeLeagueType>(reply->leagueType), reply);
    OnGetGradeInfo();
}

void PvpGradeMgr::AddTakenBox(std::uint32_t rwdId) {
    // A sync and a claim reply may name the same box: 3 and 5 synced, then 5 claimed, still gives
    // 3, 5.
    if (!GetRwdBoxIdList.Contains(rwdId)) {
        GetRwdBoxIdList.push_back(rwdId);
    }
}

}  // namespace wm
