/*
 * Runs the friend, application and blacklist pages: each takes its records and counts from
 * FriendMgr, lists them as grid rows, and sends the player's requests for the whole list to the
 * server. A page subscribes to FriendMgr's events in OnPreOpen and leaves them in OnPreClose, so
 * whatever changed while it was closed is caught up by the refresh at the open. The buttons only
 * send; the replies come back through those events, which show a hint or refresh the page. The
 * friend page lists its rows again only when FriendMgr's change count has moved, while the other
 * two list theirs at every refresh.
 */
#include "social/friends/friend_pages.h"

#include <limits>
#include <type_traits>

#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "net/net_mgr.h"
#include "protocol/activity/friend.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "social/friends/friend_mgr.h"
#include "social/friends/friend_rows.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

bool IsFriendOpen() {
    return FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_Friend);
}

// Friends held over the shared limit: 12 friends give "12/50".
std::string FriendCountText() {
    return Format("{0}/{1}", FriendCount(), static_cast<int>(eFCD_Max_Friend_Number));
}

// The rows are placed at every call, but the spring starts only on request. Refreshes that come
// from events pass false, so a server update starts no spring under a player who is scrolling.
template <class Grid>
void PlaceRows(Grid& grid, bool reposition) {
    grid.RePositionNow();
    if (reposition) {
        grid.SpringBeginDefault(IFriendUIModule::kSpringStrength);
    }
}

/// One row per entry of the map, in its order, each given its record; the empty note when there is none.
template <class Grid, class Map>
void ListRows(Grid& grid, const Map& entries, Handle<Node> emptyNote) {
    // Asked of the map, so that hundreds of keys are not copied at each open to find none gone.
    List<std::remove_cvref_t<decltype(entries.Keys().front())>> gone;
    // The stale keys are gathered first and removed afterwards, so the grid's items are not
    // changed while they are being walked.
    for (const auto& [key, row] : grid.GetAllGridItem()) {
        if (!entries.Contains(key)) {
            gone.push_back(key);
        }
    }
    for (const auto& key : gone) {
        grid.Remove(key, false);
    }
    emptyNote->SetActive(entries.empty());
    // A key that already has a row keeps it and only gets the record again; GetOrAdd makes rows
    // for new keys alone. With rows 1, 2, 3 and entries 2, 3, 4, row 1 was removed above, 2 and 3
    // are refreshed and 4 is added.
    for (const auto& [key, record] : entries) {
        grid.GetOrAdd(key)->Refresh(record);
    }
}

// Listing comes before placing, since rows added or removed afterwards would leave the grid laid
// out for the old set.
template <class Grid, class Map>
void RebuildRows(Grid& grid, const Map& entries, Handle<Node> emptyNote, bool reposition) {
    ListRows(grid, entries, emptyNote);
    PlaceRows(grid, reposition);
}

/// The row holding a record that stands highest in its grid; the first of equals.
template <class Cell, class Grid, class Held>
Ref<Cell> Topest(const Grid& grid, Held held) {
    Ref<Cell> top;
    // Starting from the lowest float lets rows at negative heights win. With rows at 0, -100 and
    // -200, where the one at 0 holds no record, the row at -100 is returned. If no row holds a
    // record, the result stays null.
    float height = std::numeric_limits<float>::lowest();
    for (const Ref<Cell>& cell : grid.GetValues()) {
        const float y = cell->GetSceneNode()->LocalPosition().y;
        if (held(*cell) && y > height) {
            top = cell;
            height = y;
        }
    }
    return top;
}

}  // namespace

FriendMainUIModule::FriendMainUIModule(Handle<Node> node) : IFriendUIModule(std::move(node)) {
    friendDict = MakeRef<UIGridTemplate<std::uint64_t, FriendMainWidget>>(
        Bind<Grid>("ScrollView/Grid"), BindNode("ScrollView/FriendWidget"));
    noFriendWidget = BindNode("NoFriendWidget");
    friendNumberLabel = Bind<Label>("DownContainer/NumberContainer/ValueLabel");
    getNumberLabel = Bind<Label>("DownContainer/GetContainer/ValueLabel");
    OnClick("NoFriendWidget/AddFriendButton",
            [] { FriendUI::Instance().ShowUIByTabType(eFriendTabType::eFTT_Find); });
    // Each button is tied to the reply of the request it sends. Tied to the other message, it
    // would resume on an answer that is not its own.
    UILogicToolMgr& buttons = UILogicToolMgr::Instance();
    buttons.SetButtonEvent_MsgCallbackResumeNormal(parentGO, "DownContainer/GetAllButton",
                                                   {this, &FriendMainUIModule::OnTakeAll},
                                                   MSG_FRIEND_GET_POWER_RES);
    buttons.SetButtonEvent_MsgCallbackResumeNormal(parentGO, "DownContainer/SendAllButton",
                                                   {this, &FriendMainUIModule::OnGiveAll},
                                                   MSG_FRIEND_SEND_POWER_RES);
}

