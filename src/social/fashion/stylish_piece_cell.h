#pragma once

#include <cstdint>

#include "ui/framework/list_cell.h"

namespace wm {

class Label;
class Sprite;
struct StylishConfig;

/// A piece of clothing in a clothes list: its icon, name and text, marked while selected. Each window adds
/// its own marks: price, lock, owned or worn.
class StylishPieceCell : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Clear() override;

    /// The row this cell shows, 0 while empty.
    std::uint32_t GetRowId() const { return rowId; }
    void SetSelected(bool selected);

protected:
    /// Shows `piece` for the row `id`; the list sorts by the row.
    void ShowPiece(std::uint32_t id, const StylishConfig& piece);

private:
    Handle<Node> selectedSprite;
    Handle<Sprite> iconSprite;
    Handle<Label> nameLabel;
    Handle<Label> descLabel;
    std::uint32_t rowId = 0;
};

}  // namespace wm
