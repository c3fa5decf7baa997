/*
 * Shows a species' gift bag with a countdown to the end of its offer. ShowUI keeps the end time,
 * fills the labels and the item grid from the bag's row and then makes the window visible. While
 * it is open, a tick each second works out the time left afresh from the server clock and hides
 * the window at zero. The buy button makes no purchase itself: it opens the activity window at the
 * gift bag page and hides this one.
 */
#include "activities/gift/pet_gift_bag_ui.h"
#include "activities/activity_type.h"

#include "activities/gift/pet_gift_bag_config.h"
#include "activities/window/activity_ui.h"
#include "config/msg_cfg_tool.h"
#include "core/time_tool.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "items/reward_item.h"
#include "net/server_time_mgr.h"
#include "pets/tables/pet_config.h"

namespace wm {

WM_WINDOW(PetGiftBagUI);

// Compares before subtracting because both times are unsigned: an end of 100 gives 60 at time 40,
// and 0 at time 130 where the difference would wrap.
std::uint32_t PetGiftBagUI::SecondsLeft(std::uint32_t endTime, std::uint32_t now) {
    return now >= endTime ? 0 : endTime - now;
}

void PetGiftBagUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    timeLabel = Bind<Label>("TimeLabel");
    petNameLabel = Bind<Label>("PetNameLabel");
    giftBagNameLabel = Bind<Label>("GiftBagNameLabel");
    giftBagGridItem = MakeRef<UIGridTemplate<std::uint32_t, RewardGridItem>>(
        Bind<Grid>("RwdItemContainer/ScrollView/Grid"), BindNode("RwdItemContainer/ScrollView/ItemWidget"));
    OnClick("BuyButton", [this] { OnBuy(); });
}

void PetGiftBagUI::ShowUI(std::uint32_t petId, std::uint32_t endTime) {
    CheckLoadResource();
    // Despite its name, leftTime holds the end time, from which UpdateCountdown subtracts the
    // clock.
    leftTime = endTime;
    UpdateCountdown();
    config = PetExclusiveItemConfigMgr::Instance().GetConfigByPetId(petId);
    const Ref<PetConfig> species = config ? PetConfigMgr::Instance().GetConfig(petId) : nullptr;
    // Covers a missing bag as well as a missing species, and returns before SetVisible.
    if (!species) {
        return;
    }
    petNameLabel->SetText(species->Name);
    giftBagNameLabel->SetText(MsgCfgTool::GetMsgCfgFormat("PetGiftBagUI_0", species->Name));
    // Cells are keyed by item id, so those of the previous bag that recur are reused and the rest
    // removed.
    giftBagGridItem->DeleteNoInList(config->ItemId);
    for (int place = 0; place < config->ItemId.Count(); ++place) {
        // A count that the row lacks is one.
        const std::uint32_t number = place < config->ItemNumber.Count() ? config->ItemNumber[place] : 1;
        const std::uint32_t itemId = config->ItemId[place];
        giftBagGridItem->GetOrAdd(itemId)->Refresh(
            MakeRef<RewardItem>(eRewardItemType::eRTT_Item, itemId, number), nullptr);
    }
    SetVisible(true);
}

void PetGiftBagUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    TimeMgr::Instance().RegisterTimeModule(this);
}

void PetGiftBagUI::OnPreClose() {
    TBaseUI::OnPreClose();
    TimeMgr::Instance().UnRegisterTimeModule(this);
}

void PetGiftBagUI::OnTimeEvent(eTimeEventType eTET) {
    if (eTET == eTimeEventType::eTET_Second) {
        UpdateCountdown();
    }
}

void PetGiftBagUI::UpdateCountdown() {
    const std::uint32_t left = SecondsLeft(leftTime, ServerTimeMgr::Instance().GetServerTimestamp());
    if (left == 0) {
        SetVisible(false);
        return;
    }
    timeLabel->SetText(TimeTool::STT_HMS(left));
}

void PetGiftBagUI::OnBuy() {
    ActivityUI::Instance().ShowUIByTabType(eActivityType::eATT_AllServerGiftBag);
    SetVisible(false);
}

}  // namespace wm