// The refresh is needed at each open because a closed page hears no events. Unlike the other two
// pages here, this one opens without starting the spring.
void FriendMainUIModule::OnPreOpen() {
    Refresh(false);
    FriendMgr& friends = FriendMgr::Instance();
    friends.OnFriendUpdateAction.Add(this, &FriendMainUIModule::onFriendUpdateAction);
    friends.OnGetPowerResAction.Add(this, &FriendMainUIModule::onGetPowerResAction);
    friends.OnSendPowerResAction.Add(this, &FriendMainUIModule::onSendPowerResAction);
}

// Must take off exactly what OnPreOpen added; a handler added there and not removed here would go
// on being called while the page is closed.
void FriendMainUIModule::OnPreClose() {
    FriendMgr& friends = FriendMgr::Instance();
    friends.OnFriendUpdateAction.Remove(this, &FriendMainUIModule::onFriendUpdateAction);
    friends.OnGetPowerResAction.Remove(this, &FriendMainUIModule::onGetPowerResAction);
    friends.OnSendPowerResAction.Remove(this, &FriendMainUIModule::onSendPowerResAction);
}

void FriendMainUIModule::onFriendUpdateAction() {
    Refresh(false);
}

// The second label shows the gifts still to be taken, not those already taken: with a maximum of
// 20 and 5 taken it reads "15/20". Labels and placing are redone at every call, the listing only
// when the friend list changed.
void FriendMainUIModule::Refresh(bool reposition) {
    friendNumberLabel->SetText(FriendCountText());
    const std::uint32_t most = ConstValueTool::GetUInValue("FriendDrawPowerMaxNum");
    getNumberLabel->SetText(Format("{0}/{1}", PowerGiftsLeft(), most));
    ListChangedRows();
    PlaceRows(*friendDict, reposition);
}

// Friends as the rows last listed them need no look-up of hundreds of rows: each row that runs shows its own
// record as it stands now as the page comes up, and a dormant one as it wakes (`RowWake`).
void FriendMainUIModule::ListChangedRows() {
    const FriendMgr& friends = FriendMgr::Instance();
    // rowsListed is empty until the first listing, and an empty optional differs from any count,
    // so the first call lists the rows even when the count is still 0. The empty note is set by
    // the same listing and otherwise stays as it was.
    if (rowsListed != friends.FriendListChanges()) {
        ListRows(*friendDict, friends.GetAllFriendInfo(eFT_Friend), noFriendWidget);
        rowsListed = friends.FriendListChanges();
    }
}

// The order matters: rows have to exist before they are placed, and be placed before the view
// measures them.
void FriendMainUIModule::PrepareRows() {
    ListChangedRows();
    // Placed only at the open, every row would stand moved since the window last listed its pictures, and
    // the next open would walk them all again.
    friendDict->GetUIGrid()->Reposition();
    // Measured only at the open, the view would walk every row in the first frame the player waits for.
    friendDict->GetScrollView()->MeasureContent();
}

// The allowance is asked before the friends are walked, so a player who has used it up costs no
// walk over the list.
bool FriendMainUIModule::IsHaveRedPoint() const {
    return IsFriendOpen() && PowerGiftsLeft() > 0 && !PowerToTake().empty();
}

// Takes friends in map order until the remaining allowance is filled: with 2 gifts left and gifts
// waiting from 11, 12 and 13, it gives 11 and 12. With nothing left it stops at the first friend
// and gives an empty list.
List<std::uint64_t> FriendMainUIModule::PowerToTake() {
    const std::uint32_t left = PowerGiftsLeft();
    List<std::uint64_t> ids;
    for (const auto& [id, info] : FriendMgr::Instance().GetAllFriendInfo(eFT_Friend)) {
        if (static_cast<std::uint32_t>(ids.Count()) >= left) {
            break;
        }
        if (info->isCanGetPower && !info->isGetPower) {
            ids.push_back(id);
        }
    }
    return ids;
}

void FriendMainUIModule::OnTakeAll() {
    // Asked first because PowerToTake is also empty when the allowance is used up. Past this
    // check, an empty list can only mean that no friend has a gift waiting, so each hint fits its
    // case.
    if (PowerGiftsLeft() == 0) {
        HintsUI::Instance().ShowByFormatMsgId("FriendUI_OverMaxPowerCnt",
                                              ConstValueTool::GetUInValue("FriendDrawPowerMaxNum"));
        return;
    }
    MSG::MsgFriendGetPowerReq request;
    request.friendId = PowerToTake();
    if (request.friendId.empty()) {
        HintsUI::Instance().ShowByMsgId("FriendUI_NoOneCanGetPower");
        return;
    }
    NetMgr::Instance().SendMsg(MSG_FRIEND_GET_POWER_REQ, request);
}

