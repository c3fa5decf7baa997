/*
 * Draws the rows of the friend pages and sends what their buttons ask for. A page hands each row
 * its record through Refresh; the row keeps it, has FriendPlayerRow draw the fields common to all
 * kinds, and reads the kept record again when a button is clicked. Friend rows draw lazily: a
 * dormant one takes only its name and is drawn on waking, and one whose shown fields are unchanged
 * renews just its offline text. The helpers for counts, limits and requests serve the pages as
 * well as the rows.
 */
#include "social/friends/friend_rows.h"

#include "app/values/value_mgr.h"
#include "config/const_value_config.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/stamina/power_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/friend.pb.h"
#include "pvp/duels/invite_pvp_mgr.h"
#include "social/chat/chat_ui.h"
#include "social/friends/friend_interact_main_ui.h"
#include "social/friends/friend_mgr.h"
#include "social/friends/friend_value_badge.h"
#include "social/row_wake.h"
#include "ui/boxes/hints_ui.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/players/proxy_player_mgr.h"

namespace wm {

int FriendCount() {
    return FriendMgr::Instance().GetAllFriendInfo(eFT_Friend).Count();
}

// At least the limit, not exactly it, so a list that somehow holds more than 50 still counts as
// full.
bool IsFriendListFull() {
    return FriendCount() >= static_cast<int>(eFCD_Max_Friend_Number);
}

std::uint32_t PowerGiftsLeft() {
    const std::uint32_t taken = ValueMgr::Instance().GetValueNumber(eValueType::eVT_FriendGetPowerCnt);
    const std::uint32_t most = ConstValueTool::GetUInValue("FriendDrawPowerMaxNum");
    // The comparison guards an unsigned subtraction. With 7 taken of 5 the difference would wrap
    // round to 4294967294 gifts left; this gives 0.
    return taken < most ? most - taken : 0;
}

// Sends a list of one, in the same message that answers all applications at once. The friend limit
// is not looked at here; a caller that accepts has to check it first.
void SendFriendResponse(std::uint64_t playerId, bool accept) {
    MSG::MsgFriendResponseReq request;
    auto answer = MakeRef<MSG::MsgFriendResponseInfo>();
    answer->playerId = playerId;
    answer->isAccepted = accept;
    request.friendResponseInfo.push_back(answer);
    NetMgr::Instance().SendMsg(MSG_FRIEND_RESPONSE_REQ, request);
}

// Players are asked for by name, not by id. An empty list is not held back: it would go out as a
// request without entries.
void SendFriendRequest(const List<std::string>& names) {
    MSG::MsgFriendRequestReq request;
    for (const std::string& name : names) {
        auto entry = MakeRef<MSG::MsgFriendRequestBaseInfo>();
        entry->requestName = name;
        entry->type = 0;
        request.requestInfo.push_back(entry);
    }
    NetMgr::Instance().SendMsg(MSG_FRIEND_REQUEST_REQ, request);
}

void FriendPlayerRow::Init(Handle<Node> node) {
    // Comes first, because the lookups below search for their paths under the node it takes.
    IGridItemValue::Init(std::move(node));
    headSprite = Bind<Sprite>("HeadBgSprite/HeadSprite");
    nameLabel = Bind<Label>("NameLabel");
    vipTitleLabel = BindNode("VipTitleLabel");
    vipSprite = Bind<Sprite>("VipTitleLabel/VipSprite");
    lvLabel = Bind<Label>("LvTitleLabel/LvLabel");
    offlineLabel = Bind<Label>("StatusTitleLabel/OfflineLabel");
    onlineLabel = BindNode("StatusTitleLabel/OnlineLabel");
    OnClick("InfoButton", [this] {
        // The id is read at the click, not when the button is bound, so a row given another player
        // asks about the one it shows now. An id of 0 asks for nothing.
        if (playerId != 0) {
            ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(playerId);
        }
    });
}

void FriendPlayerRow::Fill(std::uint64_t id, std::uint32_t headImage, const std::string& name,
                           std::uint32_t vipType, std::uint32_t lv, bool isOnline,
                           std::uint32_t offlineTime) {
    playerId = id;
    CommonUITool::SetPlayerHeadSprite(headSprite, headImage);
    nameLabel->SetText(name);
    CommonUITool::SetPlayerVipSprite(vipSprite, vipType);
    // The title follows the sprite, so this must come after SetPlayerVipSprite has switched it.
    // ActiveSelf reads the sprite's own flag: the sprite lies under the title, and a state that
    // took in the parents would keep the title hidden once it had been hidden.
    vipTitleLabel->SetActive(vipSprite->GetNode()->ActiveSelf());
    lvLabel->SetText(Format("{0}", lv));
    onlineLabel->SetActive(isOnline);
    offlineLabel->GetNode()->SetActive(!isOnline);
    RefreshOfflineLine(isOnline, offlineTime);
}

// The text is made again only when its unit or number changes: 3 days and 1 hour gives the same
// span as 3 days and 5 hours. For an online player the label and offlineShown both stay as they
// were, so they still agree when he goes offline. Anything else that wrote this label would break
// that agreement.
void FriendPlayerRow::RefreshOfflineLine(bool isOnline, std::uint32_t offlineTime) {
    if (isOnline) {
        return;
    }
    const FriendMgr::OfflineSpan span = FriendMgr::OfflineSpanSince(offlineTime);
    if (offlineShown != span) {
        offlineLabel->SetText(FriendMgr::OfflineText(span));
        offlineShown = span;
    }
}

void FriendPlayerRow::RefreshCommon(const MSG::MsgFriendBaseInfo& player) {
    Fill(player.friendId, player.headImage, player.name, player.vipType, player.lv, player.isOnline,
         player.offlineTime);
}

void FriendPlayerRow::RefreshCommon(const MSG::MsgFriendInfo& player) {
    Fill(player.friendId, player.headImage, player.name, player.vipType, player.lv, player.isOnline,
         player.offlineTime);
}

void FriendMainWidget::Init(Handle<Node> node) {
    FriendPlayerRow::Init(std::move(node));
    friendValueBadge = MakeRef<FriendValueBadge>(parentGO);
    openFuncInteractLabel = BindNode("ButtonContainer/InteractButton/OpenFuncLabel");
    giveStateSprite = BindNode("ButtonContainer/GiveStateSprite");
    giveButton = BindNode("ButtonContainer/GiveButton");
    getButton = BindNode("ButtonContainer/GetButton");
    UILogicToolMgr& buttons = UILogicToolMgr::Instance();
    buttons.SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "ButtonContainer/GiveButton", {this, &FriendMainWidget::OnGive}, MSG_FRIEND_SEND_POWER_RES);
    buttons.SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "ButtonContainer/GetButton", {this, &FriendMainWidget::OnTake}, MSG_FRIEND_GET_POWER_RES);
    OnClick("ButtonContainer/ChatButton", [this] {
        if (msgFriendInfo) {
            ChatUI::Instance().ChatWithPlayer(*msgFriendInfo);
        }
    });
    // One invitation at a time: the button waits for the server's answer.
    buttons.SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "ButtonContainer/PKButton",
        [this] {
            if (msgFriendInfo) {
                InvitePvpMgr::Instance().InvitePlayer(msgFriendInfo->friendId);
            }
        },
        MSG_INVITEPVP_INVITE_RES);
    OnClick("ButtonContainer/InteractButton", {this, &FriendMainWidget::OnInteract});
    // Completes what Refresh leaves undone for a dormant row. Without it, a row scrolled into view
    // would wake with its former look.
    parentGO->GetOrAdd<RowWake>()->onWake = {this, &FriendMainWidget::ShowHeldFriend};
}

