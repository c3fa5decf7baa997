/*
 * Runs the page for finding new friends: a list of suggested players, a search by exact name with
 * a popup for the result, and a button that applies to everyone listed. The page stores no players
 * of its own. It sends requests, FriendMgr takes the replies and raises events, and Refresh then
 * redraws the rows from FriendMgr's search map.
 */
#include "config/msg_cfg_tool.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/controls/input_field.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "net/net_mgr.h"
#include "protocol/activity/friend.pb.h"
#include "social/friends/friend_mgr.h"
#include "social/friends/friend_pages.h"
#include "social/friends/friend_rows.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {

// Returns the message id of the refusal, or an empty string when the name may be sent. The length
// is counted in bytes, not characters: five characters of three bytes each count as 15.
std::string CheckSearchName(const std::string& name) {
    if (name.empty()) {
        return "FriendUI_NameEmpty";
    }
    if (static_cast<int>(name.size()) > FriendFindUIModule::kMaxNameBytes) {
        return "FriendUI_NameToLong";
    }
    if (name == PlayerMgr::Instance().GetRoleName()) {
        return "FriendUI_NameCantUs";
    }
    return {};
}

FriendFindSearchOneContainer::FriendFindSearchOneContainer(Handle<Node> node) : UIView(std::move(node)) {
    userWidget = MakeRef<FriendFindWidget>();
    userWidget->Init(BindNode("FriendWidget"));
    userWidget->OnClickAction = {this, [this] { SetVisible(false); }};
    OnClick("BlurButton", [this] { SetVisible(false); });
}

// A null player leaves the popup as it was, so a hidden one stays hidden.
void FriendFindSearchOneContainer::Refresh(const Ref<MSG::MsgFriendBaseInfo>& player) {
    if (!player) {
        return;
    }
    // This entry is made afresh and is not the one in FriendMgr's map, so the isValid flag that a
    // request reply clears there does not change here.
    userWidget->Refresh(MakeRef<FriendFindUserInfo>(player, true));
    SetVisible(true);
}

FriendFindUIModule::FriendFindUIModule(Handle<Node> node) : IFriendUIModule(std::move(node)) {
    searchOneContainer = MakeRef<FriendFindSearchOneContainer>(BindNode("SearchOneContainer"));
    noPlayerWidget = BindNode("NoPlayerWidget");
    numberLabel = Bind<Label>("TopContainer/NumberTitleLabel/NumberLabel");
    // Rows are keyed by player name, like FriendMgr's search map; Refresh relies on this when it
    // matches rows to the map's keys.
    friendDict = MakeRef<UIGridTemplate<std::string, FriendFindWidget>>(Bind<Grid>("ScrollView/Grid"),
                                                                        BindNode("ScrollView/FriendWidget"));
    searchInput = Bind<InputField>("TopContainer/NameInput");
    OnClick("TopContainer/SearchButton", {this, &FriendFindUIModule::OnSearchOne});
    UILogicToolMgr& buttons = UILogicToolMgr::Instance();
    buttons.SetButtonEvent_MsgCallbackResumeNormal(parentGO, "DownContainer/RefreshButton",
                                                   {this, &FriendFindUIModule::OnRefreshList},
                                                   MSG_FRIEND_SEARCH_PLAYER_LIST_RES);
    buttons.SetButtonEvent_MsgCallbackResumeNormal(parentGO, "DownContainer/ApplyAllButton",
                                                   {this, &FriendFindUIModule::OnApplyAll},
                                                   MSG_FRIEND_REQUEST_RES);
}

// Each handler added here is taken off in OnPreClose by the same member pointer, so a new one
// needs a line in both. The first Refresh comes last and draws whatever list FriendMgr still holds
// from before.
void FriendFindUIModule::OnPreOpen() {
    FriendMgr& friends = FriendMgr::Instance();
    friends.OnFriendUpdateAction.Add(this, &FriendFindUIModule::onFriendUpdateAction);
    friends.OnSearchPlayerInfoAction.Add(this, &FriendFindUIModule::onSearchPlayerInfoAction);
    friends.OnSearchOnePlayerInfoAction.Add(this, &FriendFindUIModule::onSearchOnePlayerInfoAction);
    friends.OnRequestResAction.Add(this, &FriendFindUIModule::onRequestResAction);
    searchOneContainer->SetVisible(false);
    Refresh(true);
}

void FriendFindUIModule::OnPreClose() {
    FriendMgr& friends = FriendMgr::Instance();
    friends.OnFriendUpdateAction.Remove(this, &FriendFindUIModule::onFriendUpdateAction);
    friends.OnSearchPlayerInfoAction.Remove(this, &FriendFindUIModule::onSearchPlayerInfoAction);
    friends.OnSearchOnePlayerInfoAction.Remove(this, &FriendFindUIModule::onSearchOnePlayerInfoAction);
    friends.OnRequestResAction.Remove(this, &FriendFindUIModule::onRequestResAction);
}

