#pragma once

#include "battle/ui/bag/fight_item_cell.h"

namespace wm {

/// A cell of the main battle window's item list: a tap throws a ball or uses an item, and a long press
/// explains it. The layout style `fight_list_item` fits it.
class FightItemUI : public FightItemCell {
public:
    void Init(Handle<Node> node) override;
    void Refresh(const Ref<MSG::MsgItemInfo>& item) override;
    void Clear() override;

    /// Lift the picture over its neighbours while it is dragged, and put it back.
    void childDepthUp();
    void childDepthDown();
    void Reset();

    Handle<Node> GetParentGO() const { return parentGO; }

private:
    void Use();
    void UseBall(std::uint32_t itemId);
    void Throw(std::uint32_t itemId);
    void ShowTip();
    void HideTip();

    Vec3 defaultPosition;
};

}  // namespace wm