// Giving has no allowance here, unlike taking: the request names every friend whose haveSendPower
// is still false. The records are not marked by this method, so the rows change only once
// FriendMgr holds new ones.
void FriendMainUIModule::OnGiveAll() {
    MSG::MsgFriendSendPowerReq request;
    for (const auto& [id, info] : FriendMgr::Instance().GetAllFriendInfo(eFT_Friend)) {
        if (!info->haveSendPower) {
            request.friendId.push_back(id);
        }
    }
    if (request.friendId.empty()) {
        HintsUI::Instance().ShowByMsgId("FriendUI_NoOneCanSendPower");
        return;
    }
    NetMgr::Instance().SendMsg(MSG_FRIEND_SEND_POWER_REQ, request);
}

Ref<FriendMainWidget> FriendMainUIModule::GetTopestMainWidget() const {
    return Topest<FriendMainWidget>(
        *friendDict, [](const FriendMainWidget& row) { return row.GetFriendInfo() != nullptr; });
}

// The find page's lives here beside it, with the one way of choosing.
Ref<FriendFindWidget> FriendFindUIModule::GetTopestFindWidget() const {
    return Topest<FriendFindWidget>(
        *friendDict, [](const FriendFindWidget& row) { return row.GetFriendFindUserInfo() != nullptr; });
}

void FriendMainUIModule::onSendPowerResAction(Ref<MSG::MsgFriendSendPowerRes> /*reply*/) {
    HintsUI::Instance().ShowByMsgId("FriendUI_SendPowerSuccess");
}

void FriendMainUIModule::onGetPowerResAction(Ref<MSG::MsgFriendGetPowerRes> /*reply*/) {
    // The power of one gift, however many were taken.
    HintsUI::Instance().ShowByFormatMsgId("FriendUI_GetPowerSuccess",
                                          ConstValueTool::GetUInValue("EachFriendDrawPower"));
}

FriendApplyUIModule::FriendApplyUIModule(Handle<Node> node) : IFriendUIModule(std::move(node)) {
    numberLabel = Bind<Label>("TopContainer/NumberTitleLabel/NumberLabel");
    applyNumberLabel = Bind<Label>("DownContainer/NumberTitleLabel/NumberLabel");
    friendGridTable = MakeRef<UIGridTemplate<std::uint64_t, FriendApplyWidget>>(
        Bind<Grid>("ScrollView/Grid"), BindNode("ScrollView/FriendWidget"));
    noApplyerWidget = BindNode("NoApplyWidget");
    OnClick("DownContainer/RefuseAllButton", [this] { AnswerAll(false); });
    OnClick("DownContainer/AgressAllButton", [this] { AnswerAll(true); });
}

void FriendApplyUIModule::OnPreOpen() {
    Refresh(true);
    FriendMgr& friends = FriendMgr::Instance();
    friends.OnFriendUpdateAction.Add(this, &FriendApplyUIModule::onFriendUpdateAction);
    friends.OnFriendApplyAction.Add(this, &FriendApplyUIModule::onFriendApplyAction);
    friends.OnResponseResAction.Add(this, &FriendApplyUIModule::onResponseResAction);
}

void FriendApplyUIModule::OnPreClose() {
    FriendMgr& friends = FriendMgr::Instance();
    friends.OnFriendUpdateAction.Remove(this, &FriendApplyUIModule::onFriendUpdateAction);
    friends.OnFriendApplyAction.Remove(this, &FriendApplyUIModule::onFriendApplyAction);
    friends.OnResponseResAction.Remove(this, &FriendApplyUIModule::onResponseResAction);
}

// This page also shows the friend count, so it follows changes of the friend list as well as those
// of the applications.
void FriendApplyUIModule::onFriendUpdateAction() {
    Refresh(false);
}

void FriendApplyUIModule::onFriendApplyAction() {
    Refresh(false);
}

// Goes through every application at each call; there is no change count here as there is for the
// friend list.
void FriendApplyUIModule::Refresh(bool reposition) {
    const FriendMgr::ApplyMap& applications = FriendMgr::Instance().GetAllApplyUserInfo();
    numberLabel->SetText(FriendCountText());
    applyNumberLabel->SetText(Format("{0}", applications.Count()));
    RebuildRows(*friendGridTable, applications, noApplyerWidget, reposition);
}

