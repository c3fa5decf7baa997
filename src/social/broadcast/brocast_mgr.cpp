/*
 * Sorts the server's broadcasts into three lists and hands them to the marquee and the chat lists.
 * A live sync puts each valid record in the history or among the standing ones, and also in the
 * waiting queue; a cached sync replaces the history alone, so old records are not played again.
 * GetNextShowBrocastInfo empties the queue first and then cycles through the standing ones. Events
 * go out after the lists are updated, so listeners can read the new state at once.
 */
#include "social/broadcast/brocast_mgr.h"

#include "app/game_data_center.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/broadcast.pb.h"

namespace wm {
namespace {

constexpr std::uint32_t kFilteredType = 1;
constexpr std::uint32_t kFilteringChannel = 17;

bool IsValid(const MSG::MsgBrocastInfo& info) {
    return isValidType(info.type, GameDataCenter::Instance().GetChannelId());
}

// New records are appended, so the oldest to arrive stand at the front and go first.
void KeepNewest(BrocastMgr::BrocastList& list, int most) {
    while (list.Count() > most) {
        list.RemoveAt(0);
    }
}

void RemoveFirstById(BrocastMgr::BrocastList& list, const std::string& id) {
    const int at =
        list.FindIndex([&](const Ref<MSG::MsgBrocastInfo>& info) { return info->brocastId == id; });
    if (at >= 0) {
        list.RemoveAt(at);
    }
}

}  // namespace

bool isValidType(std::uint32_t type, std::uint32_t channelId) {
    return !(type == kFilteredType && channelId == kFilteringChannel);
}

WM_GAME_MODULE(BrocastMgr);

void BrocastMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_BROCAST_SYNC, this, &BrocastMgr::OnBrocastSync);
    net.RegMsgAction(MSG_BROCAST_CACHED_SYNC, this, &BrocastMgr::OnBrocastCachedSync);
    net.RegMsgAction(MSG_BROCAST_DELETE_SYNC, this, &BrocastMgr::OnBrocastDeleteSync);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &BrocastMgr::OnDisConnecAction);
}

void BrocastMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.Remove(this, &BrocastMgr::OnDisConnecAction);
}

BrocastMgr::BrocastList BrocastMgr::GetBrocastInfoList() const {
    // Sorting works on a copy; the stored history must stay in order of arrival for KeepNewest.
    BrocastList all = cacheBrocastInfoList;
    all.Append(repeatedBrocastInfoList);
    all.Sort([](const Ref<MSG::MsgBrocastInfo>& a, const Ref<MSG::MsgBrocastInfo>& b) {
        return a->timeStamp > b->timeStamp;
    });
    // After the sort the oldest are at the back. Standing broadcasts count towards the limit too.
    while (all.Count() > static_cast<int>(eBCT_MaxCachedCnt)) {
        all.pop_back();
    }
    return all;
}

Ref<MSG::MsgBrocastInfo> BrocastMgr::GetNextShowBrocastInfo() {
    if (!waitingBrocastInfoList.empty()) {
        return waitingBrocastInfoList.RemoveAt(0);
    }
    if (repeatedBrocastInfoList.empty()) {
        return nullptr;
    }
    // This wraps the turn and also covers deletions: with the index at 3 and two records left, the
    // turn restarts at 0.
    if (repBrocastListIndex >= repeatedBrocastInfoList.Count()) {
        repBrocastListIndex = 0;
    }
    return repeatedBrocastInfoList[repBrocastListIndex++];
}

void BrocastMgr::OnBrocastSync(Ref<MSG::MsgBrocastSync> sync) {
    for (const Ref<MSG::MsgBrocastInfo>& info : sync->brocastInfoList) {
        if (!IsValid(*info)) {
            continue;
        }
        if (info->isReapeat) {
            repeatedBrocastInfoList.push_back(info);
        } else {
            // The limit holds for live ones only: a longer history from a cached sync loses one a time.
            cacheBrocastInfoList.push_back(info);
            // With 30 records from a cached sync, a push makes 31, the limit is max(20, 30) = 30
            // and one goes; with 6 after the push, the limit is 20 and none goes.
            KeepNewest(cacheBrocastInfoList,
                       std::max(static_cast<int>(eBCT_MaxCachedCnt), cacheBrocastInfoList.Count() - 1));
        }
        // A standing broadcast is queued as well, so it gets a first showing ahead of the
        // rotation.
        waitingBrocastInfoList.push_back(info);
    }
    OnBrocastInfoUpdateAction();
    OnBrocastAction();
}

void BrocastMgr::OnBrocastCachedSync(Ref<MSG::MsgBrocastCachedSync> sync) {
    cacheBrocastInfoList.clear();
    for (const Ref<MSG::MsgBrocastInfo>& info : sync->brocastInfoList) {
        if (IsValid(*info)) {
            cacheBrocastInfoList.push_back(info);
        }
    }
    OnBrocastInfoUpdateAction();
}

void BrocastMgr::OnBrocastDeleteSync(Ref<MSG::MsgBrocastDeleteSync> sync) {
    RemoveFirstById(waitingBrocastInfoList, sync->brocastId);
    RemoveFirstById(repeatedBrocastInfoList, sync->brocastId);
    // No event: the lists keep the row until their next update.
}

void BrocastMgr::OnDisConnecAction() {
    cacheBrocastInfoList.clear();
    repeatedBrocastInfoList.clear();
    waitingBrocastInfoList.clear();
    repBrocastListIndex = 0;
}

}  // namespace wm
