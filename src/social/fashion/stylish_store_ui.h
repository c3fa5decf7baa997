#pragma once

#include <cstdint>

#include "social/fashion/stylish_closet_ui.h"
#include "social/fashion/stylish_piece_cell.h"

namespace wm {

class Label;
class Sprite;

/// An offer of the fashion store: its price, or a mark once owned.
class StylishStoreItemWidget : public StylishPriceCell {
public:
    void Init(Handle<Node> node) override;

    /// A row, or a piece, that is not in the tables changes nothing.
    void Refresh(std::uint32_t storeId);
};

/// The fashion store: the clothes for the player's role by kind, tried on the player's model and bought.
class StylishStoreUI : public StylishClosetUI<StylishStoreUI, StylishStoreItemWidget> {
protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    List<std::uint32_t> ListRows(eStylishTypeWidgetType type) const override;
    Ref<StylishConfig> PieceOf(std::uint32_t storeId) const override;

private:
    void OnBuy();
};

}  // namespace wm
