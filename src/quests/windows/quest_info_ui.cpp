/*
 * Runs the quest window: its pages, the tab buttons that choose between them, and the red marks on
 * the tabs and the HUD. Opening goes through the tab container, which selects a button and calls
 * back to ShowTabInfo; that shows one page and hides the others. Manager events recompute the
 * marks and can come before the controls exist, so their handlers check for them first. tabType is
 * the page on show and goes back to main on close, while lastTabType outlives the close so that
 * the window can reopen where it was.
 */
#include "quests/windows/quest_info_ui.h"

#include "activities/charge/month_card_mgr.h"
#include "activities/daily/achieve_quest_info_ui_module.h"
#include "activities/daily/achievement_mgr.h"
#include "activities/daily/daily_mgr.h"
#include "activities/daily/daily_quest_info_ui_module.h"
#include "items/stamina/fatigue_mgr.h"
#include "items/stamina/power_mgr.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/store/quest_mgr.h"
#include "quests/windows/main_quest_info_ui_module.h"
#include "quests/windows/quest_info_tab_container.h"
#include "quests/windows/quest_ui.h"
#include "ui/hud/icons/main_icon_ui.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_context_mgr.h"

namespace wm {

WM_WINDOW(QuestInfoUI);

namespace {

using enum eQuestInfoUITabType;
using enum eFunctionTokenType;

bool IsOpen(eFunctionTokenType function) {
    return FunctionTokenMgr::Instance().IsOpenSysFunc(function);
}

}  // namespace

// Every event added here has its RemoveAll in Release. A new one needs both, or its handler could
// still be called on a window already released.
void QuestInfoUI::Init() {
    BaseUI::Init();
    MonthCardMgr& cards = MonthCardMgr::Instance();
    cards.OnMonthCardInfoAction.Add(this, &QuestInfoUI::updateRedSprite);
    cards.OnGetMonthDiamondAction.Add(this, &QuestInfoUI::updateRedSprite);
    cards.OnGetForeverDiamondAction.Add(this, &QuestInfoUI::updateRedSprite);
    PowerMgr::Instance().OnPowerInfoSyncAction.Add(this, &QuestInfoUI::updateRedSprite);
    PowerMgr::Instance().OnPowerTimeFreshAction.Add(this, &QuestInfoUI::updateRedSprite);
    FatigueMgr::Instance().OnFatigueInfoAction.Add(this, &QuestInfoUI::updateRedSprite);
    FatigueMgr::Instance().OnFatigueTimeFreshAction.Add(this, &QuestInfoUI::updateRedSprite);
    DailyMgr::Instance().OnDailyUpdateAction.Add(this, &QuestInfoUI::updateRedSprite);
    AchievementMgr::Instance().OnAchieveUpdateAction.Add(this, &QuestInfoUI::updateRedSprite);
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Add(this,
                                                                  &QuestInfoUI::OnSystemFunctionUpdateAction);
    QuestMgr::Instance().OnQuestSynchronizationDoneAction.Add(this, &QuestInfoUI::prepareQuestCells);
}

void QuestInfoUI::Release() {
    PowerMgr::Instance().OnPowerInfoSyncAction.RemoveAll(this);
    PowerMgr::Instance().OnPowerTimeFreshAction.RemoveAll(this);
    FatigueMgr::Instance().OnFatigueInfoAction.RemoveAll(this);
    FatigueMgr::Instance().OnFatigueTimeFreshAction.RemoveAll(this);
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.RemoveAll(this);
    MonthCardMgr::Instance().OnMonthCardInfoAction.RemoveAll(this);
    MonthCardMgr::Instance().OnGetMonthDiamondAction.RemoveAll(this);
    MonthCardMgr::Instance().OnGetForeverDiamondAction.RemoveAll(this);
    DailyMgr::Instance().OnDailyUpdateAction.RemoveAll(this);
    AchievementMgr::Instance().OnAchieveUpdateAction.RemoveAll(this);
    QuestMgr::Instance().OnQuestSynchronizationDoneAction.RemoveAll(this);
    BaseUI::Release();
}

void QuestInfoUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this);
    questInfoTabContainer = MakeRef<QuestInfoTabContainer>(
        BindNode("TabContainer"), QuestInfoTabContainer::ShowAction(this, &QuestInfoUI::ShowTabInfo));
    background1 = BindNode("QuestContainer/BgContainer/MainBgSprite");
    background2 = BindNode("QuestContainer/BgContainer/MainBgSprite2");
    // Kept by its own type as well as in the dictionary, because prepareQuestCells calls
    // PrepareCells on it; achieveModule is kept likewise for its Refresh by kind.
    mainModule = MakeRef<MainQuestInfoUIModule>(BindNode("QuestContainer/MainContainer"));
    questInfoModuleDict.Set(eQIUITT_Main, mainModule);
    questInfoModuleDict.Set(eQIUITT_Daily,
                            MakeRef<DailyQuestInfoUIModule>(BindNode("QuestContainer/DailyContainer")));
    achieveModule = MakeRef<AchieveQuestInfoUIModule>(BindNode("QuestContainer/AchievementContainer"));
    questInfoModuleDict.Set(eQIUITT_Achievement, achieveModule);
    // The sync may have ended before this point, when prepareQuestCells found no page and did
    // nothing; this call makes up for it. If the sync is still to come, its event fills the cells
    // again.
    prepareQuestCells();
}

