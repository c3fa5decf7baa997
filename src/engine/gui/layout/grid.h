#pragma once

#include <optional>
#include <unordered_map>

#include "engine/gui/layout/arranger.h"

namespace wm {

/// Puts its children's origins on a lattice; by default the first lies at the grid's own position.
/// Fields: those of `Arranger`, cell, columns, rows.
class Grid : public Arranger {
public:
    Grid() { fixedCells = true; }

    void Describe(Fields& fields) override;

    /// From one cell to the next.
    Vec2 cell{100};

    /// Fills row after row of this many. With neither this nor `rows`, everything is in one row.
    int columns = 0;

    /// Fills column after column of this many, for a list that scrolls sideways.
    int rows = 0;

protected:
    void Arrange() override;
    bool WouldPlaceAsBefore() const override;
    void NoteArranged() override;

private:
    struct Arranged {
        std::uint32_t childrenVersion;
        Vec2 cell;
        int columns;
        int rows;
        Pivot pivot;
        Sorting sorting;
        bool hideInactive;

        bool operator==(const Arranged&) const = default;
    };

    Arranged Now() const;

    std::optional<Arranged> arranged;
};

/// Packs children of differing sizes, measured by all their widgets; by default the top left corner of the
/// first lies at the table's own position. Fields: those of `Arranger`, columns, gap, cellAlign.
class Table : public Arranger {
public:
    void Describe(Fields& fields) override;
    void Refresh() override;

    /// Lays the children out before they are next drawn, measuring only those that it did not place the last
    /// time and those named to `Remeasure`: for a list whose rows come and go while the others stay as they
    /// were. A `RequestReposition` still measures them all.
    void RequestReflow() { reflowPending = true; }

    /// At the next reflow, measures this child again.
    void Remeasure(const Node& child);

    /// 0 puts everything in one row.
    int columns = 1;
    Vec2 gap;

    /// Where a child lies in a cell that is larger than itself.
    Pivot cellAlign = Pivot::TopLeft;

protected:
    void Arrange() override;

private:
    struct Placed {
        Handle<Node> child;
        Rect bounds;
    };

    void Reflow();
    static Rect Measure(const Node& child);
    void Place(const List<Handle<Node>>& children, const List<Rect>& bounds);

    /// The children of the last layout, by node, with their measured bounds.
    std::unordered_map<const Node*, Placed> placed;
    bool reflowPending = false;
};

}  // namespace wm
