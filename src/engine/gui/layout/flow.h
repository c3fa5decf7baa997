#pragma once

#include <vector>

#include "engine/gui/layout/arranger.h"

namespace wm {

/// Keeps its children side by side in tree order as they come, go and change size, without being asked. A
/// child counts as its own widget, or without one as the widgets below it. Fields: pivot, gap, align.
class Flow : public Arranger {
public:
    /// Across the flow. `Start` is the top of a row and the left of a column; `Automatic` follows the pivot.
    enum class Align : int { Automatic, Start, Center, End };

    void Refresh() override;
    void Describe(Fields& fields) override;

    float gap = 0;
    Align align = Align::Automatic;

protected:
    explicit Flow(int axis);
    void Arrange() override;

private:
    struct Item {
        Node* child;
        Rect bounds;
    };

    /// Fills `items` and returns the size of the block.
    Vec2 Measure();
    float CrossShare() const;

    int axis;
    Vec2 arrangedSize;

    // Kept between frames for its memory only.
    std::vector<Item> items;
};

class Row : public Flow {
public:
    Row() : Flow(0) {}
};

class Column : public Flow {
public:
    Column() : Flow(1) {}
};

}  // namespace wm
