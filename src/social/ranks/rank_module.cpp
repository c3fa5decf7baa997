/*
 * Limits how often a rank list is requested and finishes each accepted reply.
 */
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

bool IRankModule::IsCanReq() const {
    // After a request at 100 seconds the next may go out at 3640; kNeverAsked lies far enough back
    // to pass at once.
    return FrameTime() - lastReqTime >= RANK_MSG_REQ_INVTERVAL_SECONDS;
}

bool IRankModule::GetRankListReq() {
    if (!IsCanReq()) {
        return false;
    }
    lastReqTime = FrameTime();
    GetRankListReqImpl();
    return true;
}

void IRankModule::Clear() {
    playerRankIndex = 0;
    playerRankValue = 0;
    lastReqTime = kNeverAsked;
}

void IRankModule::Accepted() {
    lastReqTime = FrameTime();
    // Sorted before the announcement, because listeners read the rows right away.
    SortList();
    RankMgr::Instance().OnRankRes(rankType);
}

}  // namespace wm
