#pragma once

#include <cstdint>
#include <string>

#include "activities/activity_type.h"
#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "protocol/system/msg_types.pb.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace MSG {
struct MsgActivityRewardItem;
}  // namespace MSG

namespace wm {

class RewardItemWidget;

/// A step of a running total, such as diamonds charged or spent: its rewards and, by its state, the way to
/// the charge window, the claim button or the taken mark. Rows name themselves so that a list shows the steps
/// to claim first, then those ahead, then those taken, each by id.
class RewardStepRow : public IGridItemValue {
public:
    static std::string SortName(int band, std::uint32_t rwdId);

protected:
    /// The claim button waits for `claimReply`.
    void BindStep(MsgTypes claimReply, Action<> claim);
    void ShowStep(std::uint32_t rwdId, const Ref<MSG::MsgActivityRewardItem>& entry, bool isTaken,
                  bool isReached);
    /// The row's name in `band` (1 to claim, 2 ahead, 3 taken), by which the list sorts it.
    virtual std::string RowName(int band, std::uint32_t rwdId) const { return SortName(band, rwdId); }

private:
    List<Ref<RewardItemWidget>> rwdItemWigetList;
    Handle<Node> goButton;
    Handle<Node> getButton;
    Handle<Node> getRwdSprite;
};

List<std::uint32_t> StepIds(const List<Ref<MSG::MsgActivityRewardItem>>& entries);

/// The steps of an activity's first entry group, as the server lists them.
class ActivitySteps {
public:
    explicit ActivitySteps(eActivityType type) : type(type) {}

    List<Ref<MSG::MsgActivityRewardItem>> All() const;
    Ref<MSG::MsgActivityRewardItem> Get(std::uint32_t rwdId) const;
    /// Whether the activity is open and a step is reached but not taken.
    bool AnyToClaim(const std::function<bool(const MSG::MsgActivityRewardItem&)>& isReached,
                    const std::function<bool(std::uint32_t rwdId)>& isTaken) const;
    /// Flies the rewards of a step the server has given.
    void FlyRewards(std::uint32_t rwdId) const;

private:
    eActivityType type;
};

/// Rows for the listed steps; with `dropGone`, in place of those no longer listed, so that an ended step
/// cannot be claimed.
template <class Row>
void RefreshStepRows(UIGridTemplate<std::uint32_t, Row>& grid,
                     const List<Ref<MSG::MsgActivityRewardItem>>& entries, bool dropGone) {
    const List<std::uint32_t> listed = StepIds(entries);
    if (dropGone) {
        grid.DeleteNoInList(listed);
    }
    for (const std::uint32_t id : listed) {
        if (const Ref<Row> row = grid.GetOrAdd(id)) {
            row->RefreshUI(id);
        }
    }
    grid.RePositionNow();
}

}  // namespace wm
