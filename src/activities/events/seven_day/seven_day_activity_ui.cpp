/*
 * Drives an event window whose day tabs open with the login count. The tab container's index gives
 * the chosen day: Refresh turns it into a day number for the right container and redraws the left
 * one beside it. Manager actions, subscribed from Init to Release, update the red marks even while
 * the window is hidden, and redraw both sides when it is visible. The per-second tick runs between
 * OnPreOpen and OnPreClose, for the time left.
 */
#include "activities/events/seven_day/seven_day_activity_ui.h"

#include <algorithm>

#include "activities/events/open_serv/open_serv_mgr.h"
#include "activities/events/open_serv/open_serv_tool.h"
#include "activities/events/seven_day/seven_day_activity_containers.h"
#include "ui/hud/icons/main_icon_ui.h"
#include "ui/hud/icons/main_top_icon_container.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_context_mgr.h"
#include "ui/widgets/common_tab_container.h"

namespace wm {

WM_WINDOW(SevenDayActivityUI);

// The HUD's mark follows the event while the window is closed too.
void SevenDayActivityUI::Init() {
    BaseUI::Init();
    OpenServMgr& mgr = OpenServMgr::Instance();
    mgr.OnPointRwdUpdateAction.Add(this, &SevenDayActivityUI::OnStateAction);
    mgr.OnAtyDayInfoAction.Add(this, &SevenDayActivityUI::OnStateAction);
}

void SevenDayActivityUI::Release() {
    // Unsubscribing comes first, so no manager action reaches the window while its containers are
    // dropped and its base is released.
    OpenServMgr::Instance().OnPointRwdUpdateAction.RemoveAll(this);
    OpenServMgr::Instance().OnAtyDayInfoAction.RemoveAll(this);
    dayTabContainer = nullptr;
    leftContainer = nullptr;
    rightContainer = nullptr;
    BaseUI::Release();
}

// Day N opens once the login count is N; before the count has come no day is open.
bool SevenDayActivityUI::IsDayUnlocked(int tab) {
    // Tabs count from 0 and days from 1: with a login count of 3, tabs 0 to 2 pass, while tab 3
    // fails because 4 is above 3.
    return tab + 1 <= static_cast<int>(OpenServTool::GetLoginCnt());
}

// Gives -1 before the controls are built and again after Release.
int SevenDayActivityUI::GetDayTabIndex() const {
    return dayTabContainer ? dayTabContainer->GetIndex() : -1;
}

void SevenDayActivityUI::OnInitUICtrl() {
    MainUIBackWidget::AddMutexBack(this);
    dayTabContainer = MakeRef<CommonTabContainer>(BindNode("TabContainer"),
                                                  Action<int>(this, &SevenDayActivityUI::OnSelectTab),
                                                  Callback<bool(int)>(&SevenDayActivityUI::IsDayUnlocked));
    leftContainer = MakeRef<SevenDayActivityLeftContainer>(BindNode("LeftContainer"));
    rightContainer = MakeRef<SevenDayActivityRightContainer>(BindNode("RightContainer"));
    CloseOnClick("BgContainer/CloseButton");
}

void SevenDayActivityUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    leftContainer->OnPreOpen();
    MainUIBackWidget::PreOpenHanle(this);
    UIContextMgr::Instance().Push(this, [this] { SetVisible(true); });
    TimeMgr::Instance().RegisterTimeModule(this);
    updateRedSprite();
}

// Picks the newest open day: a login count of 3 selects tab 2, and a count beyond kDayCount stays
// on the last day. The cast to int comes before the subtraction, so a count of 0 gives -1 and does
// not wrap.
void SevenDayActivityUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    // Without a login count that is no tab, and day 0 has nothing to list.
    dayTabContainer->Select(
        static_cast<int>(std::min(OpenServTool::GetLoginCnt(), OpenServTool::kDayCount)) - 1, true);
}

void SevenDayActivityUI::OnPreClose() {
    TBaseUI::OnPreClose();
    leftContainer->OnPreClose();
    TimeMgr::Instance().UnRegisterTimeModule(this);
}

void SevenDayActivityUI::OnTimeEvent(eTimeEventType eTET) {
    if (eTET == eTimeEventType::eTET_Second) {
        rightContainer->OnSecondEvent();
    }
}

void SevenDayActivityUI::OnSelectTab(int /*index*/) {
    Refresh(true, false);
    RefreshDayTabs();
}

void SevenDayActivityUI::Refresh(bool reposition, bool resetSubIndex) {
    leftContainer->Refresh();
    // No tab is day 0, which lists nothing.
    const int day = std::max(dayTabContainer->GetIndex() + 1, 0);
    rightContainer->Refresh(static_cast<std::uint32_t>(day), reposition, resetSubIndex);
}

void SevenDayActivityUI::RefreshDayTabs() {
    dayTabContainer->Refresh([](int tab, Handle<Node> node) {
        const bool isLocked = !IsDayUnlocked(tab);
        // A locked day shows neither the chosen nor the unchosen look, only its lock. For an open
        // day both sprites are left untouched here.
        if (isLocked) {
            node->Find("SelectSprite")->SetActive(false);
            node->Find("NoSelectSprite")->SetActive(false);
        }
        node->Find("LockSprite")->SetActive(isLocked);
        node->Find("Redpoint")->SetActive(OpenServTool::IsHaveRedpoint(static_cast<std::uint32_t>(tab) + 1));
    });
}

void SevenDayActivityUI::updateRedSprite() {
    // An action may arrive before the controls are built, so the containers are skipped until
    // then; the HUD icon is still updated.
    if (dayTabContainer) {
        rightContainer->Refresh(false, false);
        RefreshDayTabs();
    }
    if (const Ref<MainTopIconItem> icon =
            MainIconUI::Instance().GetTopIconItem(eMainTopIconItemType::eMTIIT_OpenServ)) {
        icon->SetRedPoint(OpenServTool::IsHaveRedpoint());
    }
}

void SevenDayActivityUI::OnStateAction() {
    updateRedSprite();
    if (IsVisible()) {
        // Brings in the left container too, which updateRedSprite does not touch.
        Refresh(false, false);
    }
}

void SevenDayActivityUI::RefreshPetInfoRedPoint() {
    if (CheckLoadResource()) {
        updateRedSprite();
    }
}

}  // namespace wm
