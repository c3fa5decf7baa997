/*
 * Shows the fatigue status in one window and sells more of it for diamonds in another, both
 * reading their numbers from FatigueMgr. The status window listens only while it is open and
 * redraws at each sync. The purchase window fills in its offer on opening, sends the request on
 * confirmation and closes at once, so the gain is shown when the reply comes.
 */
#include "items/stamina/fatigue_windows.h"

#include "config/const_value_config.h"
#include "items/currency/daily_offer_widget.h"
#include "items/rewards/toasts/reward_fly_ui.h"
#include "items/stamina/fatigue_mgr.h"
#include "pets/tables/character_config.h"
#include "protocol/system/stamina.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

// Both the displayed count and the check in OnConfirm use this value, so the limit shown is the
// one applied.
std::uint32_t PurchasesPerDay() {
    return ConstValueTool::GetUInValue("DayBuyFatigueMaxNumber");
}

std::uint32_t Price() {
    return ConstValueTool::GetUInValue("BuyFatigueCostDiamond");
}

}  // namespace

WM_WINDOW(FatigueInfoUI);

void FatigueInfoUI::OnInitUICtrl() {
    info = MakeRef<StaminaInfoWidget>(BindNode("Container"), &CharacterConfig::FatigueRestoreInterval,
                                      "FatigueInfoUI_FatigueFull");
    CloseOnClick("BlurButton");
}

// Each subscription made here needs its removal in OnPreClose, or reopening would add it a second
// time.
void FatigueInfoUI::OnPreOpen() {
    FatigueMgr::Instance().OnFatigueInfoAction.Add(this, &FatigueInfoUI::Refresh);
    FatigueMgr::Instance().OnFatigueTimeFreshAction.Add(this, &FatigueInfoUI::Refresh);
    TStaminaInfoUI::OnPreOpen();
}

void FatigueInfoUI::OnPreClose() {
    TStaminaInfoUI::OnPreClose();
    FatigueMgr::Instance().OnFatigueInfoAction.RemoveAll(this);
    FatigueMgr::Instance().OnFatigueTimeFreshAction.RemoveAll(this);
}

void FatigueInfoUI::Refresh() {
    const FatigueMgr& fatigue = FatigueMgr::Instance();
    info->Refresh({.value = fatigue.GetCurFatigueValue(),
                   .most = fatigue.GetMaxFatigueValue(),
                   .secondsToNext = fatigue.GetAddFatigueLeftTime(),
                   .boughtToday = fatigue.GetTodayBuyCnt()});
}

WM_WINDOW(BuyFatigueUI);

void BuyFatigueUI::Init() {
    BaseUI::Init();
    // Subscribed from Init to Release rather than while open, because OnConfirm closes the window
    // before the reply arrives. Tied to opening and closing, the handler would miss it.
    FatigueMgr::Instance().OnBuyFatigueResAction.Add(this, &BuyFatigueUI::OnBuyFatigueRes);
}

void BuyFatigueUI::Release() {
    BaseUI::Release();
    FatigueMgr::Instance().OnBuyFatigueResAction.RemoveAll(this);
}

void BuyFatigueUI::OnInitUICtrl() {
    offer = MakeRef<DailyOfferWidget>(parentGO, "FatigueContainer/NumberLabel");
    CloseOnClick("BlurButton");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "ConfirmButton", {this, &BuyFatigueUI::OnConfirm}, MSG_FATIGUE_BUY_RES);
}

void BuyFatigueUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    // Set on each opening and not while the window is open, so a sync that arrives in between
    // shows only the next time.
    offer->SetCount(FatigueMgr::Instance().GetTodayBuyCnt(), PurchasesPerDay());
    offer->SetOffer(Price(), ConstValueTool::GetUInValue("BuyAddFatigue"));
}

void BuyFatigueUI::OnConfirm() {
    // The daily limit is checked before the diamonds: with 3 of 3 bought the hint appears,
    // whatever the player can pay. If the diamond check fails, no request goes out and the window
    // stays open.
    if (FatigueMgr::Instance().GetTodayBuyCnt() >= PurchasesPerDay()) {
        HintsUI::Instance().ShowByMsgId("BuyFatigueUI_NoBuyCnt");
    } else if (DailyOffer::CheckDiamonds(Price())) {
        FatigueMgr::Instance().BuyFatigueReq();
        SetVisible(false);
    }
}

void BuyFatigueUI::OnBuyFatigueRes(Ref<MSG::MsgFatigueBuyRes> reply) {
    // Fatigue is identified by its reward type, so the id is 0, and the amount is the one in the
    // server's reply.
    RewardFlyUI::Instance().ShowRewardItemList(
        {MakeRef<RewardItem>(eRewardItemType::eRTT_Fatigue, 0, reply->getFatigue)});
}

}  // namespace wm
