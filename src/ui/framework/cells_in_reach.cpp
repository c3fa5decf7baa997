#include "ui/framework/cells_in_reach.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/panel.h"

namespace wm {
namespace {

bool ByName(const Handle<Node>& a, const Handle<Node>& b) {
    return a->Name() < b->Name();
}

// Beyond the rows that reach into a view below the view: one partly shown at each edge.
constexpr int kEdgeRows = 2;

}  // namespace

int CellsWithinAView(const Grid& grid, const Rect& clip) {
    const float lowest = clip.min.y - clip.Size().y;
    const float rows = std::floor((grid.GetNode()->LocalPosition().y - lowest) / grid.cell.y) + kEdgeRows;
    return static_cast<int>(std::max(rows, 0.0F)) * std::max(grid.columns, 1);
}

CellsInReach::CellsInReach(Handle<Grid> grid, Handle<ScrollView> view)
    : grid(std::move(grid)), view(std::move(view)) {}

// The grid sorts its cells by name, as here; names seldom change, so a list still in order is kept.
void CellsInReach::Switch(const List<Handle<Node>>& cells, bool shown) {
    if (!std::ranges::equal(cells, given)) {
        given = cells;
        ordered = cells;
        on = -1;
    }
    if (!std::ranges::is_sorted(ordered, ByName)) {
        ordered.Sort(ByName);
        on = -1;
    }
    const int reach = Reach();
    SwitchOn(shown ? std::max(reach, on) : reach);
}

int CellsInReach::Reach() const {
    return std::min(CellsWithinAView(*grid, view->GetPanel()->LocalRect()), ordered.Count());
}

void CellsInReach::SwitchOn(int count) {
    for (int place = 0; place < ordered.Count(); ++place) {
        ordered[place]->SetActive(place < count);
    }
    if (count != on) {
        on = count;
        grid->RequestReposition();
    }
}

void CellsInReach::Follow() {
    following.Stop();
    following = StartTask(FollowView(), &lifetime);
}

void CellsInReach::StopFollowing() {
    following.Stop();
}

Task CellsInReach::FollowView() {
    while (true) {
        co_await NextFrame();
        if (const int reach = Reach(); reach > on) {
            SwitchOn(reach);
        }
    }
}

}  // namespace wm
