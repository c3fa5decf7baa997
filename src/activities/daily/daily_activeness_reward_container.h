#pragma once

#include <array>

#include "activities/daily/activeness_chest_item.h"

namespace wm {

class Animation;
class ProgressBar;
class UISplitProgressBar;

/// The day's activeness: its total, a bar split at the three chests' thresholds, and the chests.
class DailyActivenessRewardContainer : public UIView {
public:
    static constexpr std::size_t kChestCount = 3;

    /// One day chest: open or shut, and glowing and shaking while it can be claimed.
    class InternalItem : public ActivenessChestItem {
    public:
        explicit InternalItem(Handle<Node> node);

    protected:
        void ShowState(bool claimed, bool claimable) override;
        void PlaceTip() override;

    private:
        Handle<Node> sprite;
        Handle<Animation> animation;
        Handle<Node> ONSprite;
        Handle<Node> lightEffect;
    };

    explicit DailyActivenessRewardContainer(Handle<Node> node);

    void Refresh();
    bool IsHaveRedpoint() const;

private:
    Handle<Label> currentActiveness;
    Ref<UISplitProgressBar> progressBar;
    std::array<Ref<InternalItem>, kChestCount> items;
};

}  // namespace wm
