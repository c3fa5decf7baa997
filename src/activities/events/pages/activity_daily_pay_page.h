#pragma once

#include <cstdint>

#include "activities/window/activity_page.h"
#include "items/reward_item.h"

namespace MSG {
struct MsgActivityRewardItem;
}

namespace wm {

class Label;
class ModelPreviewWidget;
class ProgressBar;
class RewardItemWidget;

/// The box of one paid day: shut, shut and reached, or opened.
class DailyPayRewardBoxWidget : public UIView {
public:
    DailyPayRewardBoxWidget(Handle<Node> node, std::uint32_t day, Action<std::uint32_t> onBox);

    void SetOpenBox(bool isOpen);
    void SetCloseBoxSelected(bool isSelected);

private:
    Handle<Node> closeSprite;
    Handle<Node> closeSelectSprite;
    Handle<Node> openSprite;
};

/// Pay on five days and open a box for each; the fifth holds a pet.
class ActivityDailyPayRewardUIModule : public IActivityUIModule {
public:
    explicit ActivityDailyPayRewardUIModule(Handle<Node> node);

    bool IsHaveRedPoint() const override;
    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnBox(std::uint32_t day);
    void OnPetInfo();
    void OnGetReward(std::uint32_t rwdId);

    Handle<Label> rwdPetNameLabel;
    List<Ref<RewardItemWidget>> rewardItemList;
    Handle<Label> progressLabel;
    List<Ref<DailyPayRewardBoxWidget>> progressBoxList;
    Handle<ProgressBar> progressBar;
    Ref<ModelPreviewWidget> previewWidget;
};

}  // namespace wm
