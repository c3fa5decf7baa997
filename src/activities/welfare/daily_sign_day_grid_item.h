#pragma once

#include "engine/base/ref.h"
#include "ui/framework/list_cell.h"

namespace wm {

class Button;
class Label;
class RewardItemWidget;
class Sprite;
struct DailySignConfig;
struct RewardItem;

/// A day of the sign-in calendar on its own: its one reward, whether it is signed, and the VIP level that
/// doubles it. A tap on the next day signs it; holding it tells what it gives.
class DailySignDayGridItem : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;

    /// A row that gives other than exactly one reward is not drawn.
    void Refresh(const Ref<DailySignConfig>& row);
    void Clear() override;

private:
    void OnSignClick();
    void OnPress();

    Ref<DailySignConfig> dailySignCfg;
    Ref<RewardItem> rewardItem;
    Handle<Button> cellButton;
    Handle<Sprite> bgSprite;
    Handle<Node> maskSprite;
    Handle<Label> dayLabel;
    Ref<RewardItemWidget> rewardWidget;
    Handle<Node> vipSprite;
    Handle<Label> vipLabel;
};

}  // namespace wm