void FriendFindUIModule::onFriendUpdateAction() {
    Refresh(false);
}

void FriendFindUIModule::onSearchPlayerInfoAction() {
    Refresh(true);
}

// Rows whose names have left the map are deleted first, then the rest are reused or added and
// filled again. `reposition` is true for an opening or a newly arrived list; friend updates and
// request replies pass false, so the spring does not start while the player is reading.
void FriendFindUIModule::Refresh(bool reposition) {
    numberLabel->SetText(Format("{0}/{1}", FriendCount(), static_cast<int>(eFCD_Max_Friend_Number)));
    const FriendMgr::SearchMap& players = FriendMgr::Instance().GetAllSearchPlayer();
    friendDict->DeleteNoInList(players.Keys());
    noPlayerWidget->SetActive(players.empty());
    for (const auto& [name, player] : players) {
        friendDict->GetOrAdd(name)->Refresh(player);
    }
    friendDict->RePositionNow();
    if (reposition) {
        friendDict->SpringBeginDefault(kSpringStrength);
    }
}

void FriendFindUIModule::OnSearchOne() {
    // Sent as typed: blanks may be part of a name.
    const std::string name = searchInput->Value();
    if (const std::string refusal = CheckSearchName(name); !refusal.empty()) {
        HintsUI::Instance().ShowByMsgId(refusal);
        return;
    }
    MSG::MsgFriendSearchOnePlayerReq request;
    request.playerName = name;
    NetMgr::Instance().SendMsg(MSG_FRIEND_SEARCH_ONE_PLAYER_REQ, request);
    // The field is emptied only after sending; a refused name stays for the player to correct.
    searchInput->SetValue({});
}

void FriendFindUIModule::OnRefreshList() {
    // The wait counts from the last list received, not from the last press, since FriendMgr sets
    // the time on the reply. A press at exactly kRefreshSpacing is still refused.
    if (Time::Now() - FriendMgr::Instance().GetFindUserRefreshTime() <= kRefreshSpacing) {
        HintsUI::Instance().ShowByMsgId("FriendUI_RefreshTooQuick");
        return;
    }
    NetMgr::Instance().SendMsg(MSG_FRIEND_SEARCH_PLAYER_LIST_REQ, MSG::MsgFriendSearchPlayerListReq());
}

// Picks no more names than there are free places. With three places left and ten players listed,
// it stops after the third name taken. Players who are already friends are passed over and use up
// no place; with no room at all the list is empty.
List<std::string> FriendFindUIModule::NamesToApply() {
    const FriendMgr& friends = FriendMgr::Instance();
    const int room = static_cast<int>(eFCD_Max_Friend_Number) - FriendCount();
    List<std::string> names;
    for (const auto& [name, player] : friends.GetAllSearchPlayer()) {
        if (names.Count() >= room) {
            break;
        }
        if (!friends.IsHaveFriend(eFT_Friend, player->baseInfo->friendId)) {
            names.push_back(name);
        }
    }
    return names;
}

void FriendFindUIModule::OnApplyAll() {
    // Checked before collecting names so that the player is told why; NamesToApply would only come
    // back empty.
    if (IsFriendListFull()) {
        HintsUI::Instance().ShowByMsgId("FriendUI_FriendFull");
        return;
    }
    SendFriendRequest(NamesToApply());
}

void FriendFindUIModule::onSearchOnePlayerInfoAction(Ref<MSG::MsgFriendSearchOnePlayerRes> reply) {
    // A success without playerInfo shows neither popup nor hint, because the popup's Refresh
    // ignores null.
    if (reply->errorCode == eFE_Error_OK) {
        searchOneContainer->Refresh(reply->playerInfo);
        return;
    }
    HintsUI::Instance().ShowString(MsgCfgTool::GetErrorText("FriendUI_ErrorCode", reply->errorCode));
}

void FriendFindUIModule::onRequestResAction(Ref<MSG::MsgFriendRequestRes> reply) {
    // Only a reply with a single result gets a hint. One with several results is shown by the
    // redrawn rows alone.
    if (reply->retInfo.Count() == 1) {
        const std::uint32_t result = reply->retInfo[0]->result;
        HintsUI::Instance().ShowString(result == eFE_Error_OK
                                           ? MsgCfgTool::GetMsgByMsgId("FriendUI_RequestSuccess")
                                           : MsgCfgTool::GetErrorText("FriendUI_ErrorCode", result));
    }
    // FriendMgr clears isValid on the answered names before it raises this event, so the redraw
    // already sees them changed.
    Refresh(false);
}

}  // namespace wm