// The game loads this window on its way into the world, around the quests' sync: the cells are built and
// filled then, not while the player waits for the first open. A page on show fills its own.
void QuestInfoUI::prepareQuestCells() {
    if (mainModule && !mainModule->IsVisible()) {
        mainModule->PrepareCells();
    }
}

void QuestInfoUI::ShowUIByTabType(eQuestInfoUITabType tab) {
    // Loading comes first, since switchTabContanier uses nodes that OnInitUICtrl binds. The page
    // is then chosen before the window itself is shown.
    CheckLoadResource();
    switchTabContanier(tab);
    SetVisible(true);
}

void QuestInfoUI::switchTabContanier(eQuestInfoUITabType tab) {
    tabType = tab;
    setBackgrounds();
    questInfoTabContainer->ShowTabInfo(tab, kAchieveCatchPet);
}

void QuestInfoUI::ShowTabInfo(eQuestInfoUITabType tab, std::uint32_t achieveType) {
    if (tab == eQIUITT_Achievement) {
        ShowAchieveUIInfo(achieveType);
    } else if (tab == eQIUITT_Main || tab == eQIUITT_Daily) {
        ShowUIInfoModule(tab);
    }
}

// The daily page has a backdrop to itself and the other tabs share the first, so exactly one is
// on. It reads tabType, which must be set before the call.
void QuestInfoUI::setBackgrounds() {
    background1->SetActive(tabType != eQIUITT_Daily);
    background2->SetActive(tabType == eQIUITT_Daily);
}

void QuestInfoUI::ShowUIInfoModule(eQuestInfoUITabType tab) {
    // With the daily page up at close, tabType returns to main but lastTabType stays daily, and
    // the context stack reopens the window there.
    lastTabType = tab;
    tabType = tab;
    setBackgrounds();
    for (const auto& [type, page] : questInfoModuleDict) {
        page->SetVisible(false);
    }
    if (const Ref<IQuestInfoUIModule> page = GetUIInfoModule(tab)) {
        page->SetVisible(true);
    }
}

void QuestInfoUI::ShowAchieveUIInfo(std::uint32_t achieveType) {
    const Ref<IQuestInfoUIModule> page = GetUIInfoModule(eQIUITT_Achievement);
    // Opening on this tab sets tabType before its page is shown, so the page's visibility is asked
    // as well. When another kind is picked with the page already up, both conditions are false:
    // the page stays on and is only refreshed with the new kind.
    if (tabType != eQIUITT_Achievement || !page->IsVisible()) {
        ShowUIInfoModule(eQIUITT_Achievement);
    }
    setBackgrounds();
    achieveModule->Refresh(static_cast<eAchievementType>(achieveType));
}

bool QuestInfoUI::IsPageMarked(eQuestInfoUITabType tab) const {
    const Ref<IQuestInfoUIModule> page = GetUIInfoModule(tab);
    // A page that has not been built counts as unmarked.
    return page && page->IsHaveRedPoint();
}

bool QuestInfoUI::IsHaveRedPoint() const {
    return IsPageMarked(eQIUITT_Main) || IsPageMarked(eQIUITT_Daily) || IsPageMarked(eQIUITT_Achievement);
}

void QuestInfoUI::setTabMark(eQuestInfoUITabType tab, bool shown) {
    if (const Ref<QuestInfoTabWidget> widget = questInfoTabContainer->GetQuestTabWidget(tab)) {
        widget->SetRedSprite(shown);
    }
}

