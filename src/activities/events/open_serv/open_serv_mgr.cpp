/*
 * Keeps the server's latest event data and passes claims on to it. Sync messages overwrite the
 * stored values and then, except for the base info, raise an event; replies to claims only forward
 * the reward's id. Readers can therefore query the module from inside a sync event and get the new
 * state, but after a claim's reply they still see the old one until a sync arrives.
 */
#include "activities/events/open_serv/open_serv_mgr.h"

#include "core/time_tool.h"
#include "engine/base/checked.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/open_server.pb.h"

namespace wm {

WM_GAME_MODULE(OpenServMgr);

void OpenServMgr::Init() {
    LoginMgr::Instance().OnDisConnecAction.Add(this, &OpenServMgr::OnDisConnecAction);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_OPENSERV_BASE_INFO_SYNC, this, &OpenServMgr::OnBaseInfoSync);
    net.RegMsgAction(MSG_OPENSERV_POINTRWD_INFO_SYNC, this, &OpenServMgr::OnPointRwdInfoSync);
    net.RegMsgAction(MSG_OPENSERV_ATYDAYINFO_SYNC, this, &OpenServMgr::OnAtyDayInfoSync);
    net.RegMsgAction(MSG_OPENSERV_GET_ATY_REWARD_RES, this, &OpenServMgr::OnGetAtyRewardRes);
    net.RegMsgAction(MSG_OPENSERV_GET_POINT_REWARD_RES, this, &OpenServMgr::OnGetPointRewardRes);
}

// Takes back what Init registered, so that neither the login event nor a message calls this object
// afterwards.
void OpenServMgr::Release() {
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
}

// A device clock set back behind the sync leaves no time at all.
std::uint32_t OpenServMgr::GetLeftTime() const {
    const double elapsed = TimeTool::GetCurrentTime() - syncTime;
    if (elapsed < 0) {
        return 0;
    }
    // The count stays in 64 bits until it is known to be below syncLeftTime, so the later
    // narrowing loses nothing. With 100 seconds synced and 30.7 elapsed, 70 are left. Before the
    // first base sync syncLeftTime is 0, so the event reads as finished.
    const auto seconds = Truncate<std::uint64_t>(elapsed);
    return seconds >= syncLeftTime ? 0 : syncLeftTime - static_cast<std::uint32_t>(seconds);
}

Ref<MSG::MsgOpenServAtyDayInfo> OpenServMgr::GetAtyDayInfo(std::uint32_t day) const {
    return atyDayInfoDict.Get(day);
}

Ref<MSG::MsgOpenServRwdAtyState> OpenServMgr::GetAtyRwdState(std::uint32_t day, std::uint32_t id) const {
    const Ref<MSG::MsgOpenServAtyDayInfo> info = GetAtyDayInfo(day);
    if (!info) {
        return nullptr;
    }
    for (const Ref<MSG::MsgOpenServRwdAtyState>& state : info->atyRwdState) {
        if (state->id == id) {
            return state;
        }
    }
    return nullptr;
}

void OpenServMgr::GetAtyRewardReq(std::uint32_t id) {
    MSG::MsgOpenServGetAtyRewardReq request;
    request.id = id;
    NetMgr::Instance().SendMsg(MSG_OPENSERV_GET_ATY_REWARD_REQ, request);
}

void OpenServMgr::GetPointRwdReq(std::uint32_t chestId) {
    MSG::MsgOpenServGetPointRewardReq request;
    request.id = chestId;
    NetMgr::Instance().SendMsg(MSG_OPENSERV_GET_POINT_REWARD_REQ, request);
}

// The time left stays: it is the event's, not the connection's.
void OpenServMgr::OnDisConnecAction() {
    totalPoint = 0;
    pointRwdGetIdList.clear();
    // With the days gone, GetAtyRwdState finds nothing until the next sync, and progress reads as
    // 0. No event is raised here.
    atyDayInfoDict.clear();
}

void OpenServMgr::OnBaseInfoSync(Ref<MSG::MsgOpenServBaseInfoSync> sync) {
    syncLeftTime = sync->leftTime;
    // The two values belong together: the time left counts down from this moment. No event
    // follows, so a countdown has to ask GetLeftTime again.
    syncTime = TimeTool::GetCurrentTime();
}

void OpenServMgr::OnPointRwdInfoSync(Ref<MSG::MsgOpenServPointRwdInfoSync> sync) {
    totalPoint = sync->totalPoint;
    pointRwdGetIdList = sync->pointRwdGetId;
    OnPointRwdUpdateAction();
}

void OpenServMgr::OnAtyDayInfoSync(Ref<MSG::MsgOpenServAtyDayInfoSync> sync) {
    for (const Ref<MSG::MsgOpenServAtyDayInfo>& info : sync->dayInfo) {
        // A synced day replaces its earlier record whole, while days absent from the message keep
        // theirs. The event fires once, after the last day is stored.
        atyDayInfoDict.Set(info->day, info);
    }
    OnAtyDayInfoAction();
}

void OpenServMgr::OnGetAtyRewardRes(Ref<MSG::MsgOpenServGetAtyRewardRes> reply) {
    OnGetAtyRewardAction(reply->id);
}

void OpenServMgr::OnGetPointRewardRes(Ref<MSG::MsgOpenServGetPointRewardRes> reply) {
    OnGetPointRewardAction(reply->id);
}

}  // namespace wm
