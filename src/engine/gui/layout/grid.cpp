/*
 * Places children in cells, with one fixed cell size in Grid and with columns and rows as large as
 * their largest child in Table. Grid remembers what its last arrangement depended on, so that
 * Reposition can skip an unchanged one. Table keeps each child's measured bounds: after Remeasure,
 * the next Refresh measures that child and any new ones, and places all from the kept bounds.
 */
#include "engine/gui/layout/grid.h"

#include "engine/gui/controls/content_measure.h"
#include "engine/gui/layout/placement.h"
#include "engine/scene/fields.h"

namespace wm {
namespace {

// Turns sizes into where each begins, and adds where the last one ends.
List<float> Edges(const List<float>& sizes, float gap) {
    // Sizes 30 and 50 with a gap of 10 give 0, 40 and 90, one entry more than there are sizes; the
    // gap after the last is taken off again.
    List<float> edges{0.0F};
    for (const float size : sizes) {
        edges.push_back(edges.back() + size + gap);
    }
    edges.back() -= gap;
    return edges;
}

}  // namespace

WM_COMPONENT(Grid);
WM_COMPONENT(Table);

void Grid::Describe(Fields& fields) {
    Arranger::Describe(fields);
    fields.Add("cell", cell);
    fields.Add("columns", columns);
    fields.Add("rows", rows);
}

void Grid::Arrange() {
    const List<Handle<Node>> children = SortedChildren();
    const int count = children.Count();
    if (count == 0) {
        return;
    }
    const bool byColumn = rows > 0 && columns <= 0;
    const int perLine = std::min(count, byColumn ? rows : columns > 0 ? columns : count);
    const auto cellsAt = [&](int inLine, int line) {
        return byColumn ? Vec2(line, inLine) : Vec2(inLine, line);
    };
    // The block reaches from the first child's position to the last column's and row's, not to the
    // cells' outer edges. Three columns of 100 with a centred pivot thus lie at -100, 0 and 100.
    const Vec2 first = TopLeftOf(cellsAt(perLine - 1, (count - 1) / perLine) * cell);
    for (int index = 0; index < count; ++index) {
        SetLocalXY(*children[index],
                   first + cellsAt(index % perLine, index / perLine) * Vec2(cell.x, -cell.y));
    }
}

// A further setting that Arrange comes to read belongs in here too, or Reposition would skip the
// arranging after it changed.
Grid::Arranged Grid::Now() const {
    return {node->ChildrenVersion(), cell, columns, rows, pivot, sorting, hideInactive};
}

// An order of the caller's own may differ with nothing changed in the tree.
bool Grid::WouldPlaceAsBefore() const {
    return sorting != Sorting::Custom && arranged == Now();
}

void Grid::NoteArranged() {
    arranged = Now();
}

void Table::Describe(Fields& fields) {
    Arranger::Describe(fields);
    fields.Add("columns", columns);
    fields.Add("gap", gap);
    fields.Add("cellAlign", cellAlign);
}

void Table::Refresh() {
    // A full reposition goes first and makes the reflow needless, as Place clears reflowPending in
    // both cases.
    if (IsRepositionPending() || !reflowPending) {
        Arranger::Refresh();
        return;
    }
    Reflow();
}

void Table::Remeasure(const Node& child) {
    placed.erase(&child);
    reflowPending = true;
}

Rect Table::Measure(const Node& child) {
    return AtRestScale(child, ContentMeasure::RowBounds(child).value_or(Rect{}));
}

void Table::Arrange() {
    const List<Handle<Node>> children = SortedChildren();
    List<Rect> bounds;
    for (const Handle<Node>& child : children) {
        bounds.push_back(Measure(*child));
    }
    Place(children, bounds);
}

// A node that died may leave its address to a new one, which the handle tells apart.
void Table::Reflow() {
    const List<Handle<Node>> children = SortedChildren();
    List<Rect> bounds;
    for (const Handle<Node>& child : children) {
        const auto known = placed.find(child.Get());
        if (known != placed.end() && known->second.child == child) {
            bounds.push_back(known->second.bounds);
            continue;
        }
        // Reposition refreshes the children's layouts before Arrange, but Reflow does not pass
        // through it, so a child about to be measured is brought up to date here.
        if (child->ActiveSelf()) {
            RefreshLayout(*child);
        }
        bounds.push_back(Measure(*child));
    }
    Place(children, bounds);
    NotifyScrollView();
    onReposition();
}

void Table::Place(const List<Handle<Node>>& children, const List<Rect>& bounds) {
    reflowPending = false;
    // Rebuilt from the current children, so that those which left are forgotten. The bounds passed
    // in are copies and outlive the clearing.
    placed.clear();
    const int count = children.Count();
    if (count == 0) {
        return;
    }
    const int perRow = columns > 0 ? std::min(columns, count) : count;
    List<float> widths(perRow);
    // Rounded up: seven children in three columns need (7 - 1) / 3 + 1 = 3 rows.
    List<float> heights((count - 1) / perRow + 1);
    for (int index = 0; index < count; ++index) {
        widths[index % perRow] = std::max(widths[index % perRow], bounds[index].Size().x);
        heights[index / perRow] = std::max(heights[index / perRow], bounds[index].Size().y);
    }

    const List<float> lefts = Edges(widths, gap.x);
    const List<float> tops = Edges(heights, gap.y);
    const Vec2 topLeft = TopLeftOf({lefts.back(), tops.back()});
    for (int index = 0; index < count; ++index) {
        const Vec2 cellSize{widths[index % perRow], heights[index / perRow]};
        const Vec2 cellMin = topLeft + Vec2(lefts[index % perRow], -tops[index / perRow] - cellSize.y);
        const Vec2 slack = (cellSize - bounds[index].Size()) * PivotOffset(cellAlign);
        // A child 60 wide in a column of 100 has 40 to spare and moves 20 when centred.
        // Subtracting bounds.min allows for an origin that is not the child's lower left corner.
        SetLocalXY(*children[index], cellMin + slack - bounds[index].min);
        placed[children[index].Get()] = {children[index], bounds[index]};
    }
}

}  // namespace wm
