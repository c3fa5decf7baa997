/*
 * Runs the friend window as four pages of which a tab shows one, and keeps red points in step with
 * the server. Init subscribes to the friend events before any open, so updateRedSprite can mark
 * the tabs and the HUD icon while the window is closed. An open goes from ShowUIByTabType through
 * OnPreOpen to the tab strip, which was given ShowTab as its callback. ShowTab picks a page by
 * type, and ShowFriendModule closes the others before it opens that one.
 */
#include "social/friends/friend_ui.h"

#include "config/atlas_config.h"
#include "core/edition.h"
#include "net/net_mgr.h"
#include "protocol/activity/friend.pb.h"
#include "social/friends/friend_mgr.h"
#include "social/friends/friend_pages.h"
#include "ui/hud/icons/main_bottom_icon_container.h"
#include "ui/hud/icons/main_icon_ui.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/trvx_ui_tool.h"
#include "ui/ui_context_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

// Both hooks run before the node changes its state, so a page still counts as visible inside
// OnPreClose and as hidden inside OnPreOpen.
void IFriendUIModule::SetVisible(bool visible) {
    if (visible) {
        OnPreOpen();
    } else {
        OnPreClose();
    }
    parentGO->SetActive(visible);
}

WM_WINDOW(FriendUI);

std::string FriendUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void FriendUI::Init() {
    TBaseUI::Init();
    SubscribeRedPoints(true);
}

void FriendUI::Release() {
    TBaseUI::Release();
    SubscribeRedPoints(false);
}

void FriendUI::SubscribeRedPoints(bool subscribe) {
    FriendMgr& friends = FriendMgr::Instance();
    // Serves both directions for one event. The handler accepts whatever arguments the event
    // carries and ignores them, since a red point is worked out anew from the pages.
    const auto Follow = [this, subscribe](auto& event) {
        if (subscribe) {
            event.Add(this, [this](const auto&...) { updateRedSprite(); });
        } else {
            event.RemoveAll(this);
        }
    };
    Follow(friends.OnFriendUpdateAction);
    Follow(friends.OnFriendApplyAction);
    Follow(friends.OnSearchPlayerInfoAction);
    Follow(friends.OnSearchOnePlayerInfoAction);
    Follow(friends.OnRequestResAction);
    Follow(friends.OnResponseResAction);
    Follow(friends.OnGetPowerResAction);
    if (subscribe) {
        // A second handler on an event that Follow already covers. When unsubscribing, the
        // RemoveAll in Follow takes this one off too, so the else branch only has the stage event
        // left.
        friends.OnFriendUpdateAction.Add(this, &FriendUI::prepareFriendRows);
        StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(
            this, [this](eGameStage, eGameStage) { prepareFriendRows(); });
    } else {
        StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
    }
}

// The game loads this window on its way into the world, before the friends arrive: the list's rows are built
// and filled while the list is hidden, not while the player waits for the first open. A list on show, or
// shown last, keeps its own rows.
void FriendUI::prepareFriendRows() {
    // An event may come before the layout is loaded. The list is then null and nothing is
    // prepared; OnInitUICtrl calls this again once the pages exist.
    if (const Ref<FriendMainUIModule> list = GetFriendModule<FriendMainUIModule>();
        list && !list->IsVisible()) {
        list->PrepareRows();
    }
}

void FriendUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this);
    tabContainer =
        MakeRef<FriendTabContainer>(BindNode("TabContainer"), Action<int>{this, &FriendUI::ShowTab});
    // By tab: the list, the search, the applications, the blacklist.
    friendUIModuleDict = {
        MakeRef<FriendMainUIModule>(BindNode("FriendContainer/FriendContainer")),
        MakeRef<FriendFindUIModule>(BindNode("FriendContainer/FindContainer")),
        MakeRef<FriendApplyUIModule>(BindNode("FriendContainer/ApplyContainer")),
        MakeRef<FriendBlackListUIModule>(BindNode("FriendContainer/BlackListContainer")),
    };
    prepareFriendRows();
}

void FriendUI::ShowUIByTabType(eFriendTabType tab) {
    // Set before SetVisible, because OnPreOpen reads tabType to choose the first page.
    tabType = tab;
    if (IsVisible()) {
        tabContainer->ShowTabInfo(static_cast<int>(tab));
        return;
    }
    SetVisible(true);
}

void FriendUI::ShowTab(int tab) {
    switch (static_cast<eFriendTabType>(tab)) {
        case eFriendTabType::eFTT_Main:
            ShowFriendModule<FriendMainUIModule>();
            break;
        case eFriendTabType::eFTT_Find:
            ShowFriendModule<FriendFindUIModule>();
            break;
        case eFriendTabType::eFTT_Apply:
            ShowFriendModule<FriendApplyUIModule>();
            break;
        case eFriendTabType::eFTT_BlackList:
            ShowFriendModule<FriendBlackListUIModule>();
            break;
    }
}

void FriendUI::ShowFriendModule(const Ref<IFriendUIModule>& shown) {
    // The page to show is closed as well, so picking the tab already on show runs its OnPreClose
    // and then its OnPreOpen.
    for (const Ref<IFriendUIModule>& page : friendUIModuleDict) {
        page->SetVisible(false);
    }
    shown->SetVisible(true);
}

void FriendUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    tabContainer->ShowTabInfo(static_cast<int>(tabType));
    UIContextMgr::Instance().Push(this, {this, [this] { ShowUIByTabType(tabType); }});
    // Asks for suggested players only when the refresh time has run out; until then an open sends
    // no request.
    if (FriendMgr::Instance().GetFindUserRefreshTime() <= 0) {
        NetMgr::Instance().SendMsg(MSG_FRIEND_SEARCH_PLAYER_LIST_REQ, MSG::MsgFriendSearchPlayerListReq());
    }
    updateRedSprite();
}

void FriendUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

void FriendUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    // The page shown last keeps listening, and showing its hints, until the next open switches pages.
    tabType = eFriendTabType::eFTT_Main;
}

bool FriendUI::IsHaveRedPoint() {
    // The edition is tested first, so that a vest edition does not load the layout just to answer
    // no.
    if (Edition::IsVest() || !CheckLoadResource()) {
        return false;
    }
    return friendUIModuleDict.Any([](const Ref<IFriendUIModule>& page) { return page->IsHaveRedPoint(); });
}

void FriendUI::updateRedSprite() {
    if (Edition::IsVest() || !CheckLoadResource()) {
        return;
    }
    // Tabs count from 1 and the list from 0: tab 3, the applications, reads friendUIModuleDict[2].
    // The order in OnInitUICtrl must therefore match eFriendTabType.
    for (int tab = 1; tab <= friendUIModuleDict.Count(); ++tab) {
        tabContainer->GetFriendTabWidget(static_cast<eFriendTabType>(tab))
            ->SetRedSprite(friendUIModuleDict[tab - 1]->IsHaveRedPoint());
    }
    // The HUD may have no friend icon to give, so it is tested before use. It lights up when at
    // least one page has a hint.
    if (const Ref<MainBottomIconItem> icon =
            MainIconUI::Instance().GetBottomIconItem(eMainBottomIconItemType::eMBIIT_Friend)) {
        icon->SetRedPoint(IsHaveRedPoint());
    }
}

}  // namespace wm