// The lock label, left as the row template has it, decides whether the menu opens.
void FriendMainWidget::OnInteract() {
    if (!openFuncInteractLabel->ActiveSelf()) {
        FriendInteractMainUI::Instance().SetVisible(true);
    }
}

void FriendMainWidget::refreshFriendValue(int value) {
    // A negative value becomes 0 before the cast; -1 would otherwise turn into 4294967295.
    friendValueBadge->Refresh(value > 0 ? static_cast<std::uint32_t>(value) : 0);
}

// A row beyond the view's reach shows nothing, and hundreds of them need not make their look at each open:
// such a row takes its friend's look as it wakes. Its name, by which the grid places it, follows at once.
void FriendMainWidget::Refresh(const Ref<MSG::MsgFriendInfo>& info) {
    if (!info) {
        return;
    }
    // Kept before the dormancy check, since ShowHeldFriend draws from it when the row wakes. If
    // several records arrive while the row sleeps, the last one is drawn.
    msgFriendInfo = info;
    if (parentGO->IsDormant()) {
        NameById(info->friendId);
        return;
    }
    ShowFriend(*info);
}

// Does nothing for a row that was never given a friend, or that is dormant at the time; the record
// stays held for the next wake.
void FriendMainWidget::ShowHeldFriend() {
    if (msgFriendInfo && !parentGO->IsDormant()) {
        ShowFriend(*msgFriendInfo);
    }
}

