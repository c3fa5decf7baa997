#pragma once

#include <cstdint>

#include "activities/window/activity_page.h"
#include "engine/base/task.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace MSG {
struct MsgDailySignGetBoxRes;
}

namespace wm {

struct DailySignBoxConfig;
struct DailySignConfig;
class Label;
class RewardItemWidget;
class UISplitProgressBar;

/// A chest that a count of signs opens.
class ActivityDailySignBoxWidget : public UIView {
public:
    ActivityDailySignBoxWidget(Handle<Node> node, Ref<DailySignBoxConfig> row);

    void Refresh();

private:
    void OnClick();
    void OnLongPress();

    Ref<DailySignBoxConfig> boxCfg;
    Handle<Node> offSprite;
    Handle<Node> onSprite;
    Handle<Node> lightSprite;
    Handle<Node> signSprite;
    Handle<Node> glowEffect;
};

/// One day of the sign-in calendar.
class ActivityDailySignGridItem : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Refresh(const Ref<DailySignConfig>& row);
    void Clear() override;

private:
    void OnSignClick();

    Ref<DailySignConfig> dailySignCfg;
    Ref<RewardItemWidget> rewardWidget;
    Handle<Node> signedBgSprite;
    Handle<Node> maskSprite;
    Handle<Label> dayLabel;
    Handle<Node> vipSprite;
    Handle<Label> vipLabel;
};

/// The daily sign-in: the calendar, the count of signs and its three chests. Opening it signs today.
class ActivityDailySignUIModule : public IActivityUIModule {
public:
    explicit ActivityDailySignUIModule(Handle<Node> node);

    bool IsHaveRedPoint() const override;
    void OnPreOpen() override;
    void OnPreClose() override;

    void refresh(bool reposition);

    /// Shows the page once no guide runs, a frame after.
    Task openUICO();

private:
    void BuildBoxes();
    void OnGetBoxRes(Ref<MSG::MsgDailySignGetBoxRes> reply);

    Handle<Label> signNumberLabel;
    Ref<UIGridTemplate<std::uint32_t, ActivityDailySignGridItem>> dayGrid;
    List<Ref<ActivityDailySignBoxWidget>> boxWidgets;
    Ref<UISplitProgressBar> splitProgressBar;
    ListHome listHome;
    bool hasInitBox = false;
};

}  // namespace wm
