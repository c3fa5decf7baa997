/*
 * Keeps the server's list of activities and answers questions about it. OnActivityInfoRes replaces
 * the stored reply, rebuilds a dictionary keyed by type and then signals the listeners. The
 * look-ups read one of these two, so before the first reply they give null, false or an empty
 * result. The long description takes a request of its own, whose reply is handed to a stored
 * callback.
 */
#include "activities/info/activity_info_mgr.h"

#include "activities/activity_type.h"
#include "core/debug_log.h"
#include "net/net_mgr.h"
#include "protocol/activity/activity.pb.h"
#include "quests/functions/function_token_mgr.h"

namespace wm {

WM_GAME_MODULE(ActivityInfoMgr);

void ActivityInfoMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_ACTIVITY_INFO_RES, this, &ActivityInfoMgr::OnActivityInfoRes);
    net.RegMsgAction(MSG_ACTIVITY_DETAIL_INFO_RES, this, &ActivityInfoMgr::OnActivityDetailInfoRes);
}

void ActivityInfoMgr::Release() {
    // Both handlers were registered under this object, so one call removes them.
    NetMgr::Instance().UnRegMsgActions(this);
}

void ActivityInfoMgr::ActivityInfoReq() {
    NetMgr::Instance().SendMsg(MSG_ACTIVITY_INFO_REQ, MSG::MsgActivityInfoReq());
}

void ActivityInfoMgr::ActivityDetailInfoReq(eActivityType type, Action<const std::string&> callback) {
    // Stored before the request is sent, so that it is in place when the reply comes.
    onActivityDetailInfoAction = std::move(callback);
    MSG::MsgActivityDetailInfoReq request;
    request.atyType = static_cast<std::uint32_t>(type);
    NetMgr::Instance().SendMsg(MSG_ACTIVITY_DETAIL_INFO_REQ, request);
}

// Hands out a Ref instead of the pointer into the dictionary, because the next reply clears that
// dictionary. An unknown type gives null, which the callers below check for.
Ref<MSG::MsgActivityInfo> ActivityInfoMgr::GetMsgActivityInfo(std::uint32_t type) const {
    const Ref<MSG::MsgActivityInfo>* info = msgAtyInfoDict.Find(type);
    return info ? *info : nullptr;
}

// Needs three things at once: a reply, the activity function unlocked for the player, and the
// server's open flag on the entry the dictionary holds for the type.
bool ActivityInfoMgr::IsOpen(eActivityType type) const {
    if (!activityInfoRes || !FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_Activity)) {
        return false;
    }
    const Ref<MSG::MsgActivityInfo> info = GetMsgActivityInfo(static_cast<std::uint32_t>(type));
    return info && info->isOpen;
}

bool ActivityInfoMgr::IsOpenAtyNumber(eActivityType type, std::uint32_t number) const {
    if (!activityInfoRes) {
        return false;
    }
    // Searches the full list, since entries may share a type and differ in atyParam. If a type
    // comes with numbers 1 and 2, the dictionary holds only the first, yet number 2 is still found
    // here.
    return activityInfoRes->msgAtyInfos.Any([&](const Ref<MSG::MsgActivityInfo>& info) {
        return info->atyType == static_cast<std::uint32_t>(type) && info->atyParam == number && info->isOpen;
    });
}

List<Ref<MSG::MsgActivityRewardItem>> ActivityInfoMgr::GetMsgAtyRwdItemList(std::uint32_t type,
                                                                            std::uint32_t rwdType) const {
    const Ref<MSG::MsgActivityInfo> info = GetMsgActivityInfo(type);
    if (!info) {
        return {};
    }
    // A known activity without items of this rwdType gives an empty list, just as an unknown
    // activity does.
    return info->msgAtyRwdItem.FindAll(
        [&](const Ref<MSG::MsgActivityRewardItem>& entry) { return entry->atyRwdType == rwdType; });
}

bool ActivityInfoMgr::IsMsgAtyRwdItemListExist(std::uint32_t type) const {
    const Ref<MSG::MsgActivityInfo> info = GetMsgActivityInfo(type);
    return info && !info->msgAtyRwdItem.empty();
}

Ref<MSG::MsgActivityRewardItem> ActivityInfoMgr::GetAtyMsgRwdItem(std::uint32_t type, std::uint32_t rwdType,
                                                                  std::uint32_t rwdId) const {
    const Ref<MSG::MsgActivityInfo> info = GetMsgActivityInfo(type);
    if (!info) {
        return nullptr;
    }
    // Both must match: the same atyRwdId under another atyRwdType is passed over.
    return info->msgAtyRwdItem.Find([&](const Ref<MSG::MsgActivityRewardItem>& entry) {
        return entry->atyRwdType == rwdType && entry->atyRwdId == rwdId;
    });
}

Ref<MSG::MsgActivityRewardItem> ActivityInfoMgr::GetMsgFirstAtyRwdItem(std::uint32_t type,
                                                                       std::uint32_t rwdType) const {
    const Ref<MSG::MsgActivityInfo> info = GetMsgActivityInfo(type);
    if (!info) {
        return nullptr;
    }
    return info->msgAtyRwdItem.Find(
        [&](const Ref<MSG::MsgActivityRewardItem>& entry) { return entry->atyRwdType == rwdType; });
}

// Tells two misses apart: nullopt means that the activity is unknown, an empty string that it is
// known but has no text for this rwdType.
std::optional<std::string> ActivityInfoMgr::GetMsgAtyDesc(std::uint32_t type, std::uint32_t rwdType) const {
    const Ref<MSG::MsgActivityInfo> info = GetMsgActivityInfo(type);
    if (!info) {
        return std::nullopt;
    }
    const Ref<MSG::MsgActivityRwdTypeDesc> desc = info->msgRwdTypeDesc.Find(
        [&](const Ref<MSG::MsgActivityRwdTypeDesc>& text) { return text->atyRwdType == rwdType; });
    return desc ? desc->atyRwdTypeDesc : std::string();
}

void ActivityInfoMgr::OnActivityInfoRes(Ref<MSG::MsgActivityInfoRes> reply) {
    activityInfoRes = reply;
    msgAtyInfoDict.clear();
    for (const Ref<MSG::MsgActivityInfo>& info : reply->msgAtyInfos) {
        // The first entry of a type wins. For types 5, 7, 5 the dictionary ends with two entries,
        // and the last one stays reachable only through the full list.
        if (!msgAtyInfoDict.Contains(info->atyType)) {
            msgAtyInfoDict[info->atyType] = info;
        }
    }
    // Signalled last, so that listeners which query the manager see the finished dictionary.
    OnActivityInfoAction();
}

void ActivityInfoMgr::OnActivityDetailInfoRes(Ref<MSG::MsgActivityDetailInfoRes> reply) {
    activityDetailInfoRes = reply;
    // The slot stays filled: every reply goes to the last caller, whichever type it is for.
    if (const Action<const std::string&> callback = onActivityDetailInfoAction) {
        // Called through a local copy, so a callback that sends another detail request can replace
        // the slot while it is still running.
        callback(reply->atyDetailInfo);
    }
    DebugLog::Log(reply->atyDetailInfo);
}

}  // namespace wm