void FriendMainWidget::ShowFriend(const MSG::MsgFriendInfo& info) {
    Shown now = ShownOf(info);
    // A reopened list refreshes every row, and most show again what they showed.
    if (shown == now) {
        // The offline text depends on the clock as well as on the record, so it can be out of date
        // although every compared field is equal.
        RefreshOfflineLine(info.isOnline, info.offlineTime);
        return;
    }
    shown = std::move(now);
    RefreshCommon(info);
    // A gift can be taken while it is there and has not been taken yet; once isGetPower is set the
    // button goes, even if isCanGetPower stays true.
    getButton->SetActive(info.isCanGetPower && !info.isGetPower);
    giveButton->SetActive(!info.haveSendPower);
    giveStateSprite->SetActive(info.haveSendPower);
    refreshFriendValue(kFriendValue);
    NameById(info.friendId);
}

void FriendMainWidget::NameById(std::uint64_t friendId) {
    // Formats and sets the name only for a different friend. This relies on the row's name being
    // set nowhere else, or namedId would no longer match it.
    if (namedId != friendId) {
        SetName(Format("{0}", friendId));
        namedId = friendId;
    }
}

// Copies the values instead of holding the record, so a record changed in place still compares as
// different. Every field that ShowFriend draws has to be listed here; one left out could change
// without the row being redrawn.
FriendMainWidget::Shown FriendMainWidget::ShownOf(const MSG::MsgFriendInfo& info) {
    return {.friendId = info.friendId,
            .headImage = info.headImage,
            .name = info.name,
            .vipType = info.vipType,
            .lv = info.lv,
            .isOnline = info.isOnline,
            .offlineTime = info.offlineTime,
            .isCanGetPower = info.isCanGetPower,
            .isGetPower = info.isGetPower,
            .haveSendPower = info.haveSendPower};
}

void FriendMainWidget::OnGive() {
    if (!msgFriendInfo) {
        return;
    }
    MSG::MsgFriendSendPowerReq request;
    request.friendId.push_back(msgFriendInfo->friendId);
    NetMgr::Instance().SendMsg(MSG_FRIEND_SEND_POWER_REQ, request);
}

