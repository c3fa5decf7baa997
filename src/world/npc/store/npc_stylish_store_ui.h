#pragma once

#include <cstdint>

#include "social/fashion/stylish_closet_ui.h"
#include "social/fashion/stylish_piece_cell.h"

namespace MSG {
struct MsgNpcStylishStoreBuyRes;
}

namespace wm {

class Label;
class Sprite;

/// A piece of clothing in the clothes store: owned, priced, or priced and locked.
class NpcStylishStoreItemWidget : public StylishPriceCell {
public:
    void Init(Handle<Node> node) override;

    /// A row, or a piece, that is not in the tables changes nothing.
    void Refresh(std::uint32_t rowId);

private:
    Handle<Label> unlockTipsLabel;
    Handle<Node> lockTransform;
};

/// The tailor: one NPC's clothes for the player's sex, by kind, tried on the player's model.
class NpcStylishStoreUI : public StylishClosetUI<NpcStylishStoreUI, NpcStylishStoreItemWidget> {
public:
    void ShowUI(std::uint32_t npcCfgId);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    List<std::uint32_t> ListRows(eStylishTypeWidgetType type) const override;
    Ref<StylishConfig> PieceOf(std::uint32_t rowId) const override;

private:
    void OnBuy();
    void OnNpcStylishBuyResAction(Ref<MSG::MsgNpcStylishStoreBuyRes> reply);

    std::uint32_t npcId = 0;
};

}  // namespace wm
