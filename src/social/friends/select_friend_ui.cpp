/*
 * Shows a window of friends to pick from and reports the choice, or a typed name, through two
 * callbacks. ShowUI stores the callbacks and shows the window; opening asks the tab container for
 * the friends tab, and a change of tab calls back into Refresh, which brings the rows in line with
 * FriendMgr. A click on a row travels from the row's stored record to onInviteButton, which hides
 * the window and then tells the caller.
 */
#include "social/friends/select_friend_ui.h"

#include "engine/base/format.h"
#include "engine/gui/controls/input_field.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "protocol/activity/friend.pb.h"
#include "social/friends/friend_mgr.h"
#include "social/friends/friend_pages.h"
#include "social/friends/friend_value_badge.h"
#include "ui/boxes/hints_ui.h"
#include "ui/common_ui_tool.h"

namespace wm {
namespace {

using enum eSelectFriendTabType;

}  // namespace

void SelectFriendGridItem::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    headSprite = Bind<Sprite>("HeadBgSprite/HeadSprite");
    friendValueBadge = MakeRef<FriendValueBadge>(parentGO);
    nameLabel = Bind<Label>("NameLabel");
    lvLabel = Bind<Label>("LvTitleLabel/LvLabel");
    offlineLabel = Bind<Label>("StatusTitleLabel/OfflineLabel");
    onlineLabel = BindNode("StatusTitleLabel/OnlineLabel");
    // Bound once per row. The handler reads the callback and the record at the time of the click,
    // so a row that is refreshed again reports its latest friend.
    OnClick("ButtonContainer/InviteButton", [this] {
        if (onInviteButtonAction) {
            onInviteButtonAction(msgFriendInfo);
        }
    });
}

void SelectFriendGridItem::RefreshFriendInfo(const Ref<MSG::MsgFriendInfo>& info,
                                             Action<Ref<MSG::MsgFriendInfo>> onInvite) {
    onInviteButtonAction = std::move(onInvite);
    if (!info) {
        return;
    }
    msgFriendInfo = info;
    CommonUITool::SetPlayerHeadSprite(headSprite, info->headImage);
    friendValueBadge->Refresh(kFriendValue);
    nameLabel->SetText(info->name);
    lvLabel->SetText(Format("{0}", info->lv));
    onlineLabel->SetActive(info->isOnline);
    offlineLabel->GetNode()->SetActive(!info->isOnline);
    // The text is worked out only for offline friends; for an online one the label is hidden, so
    // whatever it held before does not show.
    if (!info->isOnline) {
        offlineLabel->SetText(FriendMgr::OfflineDesc(info->offlineTime));
    }
    SetName(Format("{0}", info->friendId));
}

SelectFriendTabItem::SelectFriendTabItem(Handle<Node> node, eSelectFriendTabType tabType,
                                         Action<eSelectFriendTabType> onClick)
    : UIView(std::move(node)), type(tabType), onClickTabAction(std::move(onClick)) {
    selectSprite = BindNode("SelectedSprite");
    unSelectSprite = BindNode("UnSelectedSprite");
    OnClick({}, [this] { onClickTabAction(type); });
}

void SelectFriendTabItem::SetSelect(bool selected) {
    selectSprite->SetActive(selected);
    unSelectSprite->SetActive(!selected);
}

bool SelectFriendTabItem::GetSelectState() const {
    return selectSprite->ActiveSelf();
}

// The parameter has the same name as the member and hides it in the body, where it has already
// been moved from. Code added to the body must use this->onShowTab.
SelectFriendTabContainer::SelectFriendTabContainer(Handle<Node> node, Action<eSelectFriendTabType> onShowTab)
    : UIView(std::move(node)), onShowTab(std::move(onShowTab)) {
    // The enum's number is part of the node name, so eSFTT_Friend, which is 1, binds "TabButton1".
    // Renumbering the enum would need the layout to change with it.
    for (const eSelectFriendTabType tab : {eSFTT_Friend, eSFTT_Nearby}) {
        tabDic.Set(tab, MakeRef<SelectFriendTabItem>(
                            BindNode(Format("TabButton{0}", static_cast<int>(tab))), tab,
                            Action<eSelectFriendTabType>{this, &SelectFriendTabContainer::ShowTab}));
    }
}

void SelectFriendTabContainer::ShowTab(eSelectFriendTabType tabType) {
    if (tabType == curTabType) {
        return;
    }
    for (const Ref<SelectFriendTabItem>& tab : tabDic.Values()) {
        tab->SetSelect(false);
    }
    // Set before the callback runs, so a callback that asks for the same tab again returns at the
    // top instead of looping.
    curTabType = tabType;
    if (tabDic.Contains(curTabType)) {
        tabDic.At(curTabType)->SetSelect(true);
    }
    onShowTab(curTabType);
}

