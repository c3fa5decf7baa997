#include "ui/framework/cells_in_reach.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/layout/grid.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

// Beyond the rows that reach into a view below the view: one partly shown at each edge.
constexpr int kEdgeRows = 2;

}  // namespace

int CellsWithinAView(const Grid& grid, const Rect& clip) {
    const float lowest = clip.min.y - clip.Size().y;
    const float rows = std::floor((grid.GetNode()->LocalPosition().y - lowest) / grid.cell.y) + kEdgeRows;
    return static_cast<int>(std::max(rows, 0.0F)) * std::max(grid.columns, 1);
}

}  // namespace wm
