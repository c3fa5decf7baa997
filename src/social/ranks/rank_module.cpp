#include "social/ranks/rank_module.h"

#include "engine/base/clock.h"
#include "net/net_mgr.h"
#include "social/ranks/rank_mgr.h"

namespace wm {
namespace {

float FrameTime() {
    return static_cast<float>(Time::Now());
}

}  // namespace

void IRankModule::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

// The gap runs from the last accepted reply, so one lost reply closes the gate only until its time-out.
bool IRankModule::IsCanReq() const {
    const float now = FrameTime();
    return now - lastReqTime >= RANK_MSG_REQ_INVTERVAL_SECONDS &&
           now - pendingReqTime >= kReplyTimeoutSeconds;
}

bool IRankModule::GetRankListReq() {
    if (!IsCanReq()) {
        return false;
    }
    pendingReqTime = FrameTime();
    GetRankListReqImpl();
    return true;
}

void IRankModule::Clear() {
    playerRankIndex = 0;
    playerRankValue = 0;
    lastReqTime = kNeverAsked;
    pendingReqTime = kNeverAsked;
}

void IRankModule::Accepted() {
    lastReqTime = FrameTime();
    pendingReqTime = kNeverAsked;
    SortList();
    RankMgr::Instance().OnRankRes(rankType);
}

}  // namespace wm
