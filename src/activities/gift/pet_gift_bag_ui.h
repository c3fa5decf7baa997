#pragma once

#include <cstdint>

#include "core/time_mgr.h"
#include "items/rewards/reward_cells.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

class Label;
struct PetExclusiveItemConfig;

/// The gift bag that comes with a pet species, for as long as its offer runs. It leads to the activity's gift
/// bag page to buy.
class PetGiftBagUI : public TBaseUI<PetGiftBagUI>, public ITimeModule {
public:
    /// Opens only for a species that has a bag and a row; an offer already over closes at the next second.
    void ShowUI(std::uint32_t petId, std::uint32_t endTime);

    void OnTimeEvent(eTimeEventType eTET) override;

    /// 0 once the server's clock has reached the end.
    static std::uint32_t SecondsLeft(std::uint32_t endTime, std::uint32_t now);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void UpdateCountdown();
    void OnBuy();

    Handle<Label> timeLabel;
    Handle<Label> petNameLabel;
    Handle<Label> giftBagNameLabel;
    Ref<UIGridTemplate<std::uint32_t, RewardGridItem>> giftBagGridItem;
    std::uint32_t leftTime = 0;
    Ref<PetExclusiveItemConfig> config;
};

}  // namespace wm
