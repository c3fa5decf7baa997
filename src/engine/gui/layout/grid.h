#pragma once

#include "engine/gui/layout/arranger.h"

namespace wm {

/// Puts its children's origins on a lattice; by default the first lies at the grid's own position.
/// Fields: those of `Arranger`, cell, columns, rows.
class Grid : public Arranger {
public:
    void Describe(Fields& fields) override;

    /// From one cell to the next.
    Vec2 cell{100};

    /// Fills row after row of this many. With neither this nor `rows`, everything is in one row.
    int columns = 0;

    /// Fills column after column of this many, for a list that scrolls sideways.
    int rows = 0;

protected:
    void Arrange() override;
};

/// Packs children of differing sizes, measured by all their widgets; by default the top left corner of the
/// first lies at the table's own position. Fields: those of `Arranger`, columns, gap, cellAlign.
class Table : public Arranger {
public:
    void Describe(Fields& fields) override;

    /// 0 puts everything in one row.
    int columns = 1;
    Vec2 gap;

    /// Where a child lies in a cell that is larger than itself.
    Pivot cellAlign = Pivot::TopLeft;

protected:
    void Arrange() override;
};

}  // namespace wm
