#pragma once

#include "engine/gui/layout/wrap_content.h"

namespace wm {

/// Wrap content with several entries in each row. Its children must fill whole rows. Fields: RowNum.
class MultiRowWrapContent : public WrapContent {
public:
    void ResetChildPositions() override;

    /// Moves each child that is more than half the block of rows from the view's centre by that block, when
    /// the row it lands on is within the limits, and switches off the children far from the view.
    void Wrap() override;

    /// Fills every child again, where it stands.
    void Refresh();

    /// Sets the row limits for a downward list of that many entries.
    void SetEntryCount(int count);

    /// The pet lists' limits: a full last row still leaves one empty row below it.
    void SetPetListRows(int count);

    void Describe(Fields& fields) override;

    /// Entries per row.
    int RowNum = 3;

protected:
    void UpdateItem(Handle<Node> child, int wrapIndex) override;
};

}  // namespace wm
