#include "social/friends/select_friend_ui.h"

#include "engine/base/format.h"
#include "engine/gui/controls/input_field.h"
#include "engine/gui/layout/grid.h"
#include "protocol/activity/friend.pb.h"
#include "social/friends/friend_mgr.h"
#include "social/friends/friend_pages.h"
#include "social/friends/friend_value_badge.h"
#include "social/social_tabs.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

constexpr int kTabCount = 2;

}  // namespace

void SelectFriendGridItem::Init(Handle<Node> node) {
    FriendPlayerRow::Init(std::move(node));
    friendValueBadge = MakeRef<FriendValueBadge>(parentGO);
    OnClick("ButtonContainer/InviteButton", [this] {
        if (msgFriendInfo) {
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
    RefreshCommon(*info);
    friendValueBadge->Refresh(kFriendValue);
    SetName(Format("{0}", info->friendId));
}

WM_WINDOW(SelectFriendUI);

void SelectFriendUI::InitLocalLanguage() {
    TBaseUI::InitLocalLanguage();
    tabContainer = MakeRef<SocialTabStrip>(BindNode("Container/TabContainer"), kTabCount, [this](int tab) {
        Refresh(static_cast<eSelectFriendTabType>(tab));
    });
    grid = MakeRef<UIGridTemplate<std::uint64_t, SelectFriendGridItem>>(
        Bind<Grid>("Container/ScrollView/Grid"), BindNode("Container/ScrollView/FriendWidget"));
    searchInput = Bind<InputField>("Container/DownContainer/NameInput");
    searchContainer = BindNode("Container/DownContainer/SearchOneContainer");
    searchContainer->SetActive(false);
    OnClick("Container/DownContainer/SearchButton", {this, &SelectFriendUI::OnSearch});
    CloseOnClick("Container/BgContainer/CloseButton");
    CloseOnClick("Container/BgContainer/BlurButton");
}

void SelectFriendUI::ShowUI(Action<Ref<MSG::MsgFriendInfo>> onInvite,
                            Action<const std::string&> onSearchPlayer) {
    if (!CheckLoadResource()) {
        return;
    }
    onInviteButtonAction = std::move(onInvite);
    onSearchPlayerAction = std::move(onSearchPlayer);
    SetVisible(true);
}

void SelectFriendUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    // Rebuilt at every opening: a friend deleted since must not be picked, nor an offline time stand still.
    tabContainer->ShowTabInfo(static_cast<int>(eSelectFriendTabType::eSFTT_Friend));
}

void SelectFriendUI::OnPreClose() {
    TBaseUI::OnPreClose();
    searchContainer->SetActive(false);
}

void SelectFriendUI::Refresh(eSelectFriendTabType /*tab*/) {
    const FriendMgr::FriendMap& friends = FriendMgr::Instance().GetAllFriendInfo(eFT_Friend);
    grid->DeleteNoInList(friends.Keys());
    for (const auto& [id, info] : friends) {
        grid->GetOrAdd(id)->RefreshFriendInfo(info, {this, &SelectFriendUI::onInviteButton});
    }
    grid->RePositionNow();
}

void SelectFriendUI::onInviteButton(Ref<MSG::MsgFriendInfo> info) {
    SetVisible(false);
    onInviteButtonAction(info);
}

void SelectFriendUI::OnSearch() {
    // Sent as typed: blanks may be part of a name.
    const std::string name = searchInput->Value();
    if (const std::string refusal = CheckSearchName(name); !refusal.empty()) {
        HintsUI::Instance().ShowByMsgId(refusal);
        return;
    }
    onSearchPlayerAction(name);
    searchInput->SetValue({});
}

}  // namespace wm
