#pragma once

#include <cstdint>

#include "ui/framework/list_cell.h"

namespace wm {

enum class eCurrencyType : int;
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

/// A piece on sale: its price in its currency, or the mark that it is owned.
class StylishPriceCell : public StylishPieceCell {
public:
    void Init(Handle<Node> node) override;

protected:
    void ShowPrice(bool owned, std::uint32_t price, eCurrencyType currency);

private:
    Handle<Label> costLabel;
    Handle<Sprite> currencySprite;
    Handle<Node> hadBuyContainer;
    Handle<Node> costContainer;
};

}  // namespace wm
