/*
 * Shows one counter of the currency bar and reacts to clicks on it. Refresh takes the number from
 * the manager that the container type selects and writes it to the label; nothing here listens for
 * changes, so the owner has to call Refresh. A click on the counter opens an explanation for
 * fatigue, power and tickets, and otherwise goes the same way as the add button, to OpenPurchase.
 * Both clicks first have to pass the check for a pet.
 */
#include "items/currency/currency_info_widget.h"

#include "activities/vip/vip_tools.h"
#include "config/const_value_config.h"
#include "core/edition.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "items/currency/buy_gold_ui.h"
#include "items/currency/currency_mgr.h"
#include "items/currency/currency_ui.h"
#include "items/stamina/fatigue_mgr.h"
#include "items/stamina/fatigue_windows.h"
#include "items/stamina/power_mgr.h"
#include "items/stamina/power_windows.h"
#include "pets/pet_mgr.h"
#include "pvp/league/league_side_windows.h"
#include "pvp/league/pvp_league_mgr.h"
#include "ui/boxes/system_tips_ui.h"

namespace wm {
namespace {

using enum eCurrencyUIContianerType;

/// From here on, gold is counted in larger units.
constexpr std::uint64_t kShortGoldFrom = 100000;
// Whole units only, as the division drops the rest: 99999 is written out in full, 100000 gives 10
// and 129999 gives 12.
constexpr std::uint64_t kShortGoldUnit = 10000;

std::string GoldText(std::uint64_t gold) {
    return gold < kShortGoldFrom ? std::to_string(gold)
                                 : MsgCfgTool::GetMsgCfgFormat("CurrencyInfoWidget_0", gold / kShortGoldUnit);
}

/// Fatigue's most is 0 until the player's level has come.
std::string FatigueText(std::uint32_t value, std::uint32_t most) {
    return most == 0 ? std::to_string(value) : Format("{0}/{1}", value, most);
}

/// Nothing is for sale until the player has a pet.
bool CheckHasFirstPet() {
    // The vest edition passes without a look at the pets. Elsewhere an empty list blocks the
    // click, and the tip tells the player why.
    const bool allowed = Edition::IsVest() || !PetMgr::Instance().GetTeamAllPetInfo().empty();
    if (!allowed) {
        SystemTipsUI::Instance().ShowByFormatMsgId("StartGameNoGetFirstPet");
    }
    return allowed;
}

}  // namespace

CurrencyInfoWidget::CurrencyInfoWidget(Handle<Node> node, eCurrencyUIContianerType containerType,
                                       eCurrencyType currency)
    : UIView(std::move(node)),
      containerType(containerType),
      currency(currency),
      numberLabel(Bind<Label>("BgSprite/NumberLabel")),
      addButton(OnClick("AddButton", [this] { onAddButtonClicked(); })) {
    OnClick("", [this] { onContainerButtonClicked(); });
}

void CurrencyInfoWidget::SetVisible(bool visible) {
    parentGO->SetActive(visible);
}

void CurrencyInfoWidget::SetAddButtonVisible(bool visible) {
    addButton->GetNode()->SetActive(visible);
}

void CurrencyInfoWidget::Refresh() {
    numberLabel->SetText(NumberText());
}

// The `currency` member matters just for gold and the default case; fatigue, power and tickets
// read their own managers, so their widgets may carry eCT_None. A new container type without a
// balance needs its own case here, or the default asks CurrencyMgr for a currency that it does not
// hold, which logs an error.
std::string CurrencyInfoWidget::NumberText() const {
    switch (containerType) {
        case eUICT_Fatigue:
            return FatigueText(FatigueMgr::Instance().GetCurFatigueValue(),
                               FatigueMgr::Instance().GetMaxFatigueValue());
        case eUICT_Power:
            return Format("{0}/{1}", PowerMgr::Instance().GetCurPowerValue(),
                          PowerMgr::Instance().GetMaxPowerValue());
        case eUICT_PvpTicket:
            return Format("{0}/{1}", PvpLeagueMgr::Instance().GetTicketNumber(),
                          ConstValueTool::GetUInValue("PvpLeagueFightNumber"));
        case eUICT_Gold:
            return GoldText(CurrencyMgr::Instance().GetCurrencyNumber(currency));
        default:
            return std::to_string(CurrencyMgr::Instance().GetCurrencyNumber(currency));
    }
}

void CurrencyInfoWidget::onContainerButtonClicked() {
    if (!CheckHasFirstPet()) {
        return;
    }
    if (containerType == eUICT_Fatigue) {
        FatigueInfoUI::Instance().Show();
    } else if (containerType == eUICT_Power) {
        PowerInfoUI::Instance().Show();
    } else if (containerType == eUICT_PvpTicket) {
        ShowTicketInfo();
    } else {
        OpenPurchase();
    }
}

// At the counter's local position plus the bar's, moved below and to the right of it.
void CurrencyInfoWidget::ShowTicketInfo() const {
    // For a counter at (100, 0, 0) in a bar at (0, 300, 0), the window opens at (175, 145, 0).
    constexpr Vec3 kTicketInfoOffset(75, -155, 0);
    const Vec3 bar = CurrencyUI::Instance().GetSceneNode()->LocalPosition();
    PvpTicketInfoUI::Instance().Show(parentGO->LocalPosition() + bar + kTicketInfoOffset);
}

void CurrencyInfoWidget::onAddButtonClicked() {
    if (CheckHasFirstPet()) {
        OpenPurchase();
    }
}

// Types without a branch, such as fatigue or the store points, fall through, and the click then
// opens nothing.
void CurrencyInfoWidget::OpenPurchase() {
    if (containerType == eUICT_Power) {
        BuyPowerUI::Instance().SetVisible(true);
    } else if (containerType == eUICT_Gold) {
        BuyGoldUI::Instance().SetVisible(true);
    } else if (containerType == eUICT_Diamond) {
        VipBuyUITool::ShowCharge();
    }
}

}  // namespace wm