// Whether a gift is waiting is not asked here, because ShowFriend shows the button only when one
// is. The limit on the player's power and the allowance of gifts are separate checks, and both
// must pass before the request is sent.
void FriendMainWidget::OnTake() {
    if (!msgFriendInfo || !PowerTool::CheckPlayerPowerLimit()) {
        return;
    }
    if (PowerGiftsLeft() == 0) {
        HintsUI::Instance().ShowByFormatMsgId("FriendUI_OverMaxPowerCnt",
                                              ConstValueTool::GetUInValue("FriendDrawPowerMaxNum"));
        return;
    }
    MSG::MsgFriendGetPowerReq request;
    request.friendId.push_back(msgFriendInfo->friendId);
    NetMgr::Instance().SendMsg(MSG_FRIEND_GET_POWER_REQ, request);
}

void FriendApplyWidget::Init(Handle<Node> node) {
    FriendPlayerRow::Init(std::move(node));
    agressButton = OnClick("ButtonContainer/AgressButton", [this] { Answer(true); });
    rejectButton = OnClick("ButtonContainer/RejectButton", [this] { Answer(false); });
}

// The node keeps the name the list gave it.
void FriendApplyWidget::Refresh(const Ref<MSG::MsgFriendBaseInfo>& info) {
    if (info) {
        userBaseInfo = info;
        RefreshCommon(*info);
    }
}

void FriendApplyWidget::Answer(bool accept) {
    if (!userBaseInfo) {
        return;
    }
    // The limit matters only for accepting, so an application can be refused while the friend list
    // is full.
    if (accept && IsFriendListFull()) {
        HintsUI::Instance().ShowByMsgId("FriendUI_FriendFull");
        return;
    }
    SendFriendResponse(userBaseInfo->friendId, accept);
}

void FriendFindWidget::Init(Handle<Node> node) {
    FriendPlayerRow::Init(std::move(node));
    applyStateSprite = BindNode("ButtonContainer/ApplyStateSprite");
    applyButton = BindNode("ButtonContainer/ApplyButton");
    OnClick("ButtonContainer/ApplyButton", {this, &FriendFindWidget::OnApply});
}

// The button and the state sprite are opposites, so exactly one of them is switched on. The entry
// must hold a baseInfo, which is read without a check.
void FriendFindWidget::Refresh(const Ref<FriendFindUserInfo>& info) {
    if (!info) {
        return;
    }
    friendBaseInfo = info;
    applyButton->SetActive(info->isValid);
    applyStateSprite->SetActive(!info->isValid);
    RefreshCommon(*info->baseInfo);
    SetName(Format("{0}", info->baseInfo->friendId));
}

void FriendFindWidget::OnApply() {
    if (!friendBaseInfo) {
        return;
    }
    if (IsFriendListFull()) {
        HintsUI::Instance().ShowByMsgId("FriendUI_FriendFull");
        return;
    }
    // The list is searched by id, although the request below asks by name.
    if (FriendMgr::Instance().IsHaveFriend(eFT_Friend, friendBaseInfo->baseInfo->friendId)) {
        HintsUI::Instance().ShowByMsgId("FriendUI_HaveFriend");
        return;
    }
    SendFriendRequest({friendBaseInfo->baseInfo->name});
    // Reached only after a request was sent; a click refused above leaves the row as it is.
    OnClickAction();
}

void FriendBlackListWidget::Init(Handle<Node> node) {
    FriendPlayerRow::Init(std::move(node));
    OnClick("ButtonContainer/RemoveButton", [this] {
        if (!msgFriendInfo) {
            return;
        }
        MSG::MsgFriendDeleteReq request;
        request.friendId = msgFriendInfo->friendId;
        // The delete request names the list it is meant for: eFT_BlackList, where eFT_Friend would
        // mean the friend list.
        request.style = eFT_BlackList;
        NetMgr::Instance().SendMsg(MSG_FRIEND_DELETE_REQ, request);
    });
}

// A null record leaves the previous one held and shown. Any other is drawn in full each time,
// without the comparison that friend rows make.
void FriendBlackListWidget::Refresh(const Ref<MSG::MsgFriendInfo>& info) {
    if (info) {
        msgFriendInfo = info;
        RefreshCommon(*info);
    }
}

}  // namespace wm
