#pragma once

#include <array>

#include "activities/daily/activeness_chest_item.h"

namespace wm {

/// The week's activeness: its total and its three chests.
class WeeklyActivenessRewardContainer : public UIView {
public:
    static constexpr std::size_t kChestCount = 3;

    /// One week chest: a mark once claimed, a glow while it can be.
    class InternalItem : public ActivenessChestItem {
    public:
        explicit InternalItem(Handle<Node> node);

    protected:
        void ShowState(bool claimed, bool claimable) override;

    private:
        Handle<Node> getObj;
        Handle<Node> light;
    };

    explicit WeeklyActivenessRewardContainer(Handle<Node> node);

    void Refresh();
    bool IsHaveRedpoint() const;

private:
    std::array<Ref<InternalItem>, kChestCount> items;
    Handle<Label> activenessWeek;
};

}  // namespace wm
