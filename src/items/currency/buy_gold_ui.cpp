/*
 * Sells gold for diamonds, a limited number of times a day. The number of purchases already made
 * today drives everything: it picks the price row and decides whether another purchase is allowed.
 * Confirming only sends a request, and the reply refreshes the offer and reports the gold
 * received.
 */
#include "items/currency/buy_gold_ui.h"

#include "activities/vip/vip_config.h"
#include "core/edition.h"
#include "items/currency/currency_mgr.h"
#include "items/currency/daily_offer_widget.h"
#include "items/currency/gold_buy_config.h"
#include "net/net_mgr.h"
#include "protocol/system/currency.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/trvx_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kVestBuyCount = 3;

}  // namespace

WM_WINDOW(BuyGoldUI);

std::string BuyGoldUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

// Listens from Init to Release rather than from open to close, so a reply that arrives after the
// window was closed still produces its hint.
void BuyGoldUI::Init() {
    BaseUI::Init();
    CurrencyMgr::Instance().OnCurrencyBuyGoldResAction.Add(this, &BuyGoldUI::OnBuyGoldRes);
}

void BuyGoldUI::Release() {
    BaseUI::Release();
    CurrencyMgr::Instance().OnCurrencyBuyGoldResAction.RemoveAll(this);
}

void BuyGoldUI::OnInitUICtrl() {
    offer = MakeRef<DailyOfferWidget>(parentGO, "GoldContainer/NumberLabel");
    CloseOnClick("BlurButton");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "ConfirmButton", {this, &BuyGoldUI::OnConfirm}, MSG_CURRENCY_BUY_GOLD_RES);
}

void BuyGoldUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    Refresh();
}

std::uint32_t BuyGoldUI::getTotalBuyCnt() {
    return Edition::IsVest() ? kVestBuyCount : DailyOffer::Allowed(&VipConfig::BuyGoldCnt);
}

void BuyGoldUI::Refresh() {
    const std::uint32_t made = CurrencyMgr::Instance().GetTodayBuyGoldCnt();
    offer->SetCount(DailyOffer::Left(getTotalBuyCnt(), made), DailyOffer::Allowed(&VipConfig::BuyGoldCnt));
    // Without a row for this count, the offer shown before stays.
    if (const Ref<GoldBuyConfig> row = GoldBuyConfigTool::GetGoldConfigByTime(made)) {
        offer->SetOffer(row->CostDiamond, row->GetGold);
    }
}

// Reads the count anew at the click, as it may have changed since the last Refresh. The daily
// limit comes before the diamonds, and the request carries no price or amount.
void BuyGoldUI::OnConfirm() {
    const std::uint32_t made = CurrencyMgr::Instance().GetTodayBuyGoldCnt();
    if (made >= getTotalBuyCnt()) {
        DailyOffer::ReportUsedUp(&VipConfig::BuyGoldCnt, "BuyDiamondUI_NoBuyCnt",
                                 [this] { SetVisible(false); });
        return;
    }
    const Ref<GoldBuyConfig> row = GoldBuyConfigTool::GetGoldConfigByTime(made);
    if (row && DailyOffer::CheckDiamonds(row->CostDiamond)) {
        NetMgr::Instance().SendMsg(MSG_CURRENCY_BUY_GOLD_REQ, MSG::MsgCurrencyBuyGoldReq());
    }
}

// Redraws only a visible window, since OnPreOpen refreshes it anyway on the next opening. A
// critTimes of 0 selects the plain message.
void BuyGoldUI::OnBuyGoldRes(Ref<MSG::MsgCurrencyBuyGoldRes> reply) {
    if (IsVisible()) {
        Refresh();
    }
    if (reply->critTimes != 0) {
        HintsUI::Instance().ShowByFormatMsgId("BuyDiamondUI_Crit", reply->critTimes, reply->getGold);
    } else {
        HintsUI::Instance().ShowByFormatMsgId("BuyDiamondUI_Normal", reply->getGold);
    }
}

}  // namespace wm
