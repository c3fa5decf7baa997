#pragma once

#include <array>

#include "items/rewards/reward_tool.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/framework/ui_view.h"

namespace wm {

/// Where a reward window springs its row's view for a count of cells: a row of one, two or three cells has
/// its own place, any other count the last. The layout stands the first cell so that short rows sit centred.
struct RewardRowSprings {
    float y = 0;
    std::array<float, 4> x{};
};

/// Lays the row out at once and springs its view to the place for `count` cells.
void SpringRewardRow(GridHost& row, int count, const RewardRowSprings& springs);

/// The "RwdItemContainer" of the reward windows: a row with a cell for each reward.
template <class Cell>
class RewardPage : public UIView {
public:
    RewardPage(Handle<Node> node, const RewardRowSprings& springs)
        : UIView(std::move(node)),
          springs(springs),
          rwdWidgetGrid(Bind<Grid>("RwdScrollView/Grid"), BindNode("RwdScrollView/RwdItemButton")) {}

    /// Each cell is refreshed with its reward and `more`. Cells go by position, as rewards may share an id.
    template <class... More>
    void Show(const RewardList& rewards, const More&... more) {
        Clear();
        parentGO->SetActive(true);
        for (const Ref<RewardItem>& reward : rewards) {
            const Ref<Cell> cell = rwdWidgetGrid.GetOrAdd(rwdWidgetGrid.GetCount());
            cell->Refresh(reward, more...);

            // Cells that sort alike then keep the order of the list.
            cell->GetSceneNode()->SetSiblingIndex(rwdWidgetGrid.GetCount() - 1);
        }
        SpringRewardRow(rwdWidgetGrid, rewards.Count(), springs);
    }

    /// Springs the row of a caller that keys its cells itself, for `count` rewards.
    void SpringRow(int count) { SpringRewardRow(rwdWidgetGrid, count, springs); }

    /// Shows the page empty, for a caller that keys its cells itself.
    UIGridTemplate<int, Cell>& Reset() {
        Clear();
        parentGO->SetActive(true);
        return rwdWidgetGrid;
    }

    void Clear() {
        parentGO->SetActive(false);
        rwdWidgetGrid.RemoveAll();
    }

    bool IsShown() const { return parentGO->ActiveSelf(); }

private:
    RewardRowSprings springs;
    UIGridTemplate<int, Cell> rwdWidgetGrid;
};

}  // namespace wm
