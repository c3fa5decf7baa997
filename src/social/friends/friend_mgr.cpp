/*
 * Holds the friend list, the blacklist, the open applications and the last search result, as the
 * server reports them. Each reply or sync updates the maps first and raises its events afterwards,
 * so a listener that reads back sees the new state. friendListChanges goes up whenever the friend
 * list or blacklist may have changed, before any event is raised. Losing the connection empties
 * everything.
 */
#include "social/friends/friend_mgr.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/clock.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "net/server_time_mgr.h"
#include "protocol/activity/friend.pb.h"

namespace wm {
namespace {

constexpr std::uint32_t kSecondsPerMinute = 60;
constexpr std::uint32_t kSecondsPerHour = 3600;
constexpr std::uint32_t kSecondsPerDay = 86400;

// GetAllFriendInfo returns a reference, so the empty answer for an unknown type has to outlive the
// call.
const FriendMgr::FriendMap kNoList;

}  // namespace

WM_GAME_MODULE(FriendMgr);

void FriendMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_FRIEND_INFO_SYNC, this, &FriendMgr::OnFriendInfoSync);
    net.RegMsgAction(MSG_FRIEND_SEND_POWER_RES, this, &FriendMgr::OnSendPowerRes);
    net.RegMsgAction(MSG_FRIEND_GET_POWER_RES, this, &FriendMgr::OnGetPowerRes);
    net.RegMsgAction(MSG_FRIEND_NOTIFY_NEW_FRIEND_SYNC, this, &FriendMgr::OnNewFriendSync);
    net.RegMsgAction(MSG_FRIEND_REQUEST_RES, this, &FriendMgr::OnRequestRes);
    net.RegMsgAction(MSG_FRIEND_RESPONSE_RES, this, &FriendMgr::OnResponseRes);
    net.RegMsgAction(MSG_FRIEND_DELETE_RES, this, &FriendMgr::OnDeleteRes);
    net.RegMsgAction(MSG_FRIEND_SEARCH_PLAYER_LIST_RES, this, &FriendMgr::OnSearchPlayerListRes);
    net.RegMsgAction(MSG_FRIEND_SEARCH_ONE_PLAYER_RES, this, &FriendMgr::OnSearchOnePlayerRes);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &FriendMgr::OnDisConnecAction);
}

void FriendMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    // UnRegMsgActions belongs to NetMgr, so the handler on LoginMgr's event needs its own removal.
    LoginMgr::Instance().OnDisConnecAction.Remove(this, &FriendMgr::OnDisConnecAction);
}

// `type` comes from a message and may be neither list; callers must check for null.
// GetAllFriendInfo answers the same case with an empty list.
FriendMgr::FriendMap* FriendMgr::ListOf(std::uint32_t type) {
    if (type == eFT_Friend) {
        return &friendList;
    }
    if (type == eFT_BlackList) {
        return &blackList;
    }
    return nullptr;
}

const FriendMgr::FriendMap& FriendMgr::GetAllFriendInfo(eFriendType type) const {
    if (type == eFT_Friend) {
        return friendList;
    }
    if (type == eFT_BlackList) {
        return blackList;
    }
    return kNoList;
}

Ref<MSG::MsgFriendInfo> FriendMgr::GetFriendInfo(eFriendType type, std::uint64_t friendId) const {
    return GetAllFriendInfo(type).Get(friendId);
}

// The friend list is searched first, so its entry wins if the id is in both.
Ref<MSG::MsgFriendInfo> FriendMgr::GetFriendInfo(std::uint64_t friendId) const {
    if (Ref<MSG::MsgFriendInfo> found = friendList.Get(friendId)) {
        return found;
    }
    return blackList.Get(friendId);
}

// Picks the largest unit that fits and drops the rest, which is why the days are tested first.
// 90000 seconds give 1 day, 7199 give 1 hour and 59 stay 59 seconds.
FriendMgr::OfflineSpan FriendMgr::OfflineSpanOf(std::uint32_t passedTime) {
    if (passedTime >= kSecondsPerDay) {
        return {"FriendUI_DaysOffline", passedTime / kSecondsPerDay};
    }
    if (passedTime >= kSecondsPerHour) {
        return {"FriendUI_HoursOffline", passedTime / kSecondsPerHour};
    }
    if (passedTime >= kSecondsPerMinute) {
        return {"FriendUI_MinusOffline", passedTime / kSecondsPerMinute};
    }
    return {"FriendUI_SecondsOffline", passedTime};
}

FriendMgr::OfflineSpan FriendMgr::OfflineSpanSince(std::uint32_t offlineTime) {
    const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
    // A time after the server's clock would wrap to a hundred years.
    return OfflineSpanOf(now > offlineTime ? now - offlineTime : 0);
}

std::string FriendMgr::OfflineText(OfflineSpan span) {
    return MsgCfgTool::GetMsgCfgFormat(span.key, span.count);
}

std::string FriendMgr::SecondsToChineseDesc(std::uint32_t passedTime) {
    return OfflineText(OfflineSpanOf(passedTime));
}

