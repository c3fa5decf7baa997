/*
 * Fills in the labels of a window that sells for diamonds, and answers what such a window asks
 * before a purchase: how many the VIP level allows, how many are left and whether the diamonds
 * suffice. It sends no request and keeps no count; the caller passes in the numbers. The balance
 * comes from CurrencyMgr and the limits from the VIP table.
 */
#include "items/currency/daily_offer_widget.h"

#include "activities/vip/vip_config.h"
#include "activities/vip/vip_mgr.h"
#include "activities/vip/vip_tools.h"
#include "engine/gui/label.h"
#include "items/currency/currency_mgr.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

constexpr Color kTooDear = Color::FromBytes(255, 84, 72);

bool HasDiamonds(std::uint32_t price) {
    return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) >= price;
}

}  // namespace

DailyOfferWidget::DailyOfferWidget(Handle<Node> window, std::string_view yieldLabelPath)
    : UIView(std::move(window)),
      leftCntLabel(Bind<Label>("LeftCntTitleLabel/LeftCntLabel")),
      costDiamondLabel(Bind<Label>("DiamondContainer/NumberLabel")),
      yieldLabel(Bind<Label>(yieldLabelPath)) {}

void DailyOfferWidget::SetCount(std::uint32_t count, std::uint32_t allowed) {
    leftCntLabel->SetText(Format("{0}/{1}", count, allowed));
}

void DailyOfferWidget::SetOffer(std::uint32_t price, std::uint32_t yield) {
    costDiamondLabel->SetText(std::to_string(price));
    // Set both ways, as a label that was red has to lose the colour once the price can be paid.
    costDiamondLabel->SetColor(HasDiamonds(price) ? Color() : kTooDear);
    yieldLabel->SetText(std::to_string(yield));
}

std::uint32_t DailyOffer::Allowed(Allowance allowance) {
    const Ref<VipConfig> vip = VipMgr::Instance().GetCurVipCfg();
    return vip ? (*vip).*allowance : 0;
}

std::uint32_t DailyOffer::Left(std::uint32_t allowed, std::uint32_t made) {
    // The cap keeps the unsigned result from wrapping: 3 allowed and 1 made leave 2, while 3
    // allowed and 5 made leave 0.
    return allowed - std::min(allowed, made);
}

bool DailyOffer::CheckDiamonds(std::uint32_t price) {
    const bool enough = HasDiamonds(price);
    if (!enough) {
        HintsUI::Instance().ShowByMsgId("LackDiamond");
    }
    return enough;
}

void DailyOffer::ReportUsedUp(Allowance allowance, std::string_view hintKey, Action<> onUpgrade) {
    const Ref<VipConfig> highest = VipMsgBoxUITool::GetMaxVipCfg();
    // The hint covers both cases without an offer: no highest VIP row, or a message box call that
    // returns false.
    if (!highest ||
        !VipMsgBoxUITool::ShowVipMsgBox(Allowed(allowance), (*highest).*allowance, std::move(onUpgrade))) {
        HintsUI::Instance().ShowByMsgId(hintKey);
    }
}

}  // namespace wm
