#pragma once

#include <cstdint>

#include "activities/window/activity_page.h"

namespace wm {

class Label;
class RewardItemWidget;

/// The partner offer, bought once a day, and the pets that its choices hold.
class ActivityTolvekRewardUIModule : public IActivityUIModule {
public:
    explicit ActivityTolvekRewardUIModule(Handle<Node> node);

    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnBuy();
    void onClickPetInfoButton(int option);
    void onInfoUpdateAction();

    Handle<Node> enableBuySprite;
    Handle<Node> disableBuySprite;
    Handle<Label> buyLimitLabel;
    std::uint32_t chargeCfgId = 0;
    List<Ref<RewardItemWidget>> rwdItemWidgetList;
};

}  // namespace wm
