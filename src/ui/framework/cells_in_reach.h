#pragma once

namespace wm {

class Grid;
struct Rect;

/// How many cells of the grid, from its first, a view standing at `clip` reaches within one view's scroll,
/// with a row partly shown at each edge: a list that builds or switches on its cells as the view comes to
/// them keeps this many.
int CellsWithinAView(const Grid& grid, const Rect& clip);

}  // namespace wm
