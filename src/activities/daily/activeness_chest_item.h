#pragma once

#include "engine/base/ref.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Button;
class Label;
struct DailyQuestRwdConfig;

/// What the day's and the week's activeness chests share: a tap claims or says why not, a hold shows what is
/// inside. The chest opens when the server's next push says so.
class ActivenessChestItem : public UIView {
public:
    explicit ActivenessChestItem(Handle<Node> node);
    virtual ~ActivenessChestItem() = default;

    void Refresh(const Ref<DailyQuestRwdConfig>& row, bool claimed, bool claimable);

protected:
    virtual void ShowState(bool claimed, bool claimable) = 0;
    /// Places the hold's tip; by default beside the chest, as wide as it.
    virtual void PlaceTip();

private:
    void OnTap();
    void OnHold();

    Handle<Button> button;
    Handle<Label> label;
    Ref<DailyQuestRwdConfig> rwdCfg;
    bool isClaimed = false;
    bool isClaimable = false;
};

}  // namespace wm
