#pragma once

#include "items/rewards/reward_tool.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/framework/ui_view.h"

namespace wm {

/// Centres a row of that many cells in its view; a longer one starts at the left edge.
void CentreRewardRow(GridHost& row, int count);

/// The "RwdItemContainer" of the reward windows: a row with a cell for each reward.
template <class Cell>
class RewardPage : public UIView {
public:
    explicit RewardPage(Handle<Node> node)
        : UIView(std::move(node)),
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
        CentreRewardRow(rwdWidgetGrid, rwdWidgetGrid.GetCount());
    }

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
    UIGridTemplate<int, Cell> rwdWidgetGrid;
};

}  // namespace wm