bool FriendApplyUIModule::IsHaveRedPoint() const {
    return IsFriendOpen() && !FriendMgr::Instance().GetAllApplyUserInfo().empty();
}

// Answers all applications in one request. Accepting needs room for at least one friend: at 50
// friends it is refused here, while at 49 with three applications all three are sent. Refusing
// them works with a full list too. The applications stay in FriendMgr's map, so the rows remain
// until it changes.
void FriendApplyUIModule::AnswerAll(bool accept) {
    const FriendMgr::ApplyMap& applications = FriendMgr::Instance().GetAllApplyUserInfo();
    if (applications.empty()) {
        HintsUI::Instance().ShowByMsgId(accept ? "FriendUI_NoAcceptPlayer" : "FriendUI_NoRejectPlayer");
        return;
    }
    if (accept && IsFriendListFull()) {
        HintsUI::Instance().ShowByMsgId("FriendUI_FriendFull");
        return;
    }
    MSG::MsgFriendResponseReq request;
    for (const std::uint64_t id : applications.Keys()) {
        auto answer = MakeRef<MSG::MsgFriendResponseInfo>();
        answer->playerId = id;
        answer->isAccepted = accept;
        request.friendResponseInfo.push_back(answer);
    }
    NetMgr::Instance().SendMsg(MSG_FRIEND_RESPONSE_REQ, request);
}

void FriendApplyUIModule::onResponseResAction(Ref<MSG::MsgFriendResponseRes> reply) {
    // Done before the early return below, so that a reply with several results still brings the
    // page up to date.
    Refresh(false);
    // Only a reply with a single result gets a hint, since one hint could not speak for several
    // outcomes. The inner info must be there too, because its isAccepted chooses the wording at
    // the end.
    if (reply->retInfo.Count() != 1 || !reply->retInfo[0]->friendResponseInfo) {
        return;
    }
    const MSG::MsgFriendResponseRetInfo& entry = *reply->retInfo[0];
    // Success is 1 and not 0, so the code is compared with eFE_Error_OK; testing it as a plain
    // truth value would let the errors from 2 upwards pass for success.
    if (entry.errorCode != eFE_Error_OK) {
        HintsUI::Instance().ShowString(MsgCfgTool::GetErrorText("FriendUI_ErrorCode", entry.errorCode));
        return;
    }
    HintsUI::Instance().ShowByMsgId(entry.friendResponseInfo->isAccepted ? "FriendUI_Apply_AgressSuccess"
                                                                         : "FriendUI_Apply_RejectSuccess");
}

FriendBlackListUIModule::FriendBlackListUIModule(Handle<Node> node) : IFriendUIModule(std::move(node)) {
    numberLabel = Bind<Label>("TopContainer/NumberTitleLabel/NumberLabel");
    blackListGridTable = MakeRef<UIGridTemplate<std::uint64_t, FriendBlackListWidget>>(
        Bind<Grid>("ScrollView/Grid"), BindNode("ScrollView/FriendWidget"));
    noBlackListWidget = BindNode("NoBlackListWidget");
}

void FriendBlackListUIModule::OnPreOpen() {
    Refresh(true);
    FriendMgr& friends = FriendMgr::Instance();
    friends.OnFriendUpdateAction.Add(this, &FriendBlackListUIModule::onFriendUpdateAction);
    friends.OnDeleteResAction.Add(this, &FriendBlackListUIModule::onDeleteResAction);
}

void FriendBlackListUIModule::OnPreClose() {
    FriendMgr& friends = FriendMgr::Instance();
    friends.OnFriendUpdateAction.Remove(this, &FriendBlackListUIModule::onFriendUpdateAction);
    friends.OnDeleteResAction.Remove(this, &FriendBlackListUIModule::onDeleteResAction);
}

void FriendBlackListUIModule::onFriendUpdateAction() {
    Refresh(false);
}

// The blacklist has its own limit, apart from that of the friends: three entries read "3/30".
void FriendBlackListUIModule::Refresh(bool reposition) {
    const FriendMgr::FriendMap& blacklist = FriendMgr::Instance().GetAllFriendInfo(eFT_BlackList);
    numberLabel->SetText(Format("{0}/{1}", blacklist.Count(), static_cast<int>(eFCD_Max_BlackList_Number)));
    RebuildRows(*blackListGridTable, blacklist, noBlackListWidget, reposition);
}

// Gives the hint only. The row leaves the page through onFriendUpdateAction, once the blacklist
// itself no longer has the player.
void FriendBlackListUIModule::onDeleteResAction(Ref<MSG::MsgFriendDeleteRes> /*reply*/) {
    HintsUI::Instance().ShowByMsgId("FriendUI_DeleteSuccess");
}

}  // namespace wm
