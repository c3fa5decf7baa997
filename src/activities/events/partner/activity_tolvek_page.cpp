/*
 * Shows the partner offer with its rewards and buy state, starts its purchase, and opens the info
 * window of a pet among its choices. Refresh redraws from three sources: the charge table for the
 * product, TolvekRewardMgr for today's purchase and ActivityInfoMgr for the offer. It also stores
 * the product id that OnBuy uses later. While the page is open, the manager's update event runs
 * Refresh again, so a purchase shows once the server reports it.
 */
#include "activities/events/partner/activity_tolvek_page.h"

#include "activities/activity_type.h"
#include "activities/charge/charge_config.h"
#include "activities/charge/official_pay_ui.h"
#include "activities/events/partner/tolvek_reward_mgr.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/info/activity_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "items/rewards/choose/choose_reward_config.h"
#include "items/rewards/reward_item_widget.h"
#include "pets/pet_enums.h"
#include "pets/species/pet_info_ui.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_item_config.h"
#include "protocol/activity/activity.pb.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr auto kType = eActivityType::eATT_Tolvek;
constexpr std::uint32_t kOfferGroup = 0;
constexpr int kRewardIcons = 4;
constexpr const char* kOptionButtons[] = {"InfoBtnContainer/WaterButton", "InfoBtnContainer/GrassButton",
                                          "InfoBtnContainer/FireButton"};

Ref<MSG::MsgActivityRewardItem> Offer() {
    return ActivityInfoMgr::Instance().GetMsgFirstAtyRwdItem(static_cast<std::uint32_t>(kType), kOfferGroup);
}

// Gives 0 when the option holds no pet or its pet item has no config row; the caller takes 0 as
// nothing to show.
std::uint32_t SpeciesOf(const ChooseRewardConfig& option) {
    if (option.getRewardType() == eRewardItemType::eRTT_PetItem) {
        const Ref<PetItemConfig> item = PetItemConfigMgr::Instance().GetConfig(option.PetItem, false);
        return item ? item->PetId : 0;
    }
    return option.getRewardType() == eRewardItemType::eRTT_Pet ? option.PetId : 0;
}

}  // namespace

WM_ACTIVITY_PAGE(ActivityTolvekRewardUIModule, 12, kType, "TolvekContainer");

ActivityTolvekRewardUIModule::ActivityTolvekRewardUIModule(Handle<Node> node)
    : IActivityUIModule(std::move(node), kType) {
    enableBuySprite = BindNode("BuyButton/EnableSprite");
    disableBuySprite = BindNode("BuyButton/DisableSprite");
    buyLimitLabel = Bind<Label>("BuyLimitLabel");
    for (int place = 1; place <= kRewardIcons; ++place) {
        rwdItemWidgetList.push_back(MakeRef<RewardItemWidget>(
            BindNode(Format("AddtionalRwdContainer/RwdContainer/RwdItemWidget{0}", place))));
    }
    for (int option = 1; option <= static_cast<int>(std::size(kOptionButtons)); ++option) {
        // The lambda copies `option`, since the loop variable is gone by the time of a click.
        // Options count from 1.
        OnClick(kOptionButtons[option - 1], [this, option] { onClickPetInfoButton(option); });
    }
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "BuyButton", {this, &ActivityTolvekRewardUIModule::OnBuy}, MSG_UNKNOWN);
}

void ActivityTolvekRewardUIModule::Refresh() {
    IActivityUIModule::Refresh();
    // Reset first, so that a product no longer in the table cannot be bought through an old id.
    // The first row of the matching type wins.
    chargeCfgId = 0;
    for (const auto& [id, row] : ChargeConfigMgr::Instance().config) {
        if (row->ChargeType == eChargeItemType::eCIT_TolvekReward) {
            chargeCfgId = id;
            break;
        }
    }
    const bool isBought = TolvekRewardMgr::Instance().IsTodayBuyed();
    buyLimitLabel->SetText(isBought ? "1/1" : "0/1");
    // With no product the disabled sprite shows although the label still reads "0/1".
    const bool canBuy = !isBought && chargeCfgId != 0;
    enableBuySprite->SetActive(canBuy);
    disableBuySprite->SetActive(!canBuy);
    const Ref<MSG::MsgActivityRewardItem> offer = Offer();
    // The buy state does not depend on the offer, so it is already drawn here.
    if (!offer) {
        return;
    }
    const RewardList rewards = ActivityTool::GetAtyRwdThingList(offer);
    for (int place = 0; place < rwdItemWidgetList.Count(); ++place) {
        // With three rewards, places 0 to 2 are filled and place 3 is hidden; rewards past the
        // fourth have no icon.
        rwdItemWidgetList[place]->SetVisible(rewards.HasIndex(place));
        if (rewards.HasIndex(place)) {
            rwdItemWidgetList[place]->ShowRewardItem(rewards[place]);
        }
    }
}

void ActivityTolvekRewardUIModule::OnBuy() {
    // Refresh swaps sprites but does not disable the button, so a click has to pass the same two
    // conditions again.
    if (!TolvekRewardMgr::Instance().IsTodayBuyed() && chargeCfgId != 0) {
        OfficialPayUI::Instance().ShowByChargeCfgId(chargeCfgId);
    }
}

void ActivityTolvekRewardUIModule::onClickPetInfoButton(int option) {
    const Ref<MSG::MsgActivityRewardItem> offer = Offer();
    if (!offer) {
        return;
    }
    const auto options = ActivityTool::GetAtyRwdChooseRwdCfg(offer);
    // Button 3 reads index 2, so an offer with two choices ignores it.
    if (!options.HasIndex(option - 1)) {
        return;
    }
    const std::uint32_t species = SpeciesOf(*options[option - 1]);
    // The species also needs a pet config row before the window opens.
    if (species != 0 && PetConfigMgr::Instance().GetConfig(static_cast<int>(species), false)) {
        PetInfoUI::Instance().ShowUI(species, ePetType::ePT_Normal);
    }
}

void ActivityTolvekRewardUIModule::OnPreOpen() {
    IActivityUIModule::OnPreOpen();
    // Updates that came while the page was closed had no listener here, so it draws the current
    // state on opening.
    Refresh();
    TolvekRewardMgr::Instance().OnInfoUpdateAction.Add(this,
                                                       &ActivityTolvekRewardUIModule::onInfoUpdateAction);
}

void ActivityTolvekRewardUIModule::OnPreClose() {
    IActivityUIModule::OnPreClose();
    // Pairs with the Add in OnPreOpen; without it, a closed page would go on being refreshed.
    TolvekRewardMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
}

void ActivityTolvekRewardUIModule::onInfoUpdateAction() {
    Refresh();
}

}  // namespace wm