// Takes the moment of going offline, whereas SecondsToChineseDesc takes a length of time. With the
// server at 10000 and an offline time of 2800, 7200 seconds have passed and the text says 2 hours.
std::string FriendMgr::OfflineDesc(std::uint32_t offlineTime) {
    return OfflineText(OfflineSpanSince(offlineTime));
}

// Adds or replaces the entries sent and removes none, so a sync may carry just the changed ones;
// removal comes through OnDeleteRes. Entries of an unknown type are skipped.
void FriendMgr::OnFriendInfoSync(Ref<MSG::MsgFriendInfoSync> sync) {
    for (const Ref<MSG::MsgFriendInfo>& info : sync->friendInfos) {
        FriendMap* list = ListOf(info->type);
        if (!list) {
            continue;
        }
        list->Set(info->friendId, info);
        // Someone now in either list is no longer an applicant. OnFriendApplyAction is not raised
        // for this, so a view of the applications has to follow OnFriendUpdateAction too.
        applyFriendDict.Remove(info->friendId);
    }
    ++friendListChanges;
    OnFriendUpdateAction();
}

// The flag is set on the shared entry itself, so whoever holds a Ref to it sees the change. Ids
// that are not in the friend list are ignored. Listeners to the general update run before those
// waiting for this reply.
void FriendMgr::OnSendPowerRes(Ref<MSG::MsgFriendSendPowerRes> reply) {
    for (const std::uint64_t id : reply->friendId) {
        if (const Ref<MSG::MsgFriendInfo> info = friendList.Get(id)) {
            info->haveSendPower = true;
        }
    }
    ++friendListChanges;
    OnFriendUpdateAction();
    OnSendPowerResAction(reply);
}

void FriendMgr::OnGetPowerRes(Ref<MSG::MsgFriendGetPowerRes> reply) {
    for (const std::uint64_t id : reply->friendId) {
        if (const Ref<MSG::MsgFriendInfo> info = friendList.Get(id)) {
            info->isGetPower = true;
        }
    }
    ++friendListChanges;
    OnFriendUpdateAction();
    OnGetPowerResAction(reply);
}

void FriendMgr::OnNewFriendSync(Ref<MSG::MsgFriendNotifyNewFriendSync> sync) {
    for (const Ref<MSG::MsgFriendBaseInfo>& info : sync->friendBaseInfo) {
        // Keyed by id, so a repeated application replaces the earlier one instead of being listed
        // twice.
        applyFriendDict.Set(info->friendId, info);
    }
    OnFriendApplyAction();
}

void FriendMgr::OnRequestRes(Ref<MSG::MsgFriendRequestRes> reply) {
    for (const Ref<MSG::MsgFriendRequsetRetInfo>& entry : reply->retInfo) {
        if (!entry->requestInfo) {
            continue;
        }
        // Requests go by name, and the search map is keyed by name as well. The flag is cleared
        // whatever the result was, so a refused request marks the player just like a successful
        // one.
        if (const Ref<FriendFindUserInfo> found = searchPlayerDict.Get(entry->requestInfo->requestName)) {
            found->isValid = false;
        }
    }
    OnRequestResAction(reply);
}

void FriendMgr::OnResponseRes(Ref<MSG::MsgFriendResponseRes> reply) {
    for (const Ref<MSG::MsgFriendResponseRetInfo>& entry : reply->retInfo) {
        // An answer that failed keeps its applicant in the list.
        if (entry->errorCode == eFE_Error_OK && entry->friendResponseInfo) {
            applyFriendDict.Remove(entry->friendResponseInfo->playerId);
        }
    }
    OnResponseResAction(reply);
}

void FriendMgr::OnDeleteRes(Ref<MSG::MsgFriendDeleteRes> reply) {
    // `style` carries the list type here. An unknown one removes nothing, yet the counter and both
    // events still follow.
    if (FriendMap* list = ListOf(reply->style)) {
        list->Remove(reply->friendId);
    }
    ++friendListChanges;
    OnFriendUpdateAction();
    OnDeleteResAction(reply);
}

void FriendMgr::OnSearchPlayerListRes(Ref<MSG::MsgFriendSearchPlayerListRes> reply) {
    // Each reply replaces the whole earlier result. If two players in it share a name, the later
    // one stays.
    searchPlayerDict.clear();
    // Ten is the server's count; the client takes the list as it comes.
    for (const Ref<MSG::MsgFriendBaseInfo>& info : reply->playerList) {
        searchPlayerDict.Set(info->name, MakeRef<FriendFindUserInfo>(info, true));
    }
    // FriendFindUIModule measures its refresh spacing from this time.
    findUserRefreshTime = static_cast<float>(Time::Now());
    OnSearchPlayerInfoAction();
}

// The player found is only passed on to listeners and does not enter searchPlayerDict, so the
// suggested list stays as it was.
void FriendMgr::OnSearchOnePlayerRes(Ref<MSG::MsgFriendSearchOnePlayerRes> reply) {
    OnSearchOnePlayerInfoAction(reply);
}

// No event is raised here; of the signals in this class only friendListChanges tells that the
// lists were emptied.
void FriendMgr::OnDisConnecAction() {
    friendList.clear();
    blackList.clear();
    ++friendListChanges;
    applyFriendDict.clear();
    searchPlayerDict.clear();
    findUserRefreshTime = 0;
}

}  // namespace wm
