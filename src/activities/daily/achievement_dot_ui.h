#pragma once

#include <array>

#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

class Button;
class Label;
class RewardItemWidget;
struct AchievementBoxConfig;

/// One point chest: its threshold, what it holds, and get, not yet or claimed.
class AchievementDotGridItem : public ListCell {
public:
    static constexpr std::size_t kRewardIcons = 4;

    void Init(Handle<Node> node) override;
    void Refresh(const Ref<AchievementBoxConfig>& chest);

private:
    void OnGetClicked();

    std::array<Ref<RewardItemWidget>, kRewardIcons> rewardItemWidgets;
    Handle<Label> achievePointLabel;
    Handle<Button> getButton;
    Handle<Node> grayButton;
    Handle<Node> gotSprite;
    Ref<AchievementBoxConfig> boxCfg;
};

/// Every point chest, unclaimed ones first, each in the order of its threshold.
class AchievementDotUI : public TBaseUI<AchievementDotUI> {
public:
    void Refresh(bool springBack);
    Ref<AchievementDotGridItem> GetRow(int place) const { return pointGrid->GetValue(place); }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    Handle<Label> achievePointLabel;
    Ref<UIGridTemplate<int, AchievementDotGridItem>> pointGrid;
};

}  // namespace wm
