#pragma once

#include "items/rewards/reward_cells.h"
#include "ui/framework/ui_grid_template.h"

namespace MSG {
struct MsgFightFinishReward;
}

namespace wm {

/// The rewards of a victory. The layout style `result_rewards` fits it.
class FightRewardList : public UIView {
public:
    explicit FightRewardList(Handle<Node> node);

    /// The rune comes last. Either may be empty.
    void Show(const Ref<MSG::MsgFightFinishReward>& reward, const Ref<MSG::MsgRuneDataInfo>& rune);
    /// The same without moving the list.
    void Fill(const Ref<MSG::MsgFightFinishReward>& reward, const Ref<MSG::MsgRuneDataInfo>& rune);
    void SpringBegin(Vec3 position, float strength) { cells.SpringBegin(position, strength); }
    /// Puts the list's view at `position` with the clip offset given, from the next frame.
    void Place(Vec3 position, Vec2 clipOffset) { cells.ScrollToPos(position, clipOffset); }
    bool IsEmpty() const { return cells.GetCount() == 0; }

private:
    RewardGridItem& AddCell();

    UIGridTemplate<int, RewardGridItem> cells;
};

}  // namespace wm
