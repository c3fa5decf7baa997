/*
 * Lets the player pick a whisper partner from two lists, recent contacts and friends, under a
 * small tab strip. Each list keeps one row per player id, reuses it on refresh and follows its own
 * manager while it is open. The choice is not stored anywhere: it is the tick on a row, read back
 * through GetUserId. A click on a row or a change of tab calls onPartnerChanged, after which the
 * owner can ask for the new partner.
 */
#include "social/chat/private_chat_container.h"

#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "protocol/activity/chat.pb.h"
#include "protocol/activity/friend.pb.h"
#include "social/chat/chat_mgr.h"
#include "social/friends/friend_mgr.h"
#include "social/social_tabs.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

// Also the bound for ids: any id from here up gets the name of twelve zeros, so such rows have no
// order among themselves.
constexpr std::uint64_t kHighestFirstBase = 999999999999;
constexpr Color kOfflineHead{0.55F, 0.55F, 0.55F, 1};
constexpr Color kOnlineHead{1, 1, 1, 1};

}  // namespace

std::string PrivateChatRowName(std::uint64_t playerId) {
    // Subtracting turns the order round, and the padding to 12 digits makes text order equal
    // number order. Id 1 gives 999999999998 and id 25 gives 999999999974, so 25 sorts first.
    return Format("{0:D12}", playerId < kHighestFirstBase ? kHighestFirstBase - playerId : 0);
}

void PrivateChatItem::Init(Handle<Node> node) {
    ITableItemValue::Init(std::move(node));
    headSprite = Bind<Sprite>("HeadBg/HeadSprite");
    nameLabel = Bind<Label>("NameLabel");
    lvLabel = Bind<Label>("LvLabel");
    // This label may be missing from a row, which is why RefreshFriend tests it before use.
    timeLabel = parentGO->Get<Label>("TimeLabel");
    checkSprite = BindNode("CheckSprite");
    OnClick("WidgetButton", [this] {
        SetCheck(true);
        // The id is read at the click, not when the handler is bound, because Init runs before
        // Fill has set it. The list's handler then unticks the other rows.
        onCheckItemAction(userId);
    });
}

void PrivateChatItem::Fill(std::uint64_t playerId, std::uint32_t headImage, const std::string& name,
                           std::string level) {
    userId = playerId;
    CommonUITool::SetPlayerHeadSprite(headSprite, headImage);
    nameLabel->SetText(name);
    lvLabel->SetText(std::move(level));
    // Rows are reused, so an old tick would otherwise live on after a refresh.
    SetCheck(false);
    SetName(PrivateChatRowName(playerId));
}

void PrivateChatItem::RefreshContact(const MSG::MsgTalkPlayerInfo& player) {
    Fill(player.playerId, player.headImage, player.playerName, Format("Lv.{0}", player.lv));
}

void PrivateChatItem::RefreshFriend(const MSG::MsgFriendInfo& friendInfo) {
    Fill(friendInfo.friendId, friendInfo.headImage, friendInfo.name, std::to_string(friendInfo.lv));
    // Set in both cases, since a reused row may still have the grey of a friend who was offline
    // before.
    headSprite->SetColor(friendInfo.isOnline ? kOnlineHead : kOfflineHead);
    if (timeLabel) {
        timeLabel->SetText(FriendMgr::OfflineDesc(friendInfo.offlineTime));
    }
}

void PrivateChatItem::SetCheck(bool checked) {
    checkSprite->SetActive(checked);
}

bool PrivateChatItem::IsCheck() const {
    return checkSprite->ActiveSelf();
}

IPrivateChatModule::IPrivateChatModule(Handle<Node> node, Action<> onPartnerChanged)
    : UIView(std::move(node)), onPartnerChanged(std::move(onPartnerChanged)) {
    chatItemTable = MakeRef<ItemTable>(Bind<Table>("ScrollView/Table"), BindNode("ScrollView/PlayerWidget"));
}

// Showing subscribes and hiding unsubscribes, whatever the state was, so callers hide a list
// before they show it again.
void IPrivateChatModule::SetVisible(bool visible) {
    if (visible) {
        OnPreOpen();
    } else {
        OnPreClose();
    }
    parentGO->SetActive(visible);
}

std::uint64_t IPrivateChatModule::GetCheckUserId() const {
    // 0 stands for no partner, so callers need no separate test for an empty list.
    std::uint64_t ticked = 0;
    for (const auto& [id, row] : chatItemTable->GetAllGridItem()) {
        if (row->IsCheck()) {
            ticked = id;
        }
    }
    return ticked;
}

void IPrivateChatModule::CheckUserId(std::uint64_t playerId) {
    for (const auto& [id, row] : chatItemTable->GetAllGridItem()) {
        // An id that has no row unticks them all, and GetCheckUserId then gives 0.
        row->SetCheck(id == playerId);
    }
}

Ref<PrivateChatItem> IPrivateChatModule::RowFor(std::uint64_t playerId) {
    if (const Ref<PrivateChatItem> row = chatItemTable->GetValue(playerId)) {
        return row;
    }
    // A new row is only wired to the click handler here; the caller fills it with the player's
    // data.
    return chatItemTable->Add(
        playerId, MakeRef<PrivateChatItem>(Action<std::uint64_t>{this, &IPrivateChatModule::OnRowChecked}));
}

