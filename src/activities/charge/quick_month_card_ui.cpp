/*
 * Drives the HUD panel of shortcuts to the month cards, the forever card and the growth fund.
 * OnInitUICtrl builds one button for each entry of kShortcuts; opening the panel subscribes to the
 * card and fund managers and draws the marks once. After that each manager's update redraws only
 * its own buttons. IsOwned decides both whether a button is marked and whether a press opens the
 * activity window.
 */
#include "activities/charge/quick_month_card_ui.h"

#include "activities/activity_type.h"
#include "activities/charge/month_card_mgr.h"
#include "activities/welfare/growth_fund_mgr.h"
#include "activities/window/activity_ui.h"
#include "engine/base/format.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

using enum eQuickMonthBtnType;

constexpr int kLowestLevel = 15;

struct Shortcut {
    eQuickMonthBtnType type;
    const char* path;
};

// Ties each type to its node in the panel. The refresh methods look buttons up by type, so a type
// they name must have an entry here.
constexpr Shortcut kShortcuts[] = {
    {eQMBT_MonthCard, "Container/EntButton"},         {eQMBT_GoodMonthCard, "Container/HonorableButton"},
    {eQMBT_ForeverCard, "Container/PerpetualButton"}, {eQMBT_Fund, "Container/FundEntButton"},
    {eQMBT_TongXingZheng, "Container/GoButton"},
};

// Asks the managers each time and keeps no copy, so the answer follows their latest sync.
bool IsOwned(eQuickMonthBtnType type) {
    const MonthCardMgr& cards = MonthCardMgr::Instance();
    switch (type) {
        case eQMBT_MonthCard:
            return cards.IsHaveMonthCard(MonthCardMgr::kMonthCardType);
        case eQMBT_GoodMonthCard:
            return cards.IsHaveMonthCard(MonthCardMgr::kGoodMonthCardType);
        case eQMBT_ForeverCard:
            return cards.IsHaveForeverCard();
        case eQMBT_Fund:
            return GrowthFundMgr::Instance().IsBuyed();
        default:
            return false;
    }
}

}  // namespace

QuickBtnInfo::QuickBtnInfo(Handle<Node> node, eQuickMonthBtnType type)
    : UIView(std::move(node)), eQMBT(type) {
    redSprite = BindNode("RedSprite");
    noSprite = BindNode("NoSprite");
}

void QuickBtnInfo::Init() {
    button = OnClick({}, [this] {
        // The action is read at the press, not copied here, and an unset one makes the press do
        // nothing.
        if (onBtnClickedAction) {
            onBtnClickedAction(eQMBT);
        }
    });
}

void QuickBtnInfo::SetRedPoint(bool shown) {
    // Both sprites show the same state and are switched together.
    redSprite->SetActive(shown);
    noSprite->SetActive(shown);
}

WM_WINDOW(QuickMonthCardUI);

void QuickMonthCardUI::ShowUI(bool visible) {
    // The level can only hold the panel back: at level 14 a request to show it hides it, at 15 it
    // is shown, and a request to hide it works at any level.
    SetVisible(visible && PlayerMgr::Instance().GetLevel() >= kLowestLevel);
}

void QuickMonthCardUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    buttons.clear();
    for (const Shortcut& shortcut : kShortcuts) {
        const auto button = MakeRef<QuickBtnInfo>(BindNode(shortcut.path), shortcut.type);
        button->onBtnClickedAction = Action<eQuickMonthBtnType>(this, &QuickMonthCardUI::OnClickButton);
        button->Init();
        buttons.Set(shortcut.type, button);
    }
}

void QuickMonthCardUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    MonthCardMgr::Instance().OnMonthCardInfoAction.Add(this, &QuickMonthCardUI::RefreshCards);
    GrowthFundMgr::Instance().OnInfoUpdateAction.Add(this, &QuickMonthCardUI::RefreshFund);
    // Draws the current state at once, as the subscriptions report only later changes.
    Refresh();
}

void QuickMonthCardUI::OnPreClose() {
    TBaseUI::OnPreClose();
    // Undoes the subscriptions of OnPreOpen, so a closed panel is not redrawn and a reopened one
    // is not subscribed twice.
    MonthCardMgr::Instance().OnMonthCardInfoAction.RemoveAll(this);
    GrowthFundMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
}

void QuickMonthCardUI::Refresh() {
    RefreshCards();
    RefreshFund();
}

void QuickMonthCardUI::RefreshCards() {
    for (const eQuickMonthBtnType type : {eQMBT_MonthCard, eQMBT_GoodMonthCard, eQMBT_ForeverCard}) {
        // The mark is the reverse of ownership: a month card with 3 days left loses it, one with 0
        // days gets it back.
        buttons.At(type)->SetRedPoint(!IsOwned(type));
    }
}

void QuickMonthCardUI::RefreshFund() {
    buttons.At(eQMBT_Fund)->SetRedPoint(!IsOwned(eQMBT_Fund));
}

void QuickMonthCardUI::OnClickButton(eQuickMonthBtnType type) {
    if (type == eQMBT_TongXingZheng || IsOwned(type)) {
        return;
    }
    // The fund has its own activity tab, while the three cards share one.
    ActivityUI::Instance().ShowUIByTabType(type == eQMBT_Fund ? eActivityType::eATT_GrowthFund
                                                              : eActivityType::eATYT_MonthCard);
}

}  // namespace wm
