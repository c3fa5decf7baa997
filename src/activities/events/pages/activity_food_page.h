#pragma once

#include <cstdint>
#include <string>

#include "activities/window/activity_page.h"
#include "core/time_mgr.h"

namespace wm {

class Label;
struct PowerConfig;

/// One meal time: its hours, and the free claim while it lasts or the bought one after.
class ActivityFoodWidget : public UIView {
public:
    explicit ActivityFoodWidget(Handle<Node> node);

    void Refresh(const Ref<PowerConfig>& config);

    /// "12:00-14:00", in green while the meal lasts.
    static std::string getTimeString(const PowerConfig& config, bool inTime);

private:
    void OnGet();
    void OnGetByDiamond();
    void BuyLate();

    Ref<PowerConfig> powerCfg;
    Handle<Node> getByDiamondButton;
    Handle<Label> diamondLabel;
    Handle<Node> getButton;
    Handle<Node> grayButton;
    Handle<Node> gotSprite;
    Handle<Node> topSprite;
    Handle<Label> timeLabel;
};

/// The stamina handed out at meal times, taken free while the meal lasts or bought later that day.
class ActivityFoodUIModule : public IActivityUIModule, public ITimeModule {
public:
    explicit ActivityFoodUIModule(Handle<Node> node);

    bool IsHaveRedPoint() const override;
    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void OnTimeEvent(eTimeEventType eTET) override;

private:
    void onSync();
    void onGetPower(std::uint32_t id);

    List<Ref<ActivityFoodWidget>> widgets;
};

}  // namespace wm
