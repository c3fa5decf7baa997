#include "items/rewards/windows/reward_page.h"

#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/panel.h"

namespace wm {

void CentreRewardRow(GridHost& row, int count) {
    const Handle<Grid> grid = row.GetUIGrid();
    const Rect view = row.GetScrollView()->HomeRect();
    const float width = std::min(static_cast<float>(count) * grid->cell.x, view.max.x - view.min.x);
    Vec3 firstCell = grid->GetNode()->LocalPosition();
    firstCell.x = (grid->cell.x - width) / 2;
    grid->GetNode()->SetLocalPosition(firstCell);
    grid->Reposition();
    row.ScrollToStart();
}

}  // namespace wm
