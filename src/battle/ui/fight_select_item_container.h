#pragma once

#include "battle/ui/bag/fight_item_ui.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgItemInfo;
}  // namespace MSG

namespace wm {

enum class eFightItemType : int { eFIT_HealItem, eFIT_Ball };

/// The balls, or the healing items, of the bag.
class FightSelectItemContainer : public UIView {
public:
    FightSelectItemContainer(Handle<Node> node, Action<> onBack);

    /// While the bag holds the guide's ball, that is the only ball.
    static List<Ref<MSG::MsgItemInfo>> ItemsOf(eFightItemType itemType);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void Refresh(eFightItemType itemType);

    /// The cell follows the finger until it lets go, and is hidden while that is above the list.
    void SetDraggingItem(Handle<FightItemUI> item) { dragItemUI = std::move(item); }
    bool IsDraggingItem() const { return static_cast<bool>(dragItemUI); }

private:
    void OnDragging(Vec3 position, float, float);
    void OnDragEnd(Vec3);

    Handle<FightItemUI> dragItemUI;
    UIGridTemplate<std::uint32_t, FightItemUI> itemGrid;
};

}  // namespace wm
