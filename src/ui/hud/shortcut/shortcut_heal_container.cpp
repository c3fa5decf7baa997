/*
 * Switches between a free heal and a paid one according to the seconds left until the free heal.
 * While open, it reads that time again at every second event. The free button sends its request
 * directly; the paid one goes through a confirmation and a diamond check first.
 */
#include "ui/hud/shortcut/shortcut_heal_container.h"

#include "config/const_value_config.h"
#include "core/time_tool.h"
#include "engine/gui/label.h"
#include "items/currency/currency_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "world/heal/heal_mgr.h"

namespace wm {
namespace {

void HealForDiamonds(std::uint32_t cost) {
    // Having exactly the cost is enough: at a cost of 20, 20 diamonds pass and 19 bring up the
    // hint.
    if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < cost) {
        HintsUI::Instance().ShowByMsgId("LackDiamond");
    } else {
        HealMgr::Instance().HealReq(true);
    }
}

void OfferPaidHeal() {
    const std::uint32_t cost = ConstValueTool::GetUInValue("HealCostDiamond");
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                          MsgCfgTool::GetMsgCfgFormat("ShortcutUI_IsCostDiamondHeal", cost),
                                          [cost] { HealForDiamonds(cost); });
}

}  // namespace

ShortcutHealContainer::ShortcutHealContainer(Handle<Node> node)
    : UIView(std::move(node)),
      healButton(BindNode("HealButton")),
      noHealButton(BindNode("NoHealButton")),
      leftTimeLabel(Bind<Label>("NoHealButton/TimeLabel")) {
    OnClick("HealButton", [] { HealMgr::Instance().HealReq(false); });
    OnClick("NoHealButton", [] { OfferPaidHeal(); });
}

void ShortcutHealContainer::OnPreOpen() {
    // Fills the label at once instead of leaving the old time until the first second event.
    refresh();
    TimeMgr::Instance().RegisterTimeModule(this);
}

void ShortcutHealContainer::OnPreClose() {
    TimeMgr::Instance().UnRegisterTimeModule(this);
}

void ShortcutHealContainer::OnTimeEvent(eTimeEventType eTET) {
    if (eTET == eTimeEventType::eTET_Second) {
        refresh();
    }
}

void ShortcutHealContainer::refresh() {
    const std::uint32_t seconds = HealMgr::Instance().GetLeftSeconds();
    // Exactly one button is active: with 1 second left it is still the paid one, at 0 the free
    // one.
    healButton->SetActive(seconds == 0);
    noHealButton->SetActive(seconds > 0);
    leftTimeLabel->SetText(TimeTool::SecondsToTime_0000(seconds));
}

}  // namespace wm
