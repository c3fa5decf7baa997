/*
 * Runs a window of two pages, six incubator slots with a boost banner and two boost offers,
 * showing one page at a time. Opening it restarts the countdowns of both pages from the current
 * server time and then shows the slot page. The one-second tick goes from TimeMgr to both pages,
 * and the slot page passes it on to its slots. The fields store end times, and the seconds left
 * are worked out anew at each tick, so a late tick does not make a countdown drift.
 */
#include "pets/acquisition/incubator/incubator_center_ui.h"

#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "net/server_time_mgr.h"
#include "pets/acquisition/incubator/buy_incubator_ui.h"
#include "pets/acquisition/incubator/select_incubator_egg_ui.h"

namespace wm {
namespace {

constexpr std::uint32_t kSecondsPerDay = 24 * 60 * 60;
constexpr std::uint32_t kSecondsPerHour = 60 * 60;
constexpr std::uint32_t kSecondsPerMinute = 60;
constexpr const char* kItemPrices[] = {"199", "999"};

// Leaves a node alone when it already has the wanted state, since the countdowns call this every
// second; a null handle is skipped.
void ShowIfChanged(const Handle<Node>& node, bool shown) {
    if (node && node->ActiveSelf() != shown) {
        node->SetActive(shown);
    }
}

std::uint32_t Now() {
    return ServerTimeMgr::Instance().GetServerTimestamp();
}

}  // namespace

WM_WINDOW(PetIncubatorCenterUI);

// An end time that has passed gives 0. The comparison comes first because the subtraction is
// unsigned: end 100 at time 105 would otherwise give 4294967291.
std::uint32_t IncubatorTime::LeftSeconds(std::uint32_t endTime) {
    const std::uint32_t now = Now();
    return endTime > now ? endTime - now : 0;
}

// As a time of day: a day and more wraps round.
std::string IncubatorTime::Text(std::uint32_t seconds) {
    // 90061 seconds are a day, an hour, a minute and a second; the remainder 3661 is shown as
    // 01:01:01.
    const std::uint32_t ofDay = seconds % kSecondsPerDay;
    return Format("{0:D2}:{1:D2}:{2:D2}", ofDay / kSecondsPerHour,
                  ofDay % kSecondsPerHour / kSecondsPerMinute, ofDay % kSecondsPerMinute);
}

IncubatorItemWidget::IncubatorItemWidget(Handle<Node> node, int index, SlotAction onEgg, SlotAction onAdd,
                                         SlotAction onLock)
    : UIView(std::move(node)), incubatorIndex(index) {
    stateSprite = Bind<Sprite>();
    // Wires one button and returns its node, so that Clear and Refresh can switch it on and off.
    // The action gets this slot's index, which starts at 1; with an empty action the click does
    // nothing.
    const auto bindSlot = [this](const char* path, SlotAction action) {
        return OnClick(path,
                       [this, action] {
                           if (action) {
                               action(incubatorIndex);
                           }
                       })
            ->GetNode();
    };
    eggButton = bindSlot("EggButton", std::move(onEgg));
    addButton = bindSlot("AddButton", std::move(onAdd));
    lockButton = bindSlot("LockButton", std::move(onLock));
    timeLabel = Bind<Label>("TimeLabel");
}

void IncubatorItemWidget::Refresh(int stateType, std::uint32_t endTime) {
    switch (static_cast<IncubatorStateType>(stateType)) {
        case IncubatorStateType::eIST_Incubation:
            Enter(IncubatorStateType::eIST_Incubation);
            // Must follow Enter, which clears the slot and sets this field to 0. It holds the
            // server second at which the incubation ends, not a duration.
            incubatorLeftTime = endTime;
            eggButton->SetActive(true);
            timeLabel->GetNode()->SetActive(true);
            timeLabel->SetText(IncubatorTime::Text(IncubatorTime::LeftSeconds(endTime)));
            break;
        case IncubatorStateType::eIST_Free:
            Enter(IncubatorStateType::eIST_Free);
            addButton->SetActive(true);
            break;
        // eIST_None and unknown numbers land here too, so a slot always has a visible state after
        // a refresh.
        default:
            Enter(IncubatorStateType::eIST_Lock);
            lockButton->SetActive(true);
            break;
    }
}

void IncubatorItemWidget::Enter(IncubatorStateType state) {
    // Clear comes first because it resets the state and hides the sprite, the buttons and the
    // time; the caller then shows the parts of the new state. State 2 picks the sprite
    // PetIncubatorCenterUI_State2.
    Clear();
    curStateType = state;
    stateSprite->SetSpriteName(Format("PetIncubatorCenterUI_State{0}", static_cast<int>(state)));
    stateSprite->SetEnabled(true);
}

void IncubatorItemWidget::Clear() {
    curStateType = IncubatorStateType::eIST_None;
    incubatorLeftTime = 0;
    stateSprite->SetEnabled(false);
    for (const Handle<Node>& part : {eggButton, addButton, lockButton, timeLabel->GetNode()}) {
        part->SetActive(false);
    }
}

void IncubatorItemWidget::OnTimeEvent(eTimeEventType eTET) {
    if (eTET != eTimeEventType::eTET_Second || curStateType != IncubatorStateType::eIST_Incubation) {
        return;
    }
    const std::uint32_t left = IncubatorTime::LeftSeconds(incubatorLeftTime);
    if (left == 0) {
        // The slot turns free on the tick that finds no time left; later ticks then return at the
        // check above.
        Refresh(static_cast<int>(IncubatorStateType::eIST_Free), 0);
        return;
    }
    timeLabel->SetText(IncubatorTime::Text(left));
}

IncubatorCenterContainer::IncubatorCenterContainer(Handle<Node> node) : UIView(std::move(node)) {
    // An egg in incubation does not react to a click, a free slot opens the egg choice and a
    // locked one the purchase.
    const IncubatorItemWidget::SlotAction nothing(this, [](int) {});
    const IncubatorItemWidget::SlotAction chooseEggs(
        this, [](int) { SelectIncubatorEggUI::Instance().SetVisible(true); });
    const IncubatorItemWidget::SlotAction buySlot(this,
                                                  [](int) { BuyIncubatorUI::Instance().SetVisible(true); });
    // Node names and slot indexes count from 1 while the array counts from 0: slots[0] is Slot1
    // with index 1.
    for (int i = 0; i < kSlots; ++i) {
        slots[i] = MakeRef<IncubatorItemWidget>(BindNode(Format("SlotContainer/Slot{0}", i + 1)), i + 1,
                                                nothing, chooseEggs, buySlot);
    }
    temperateBanner = BindNode("TemperateBanner");
    temperateLabel = Bind<Label>("TemperateBanner/TimeLabel");
    intelligenceBanner = BindNode("IntelligenceBanner");
    intelligenceLabel = Bind<Label>("IntelligenceBanner/TimeLabel");
    OnClick("SpeedButton", [] { PetIncubatorCenterUI::Instance().EnterSpeedIncubatorUI(); });
    OnClick("CloseButton", [] { PetIncubatorCenterUI::Instance().SetVisible(false); });
}

void IncubatorCenterContainer::Refresh() {
    for (const Ref<IncubatorItemWidget>& slot : slots) {
        slot->Clear();
    }
    temperateBanner->SetActive(false);
    intelligenceBanner->SetActive(false);
    for (const Ref<IncubatorItemWidget>& slot : slots) {
        slot->Refresh(static_cast<int>(IncubatorStateType::eIST_Free), 0);
    }
    // Both boosts start together at each refresh. The intelligence banner shows for the first 5
    // seconds, then the temperate one takes over with about 15 of its 20 seconds left.
    temperateLeftTime = Now() + kTemperateSeconds;
    intelligenceLeftTime = Now() + kIntelligenceSeconds;
    UpdateBanners();
}

// The shorter boost shows while it runs, then the longer one.
void IncubatorCenterContainer::UpdateBanners() {
    const std::uint32_t intelligence = IncubatorTime::LeftSeconds(intelligenceLeftTime);
    const std::uint32_t temperate = IncubatorTime::LeftSeconds(temperateLeftTime);
    if (intelligence > 0) {
        intelligenceLabel->SetText(IncubatorTime::Text(intelligence));
    } else if (temperate > 0) {
        temperateLabel->SetText(IncubatorTime::Text(temperate));
    }
    ShowIfChanged(intelligenceBanner, intelligence > 0);
    ShowIfChanged(temperateBanner, intelligence == 0 && temperate > 0);
}

void IncubatorCenterContainer::OnTimeEvent(eTimeEventType eTET) {
    if (eTET != eTimeEventType::eTET_Second) {
        return;
    }
    for (const Ref<IncubatorItemWidget>& slot : slots) {
        slot->OnTimeEvent(eTET);
    }
    UpdateBanners();
}

SpeedIcubatorContainer::SpeedIcubatorContainer(Handle<Node> node) : UIView(std::move(node)) {
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const std::string item = Format("Item{0}", i + 1);
        items[i].priceLabel = Bind<Label>(item + "/BuyButton/PriceLabel");
        items[i].boughtMark = BindNode(item + "/BoughtSprite");
        items[i].timeLabel = Bind<Label>(item + "/TimeLabel");
        OnClick(item + "/BuyButton", [] {});
    }
    OnClick("BackButton", [] { PetIncubatorCenterUI::Instance().EnterIncubatorCenterUI(); });
}

