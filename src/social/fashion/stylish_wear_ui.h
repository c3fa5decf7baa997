#pragma once

#include <cstdint>

#include "social/fashion/stylish_closet_ui.h"
#include "social/fashion/stylish_piece_cell.h"

namespace wm {

/// An owned piece, marked while worn.
class StylishWearItemWidget : public StylishPieceCell {
public:
    void Init(Handle<Node> node) override;

    /// A piece that is not in the tables changes nothing.
    void Refresh(std::uint32_t stylishId);

private:
    Handle<Node> wearSprite;
};

/// The wardrobe: the owned clothes by kind, tried on the player's model, worn or the hat taken off by the
/// server's word.
class StylishWearUI : public StylishClosetUI<StylishWearUI, StylishWearItemWidget> {
protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    List<std::uint32_t> ListRows(eStylishTypeWidgetType type) const override;
    Ref<StylishConfig> PieceOf(std::uint32_t stylishId) const override;

private:
    void OnWear();
    void OnTakeoffHat();
};

}  // namespace wm