void QuestInfoUI::setHudMarks() {
    // One flag covers the main, daily and achievement pages: once the daily page's mark is gone,
    // the HUD stays marked if the main page still has one.
    const bool marked = IsHaveRedPoint();
    if (const Ref<MainBottomIconItem> icon =
            MainIconUI::Instance().GetBottomIconItem(eMainBottomIconItemType::eMBIIT_Quest)) {
        icon->SetRedPoint(marked);
    }
    QuestUI::Instance().SetRedSprite(marked);
}

void QuestInfoUI::updateRedSprite() {
    // An event can arrive before OnInitUICtrl has built the tabs, and setTabMark would then
    // dereference a null container. The HUD marks wait too, until a later call.
    if (!questInfoTabContainer) {
        return;
    }
    setTabMark(eQIUITT_Main, IsPageMarked(eQIUITT_Main));
    // A tab whose function is closed shows no mark, whatever its page reports.
    setTabMark(eQIUITT_Daily, IsOpen(eFTT_DailyQuest) && IsPageMarked(eQIUITT_Daily));
    setTabMark(eQIUITT_Achievement, IsOpen(eFTT_Achieve) && IsPageMarked(eQIUITT_Achievement));
    setHudMarks();
}

// The daily events subscribed while the window is open end here. The main tab's own mark is left
// as it was, though setHudMarks still asks the main page.
void QuestInfoUI::RefreshPetInfoRedPoint() {
    if (!questInfoTabContainer) {
        return;
    }
    setTabMark(eQIUITT_Achievement, IsOpen(eFTT_Achieve) && IsPageMarked(eQIUITT_Achievement));
    setTabMark(eQIUITT_Daily, IsOpen(eFTT_DailyQuest) && IsPageMarked(eQIUITT_Daily));
    setHudMarks();
}

void QuestInfoUI::subscribeDailyMarks(bool subscribed) {
    // dailyMarks is a key of its own: removing these at close leaves the OnDailyUpdateAction
    // handler that Init added under this, so daily updates still reach the marks of a closed
    // window.
    DailyMgr& daily = DailyMgr::Instance();
    if (!subscribed) {
        daily.OnDailyRewardResAction.RemoveAll(&dailyMarks);
        daily.OnRewardResAction.RemoveAll(&dailyMarks);
        daily.OnRewardInfoSyncAction.RemoveAll(&dailyMarks);
        daily.OnDailyUpdateAction.RemoveAll(&dailyMarks);
        return;
    }
    daily.OnDailyRewardResAction.Add(&dailyMarks, [this](std::uint32_t) { RefreshPetInfoRedPoint(); });
    daily.OnRewardResAction.Add(&dailyMarks, [this](std::uint32_t) { RefreshPetInfoRedPoint(); });
    daily.OnRewardInfoSyncAction.Add(&dailyMarks, [this] { RefreshPetInfoRedPoint(); });
    daily.OnDailyUpdateAction.Add(&dailyMarks, [this] { RefreshPetInfoRedPoint(); });
}

void QuestInfoUI::OnSystemFunctionUpdateAction() {
    if (!questInfoTabContainer) {
        return;
    }
    // The tab container builds a widget for each entry of its kTabs, these two among them, so both
    // are used without a null check.
    const Ref<QuestInfoTabWidget> daily = questInfoTabContainer->GetQuestTabWidget(eQIUITT_Daily);
    const Ref<QuestInfoTabWidget> achievement = questInfoTabContainer->GetQuestTabWidget(eQIUITT_Achievement);
    daily->SetVisible(IsOpen(eFTT_DailyQuest));
    achievement->SetVisible(IsOpen(eFTT_Achieve));
    if (achievement->IsVisible()) {
        achievement->SetLocalPosition(daily->IsVisible() ? Vec3(0, 30, 0) : Vec3(0, 150, 0));
    }
    // The tab marks depend on the same open functions, so they are worked out again here.
    updateRedSprite();
}

void QuestInfoUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    // The tab is read when the stack reopens the window: the last one shown before it closed.
    UIContextMgr::Instance().Push(this, [this] { ShowUIByTabType(lastTabType); });
    subscribeDailyMarks(true);
    updateRedSprite();
    OnSystemFunctionUpdateAction();
    questInfoTabContainer->SprintTop();
}

void QuestInfoUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

void QuestInfoUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    subscribeDailyMarks(false);
    tabType = eQIUITT_Main;
    // Later calls rely on the pages being hidden: prepareQuestCells fills the main page ahead only
    // while it is off, and ShowAchieveUIInfo takes a hidden achievement page as one to show anew.
    for (const auto& [type, page] : questInfoModuleDict) {
        page->SetVisible(false);
    }
}

}  // namespace wm