void SpeedIcubatorContainer::Refresh() {
    // Prices here and end times in UpdateItems share the index of the item, so a third item needs
    // an entry in both arrays.
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].priceLabel->SetText(kItemPrices[i]);
    }
    item1LeftTime = Now() + kItem1Seconds;
    item2LeftTime = Now() + kItem2Seconds;
    UpdateItems();
}

void SpeedIcubatorContainer::UpdateItems() {
    const std::uint32_t endTimes[] = {item1LeftTime, item2LeftTime};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const std::uint32_t left = IncubatorTime::LeftSeconds(endTimes[i]);
        // At 0 the label keeps its last text, as it is hidden just below together with the bought
        // mark.
        if (left > 0) {
            item.timeLabel->SetText(IncubatorTime::Text(left));
        }
        ShowIfChanged(item.timeLabel->GetNode(), left > 0);
        ShowIfChanged(item.boughtMark, left > 0);
    }
}

void SpeedIcubatorContainer::OnTimeEvent(eTimeEventType eTET) {
    if (eTET == eTimeEventType::eTET_Second) {
        UpdateItems();
    }
}

void PetIncubatorCenterUI::OnInitUICtrl() {
    centerContainer = MakeRef<IncubatorCenterContainer>(BindNode("IncubatorCenterContainer"));
    speedContainer = MakeRef<SpeedIcubatorContainer>(BindNode("SpeedIcubatorContainer"));
}

void PetIncubatorCenterUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    // Both pages are registered, the hidden one too, so that its countdown is current when the
    // player switches to it. They are handed over as plain pointers, and OnPreClose has to take
    // both out again.
    TimeMgr::Instance().RegisterTimeModule(centerContainer.Get());
    TimeMgr::Instance().RegisterTimeModule(speedContainer.Get());
    centerContainer->Refresh();
    speedContainer->Refresh();
    EnterIncubatorCenterUI();
}

void PetIncubatorCenterUI::OnPreClose() {
    BaseUI::OnPreClose();
    TimeMgr::Instance().UnRegisterTimeModule(centerContainer.Get());
    TimeMgr::Instance().UnRegisterTimeModule(speedContainer.Get());
}

// Switching changes visibility alone; Refresh is not called, so the countdowns run on.
void PetIncubatorCenterUI::EnterIncubatorCenterUI() {
    centerContainer->SetVisable(true);
    speedContainer->SetVisable(false);
}

void PetIncubatorCenterUI::EnterSpeedIncubatorUI() {
    speedContainer->SetVisable(true);
    centerContainer->SetVisable(false);
}

}  // namespace wm
