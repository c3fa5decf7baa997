#pragma once

#include "engine/base/list.h"
#include "engine/base/task.h"
#include "engine/base/tracked.h"
#include "engine/scene/node.h"

namespace wm {

class Grid;
class ScrollView;
struct Rect;

/// How many cells of the grid, from its first, a view standing at `clip` reaches within one view's scroll,
/// with a row partly shown at each edge.
int CellsWithinAView(const Grid& grid, const Rect& clip);

/// Keeps on only the first cells of a long grid, down to one view below where its view has come; the others
/// stay built and filled, but off. A cell that the view cannot reach costs every walk over the window while
/// it is on, and a long list holds hundreds; one switched off while the window is hidden costs nothing. The
/// grid gives no place to a cell that is off, so the cells that are on are always the first in its order.
class CellsInReach {
public:
    CellsInReach(Handle<Grid> grid, Handle<ScrollView> view);

    /// After cells were added, removed or refreshed: `cells` in any order. While `shown`, none that is on
    /// goes off, as the view may stand on it.
    void Switch(const List<Handle<Node>>& cells, bool shown);

    /// While the list shows: each frame, switches on the cells the view has come near.
    void Follow();
    void StopFollowing();

private:
    /// How many cells from the top the view reaches where it stands.
    int Reach() const;
    void SwitchOn(int count);
    Task FollowView();

    Handle<Grid> grid;
    Handle<ScrollView> view;
    /// As the last switch was given them, and in the grid's order.
    List<Handle<Node>> given;
    List<Handle<Node>> ordered;
    int on = -1;
    TaskHandle following;
    Tracked lifetime;
};

}  // namespace wm