void IPrivateChatModule::OnRowChecked(std::uint64_t playerId) {
    // The ticks must be settled before the callback, or an owner asking for the partner could
    // still get the previous one.
    CheckUserId(playerId);
    onPartnerChanged();
}

PrivateChatLeastModule::PrivateChatLeastModule(Handle<Node> node, Action<> onPartnerChanged)
    : IPrivateChatModule(std::move(node), std::move(onPartnerChanged)) {
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "ClearAllButton", [] { ChatMgr::Instance().ClearLeastUserReq(); },
        MSG_TALK_CLEAR_LEAST_USER_RES);
}

void PrivateChatLeastModule::OnPreOpen() {
    // Catches up with changes made while the list was hidden, as it is not subscribed then.
    Refresh();
    ChatMgr::Instance().OnPlayerLeastUserAction.Add(this, &PrivateChatLeastModule::Refresh);
}

void PrivateChatLeastModule::OnPreClose() {
    ChatMgr::Instance().OnPlayerLeastUserAction.Remove(this, &PrivateChatLeastModule::Refresh);
}

void PrivateChatLeastModule::Refresh() {
    const List<Ref<MSG::MsgTalkPlayerInfo>>& contacts = ChatMgr::Instance().GetPlayerLeastUser();
    List<std::uint64_t> ids;
    for (const Ref<MSG::MsgTalkPlayerInfo>& player : contacts) {
        ids.push_back(player->playerId);
    }
    // Rows of contacts that are gone are dropped first; the loop below then updates the remaining
    // rows and adds the missing ones.
    chatItemTable->DeleteNoInList(ids);
    for (const Ref<MSG::MsgTalkPlayerInfo>& player : contacts) {
        RowFor(player->playerId)->RefreshContact(*player);
    }
    // New rows need their places before the list is scrolled.
    chatItemTable->RePositionNow();
    // Back to the top of the list, as the layout has it.
    chatItemTable->ScrollToStart();
}

void PrivateChatFriendModule::OnPreOpen() {
    Refresh();
    FriendMgr::Instance().OnFriendUpdateAction.Add(this, &PrivateChatFriendModule::Refresh);
}

void PrivateChatFriendModule::OnPreClose() {
    FriendMgr::Instance().OnFriendUpdateAction.Remove(this, &PrivateChatFriendModule::Refresh);
}

void PrivateChatFriendModule::Refresh() {
    const FriendMgr::FriendMap& friends = FriendMgr::Instance().GetAllFriendInfo(eFT_Friend);
    chatItemTable->DeleteNoInList(friends.Keys());
    // Every friend is refreshed, online or not; the two differ only in the head's colour and the
    // time text.
    for (const auto& [id, info] : friends) {
        RowFor(id)->RefreshFriend(*info);
    }
    chatItemTable->RePositionNow();
    chatItemTable->ScrollToStart();
}

PrivateChatContainer::PrivateChatContainer(Handle<Node> node, Action<> onPartnerChanged)
    : UIView(std::move(node)), onPartnerChanged(std::move(onPartnerChanged)) {
    // ePCUITT_Friend doubles as the number of tabs because it is the last value, counted from 1. A
    // tab added after it has to take its place here.
    tabContainer = MakeRef<SocialTabStrip>(BindNode("TabContainer"), ePCUITT_Friend,
                                           Action<int>{this, &PrivateChatContainer::ShowTab}, "TabWidget{0}",
                                           "TabButton");
    leastModule =
        MakeRef<PrivateChatLeastModule>(BindNode("Container/LeastContainer"), this->onPartnerChanged);
    friendModule =
        MakeRef<PrivateChatFriendModule>(BindNode("Container/FriendContainer"), this->onPartnerChanged);
}

void PrivateChatContainer::SetVisible(bool visible) {
    parentGO->SetActive(visible);
    // Hiding leaves the lists as they are, still following their sources.
    if (visible) {
        // The recent contacts' refresh leaves no partner ticked.
        ShowLeastTab();
    }
}

void PrivateChatContainer::ShowLeastTab() {
    // Going through the strip keeps the highlighted tab and the list below it in step.
    tabContainer->ShowTabInfo(ePCUITT_Least);
}

void PrivateChatContainer::ShowTab(int tab) {
    // Both lists are hidden first, so the one that was open unsubscribes before either subscribes
    // again, even when the same tab is chosen twice.
    leastModule->SetVisible(false);
    friendModule->SetVisible(false);
    if (tab == ePCUITT_Least) {
        leastModule->SetVisible(true);
    } else {
        friendModule->SetVisible(true);
    }
    // The list just opened was refreshed and has no tick, so the owner learns here that the former
    // partner is no longer chosen.
    onPartnerChanged();
}

std::uint64_t PrivateChatContainer::GetUserId() const {
    // Only the list that shows is asked, so a tick left in the hidden one does not count.
    if (leastModule->IsVisible()) {
        return leastModule->GetCheckUserId();
    }
    if (friendModule->IsVisible()) {
        return friendModule->GetCheckUserId();
    }
    return 0;
}

}  // namespace wm