SelectFriendSearchContainer::SelectFriendSearchContainer(Handle<Node> node) : UIView(std::move(node)) {
    // No grid creates this row, so it is initialised by hand; its controls must be bound before
    // Refresh fills them.
    searchPlayerWidget = MakeRef<SelectFriendGridItem>();
    searchPlayerWidget->Init(BindNode("FriendWidget"));
    OnClick("BlurButton", [this] { SetVisable(false); });
}

void SelectFriendSearchContainer::Refresh(const Ref<MSG::MsgFriendInfo>& info,
                                          Action<Ref<MSG::MsgFriendInfo>> onInvite) {
    searchPlayerWidget->RefreshFriendInfo(info, std::move(onInvite));
    SetVisable(true);
}

WM_WINDOW(SelectFriendUI);

void SelectFriendUI::InitLocalLanguage() {
    TBaseUI::InitLocalLanguage();
    // Building the container shows no tab yet, so Refresh is not called before the grid below
    // exists.
    tabContainer = MakeRef<SelectFriendTabContainer>(
        BindNode("Container/TabContainer"), Action<eSelectFriendTabType>{this, &SelectFriendUI::Refresh});
    grid = MakeRef<UIGridTemplate<std::uint64_t, SelectFriendGridItem>>(
        Bind<Grid>("Container/ScrollView/Grid"), BindNode("Container/ScrollView/FriendWidget"));
    searchInput = Bind<InputField>("Container/DownContainer/NameInput");
    searchContainer =
        MakeRef<SelectFriendSearchContainer>(BindNode("Container/DownContainer/SearchOneContainer"));
    searchContainer->SetVisable(false);
    OnClick("Container/DownContainer/SearchButton", {this, &SelectFriendUI::OnSearch});
    CloseOnClick("Container/BgContainer/CloseButton");
    CloseOnClick("Container/BgContainer/BlurButton");
}

void SelectFriendUI::ShowUI(Action<Ref<MSG::MsgFriendInfo>> onInvite,
                            Action<const std::string&> onSearchPlayer) {
    if (!CheckLoadResource()) {
        return;
    }
    // Stored before the window is shown, so the callbacks are in place by the time anything can be
    // clicked. When loading fails above, the earlier ones stay.
    onInviteButtonAction = std::move(onInvite);
    onSearchPlayerAction = std::move(onSearchPlayer);
    SetVisible(true);
}

// The friends tab, when it is still the current one, keeps the rows of its last build.
void SelectFriendUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    // The current tab outlasts a close. The first opening goes from eSFTT_NONE to friends and
    // builds the rows; after a close on the nearby tab, the next opening changes tab and so
    // rebuilds them.
    tabContainer->ShowTab(eSFTT_Friend);
}

void SelectFriendUI::OnPreClose() {
    TBaseUI::OnPreClose();
    searchContainer->SetVisable(false);
}

void SelectFriendUI::Refresh(eSelectFriendTabType /*tab*/) {
    const FriendMgr::FriendMap& friends = FriendMgr::Instance().GetAllFriendInfo(eFT_Friend);
    // Rows of people no longer in the map go first, then the rest are reused or added. With rows
    // 1, 2, 3 and friends 2, 3, 4, row 1 goes, 2 and 3 are refilled and 4 is new.
    grid->DeleteNoInList(friends.Keys());
    for (const auto& [id, info] : friends) {
        // Rows get the window's own method, not the caller's callback, so that the window is
        // hidden before the caller hears of the pick.
        grid->GetOrAdd(id)->RefreshFriendInfo(info, {this, &SelectFriendUI::onInviteButton});
    }
    grid->RePositionNow();
}

void SelectFriendUI::onInviteButton(Ref<MSG::MsgFriendInfo> info) {
    // Hidden first, so a caller that opens this window again from its callback does not have it
    // closed straight after.
    SetVisible(false);
    if (onInviteButtonAction) {
        onInviteButtonAction(info);
    }
}

void SelectFriendUI::OnSearch() {
    // Sent as typed: blanks may be part of a name.
    const std::string name = searchInput->Value();
    // An empty result means the name is accepted; otherwise it is the id of the hint to show. A
    // refused name stays in the field for the player to correct.
    if (const std::string refusal = CheckSearchName(name); !refusal.empty()) {
        HintsUI::Instance().ShowByMsgId(refusal);
        return;
    }
    if (onSearchPlayerAction) {
        onSearchPlayerAction(name);
    }
    searchInput->SetValue({});
}

}  // namespace wm
