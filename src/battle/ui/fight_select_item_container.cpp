/*
 * Lists the bag's balls or healing items in a grid and lets one cell be dragged out of it. Refresh
 * filters the bag through ItemsOf and pads the grid with empty cells. A drag starts when
 * SetDraggingItem hands over a cell; the input events then move, hide and finally return it, and
 * they are ignored while no cell is set or FightUI is hidden.
 */
#include "battle/ui/fight_select_item_container.h"

#include <limits>

#include "battle/ball/throw_vk_ball_mgr.h"
#include "battle/ui/fight_ui.h"
#include "config/item_config.h"
#include "engine/gui/ui_root.h"
#include "items/item_mgr.h"
#include "protocol/pets/item.pb.h"
#include "world/input_mgr.h"

namespace wm {

namespace {

constexpr std::uint32_t kGuideBallId = 100099;
constexpr int kLeastCells = 4;
constexpr int kLastHealingType = 499;
constexpr int kWorldOnlyHealingType = 202;
constexpr int kLastBattleUseType = 3;

// Accepts item types up to 499 except 202, and only with a use type from 1 to 3.
bool IsHealing(const ItemConfig& item) {
    const int type = static_cast<int>(item.ItemType);
    const int use = static_cast<int>(item.UseType);
    return type <= kLastHealingType && type != kWorldOnlyHealingType && use >= 1 && use <= kLastBattleUseType;
}

// One guide ball in the bag is enough to hide the other balls; at zero, every ball is offered.
bool IsOfferedBall(const ItemConfig& item) {
    return item.ItemType == eItemType::eIT_Ball &&
           (item.ID == kGuideBallId || ItemMgr::Instance().GetItemNumber(kGuideBallId) == 0);
}

}  // namespace

FightSelectItemContainer::FightSelectItemContainer(Handle<Node> node, Action<> onBack)
    : UIView(std::move(node)),
      itemGrid(Bind<Grid>("ItemScrollView/Grid"), BindNode("ItemScrollView/ItemButton")) {
    OnClick("BackButton", std::move(onBack));
    InputMgr::Instance().OnDraggingAction.Add(this, &FightSelectItemContainer::OnDragging);
    InputMgr::Instance().OnDragEndAction.Add(this, &FightSelectItemContainer::OnDragEnd);
}

void FightSelectItemContainer::OnDragging(Vec3 position, float, float) {
    if (!dragItemUI || !FightUI::Instance().IsVisible()) {
        return;
    }
    const bool isOverList = ThrowVKBallMgr::Instance().IsShowBallItemUIArea(Vec2(position));
    dragItemUI->SetVisible(isOverList);
    if (isOverList) {
        dragItemUI->GetParentGO()->SetPosition(Vec3(GuiSpace::FromScreen(Vec2(position)), 0));
    }
}

void FightSelectItemContainer::OnDragEnd(Vec3) {
    // While ThrowVKBallMgr has a drag card, the cell stays set and is not put back here.
    if (!dragItemUI || !FightUI::Instance().IsVisible() || ThrowVKBallMgr::Instance().IsHaveDragCard()) {
        return;
    }
    dragItemUI->Reset();
    // The cell may have been hidden when the finger left the list.
    dragItemUI->SetVisible(true);
    dragItemUI = nullptr;
    // The cell's default place is the template's, not the one that the grid gave it.
    Bind<Grid>("ItemScrollView/Grid")->RequestReposition();
}

List<Ref<MSG::MsgItemInfo>> FightSelectItemContainer::ItemsOf(eFightItemType itemType) {
    return ItemMgr::Instance().GetAllItemInfo().Values().FindAll([&](const Ref<MSG::MsgItemInfo>& item) {
        const auto row = ItemConfigMgr::Instance().GetConfig(item->itemId);
        // Drops items without a table row and stacks with a count of zero.
        return row && item->overlap != 0 &&
               (itemType == eFightItemType::eFIT_Ball ? IsOfferedBall(*row) : IsHealing(*row));
    });
}

void FightSelectItemContainer::Refresh(eFightItemType itemType) {
    itemGrid.Show(
        ItemsOf(itemType), [](const Ref<MSG::MsgItemInfo>& item) { return item->itemId; },
        &FightItemUI::Refresh);
    // Padding keys run down from the largest 32-bit value to stay clear of item ids, and each must
    // be new for the count to grow. With two cells present, 4294967295 and 4294967294 are added.
    for (auto key = std::numeric_limits<std::uint32_t>::max(); itemGrid.GetCount() < kLeastCells; --key) {
        itemGrid.GetOrAdd(key)->Clear();
    }
    itemGrid.ScrollToStart();
}

}  // namespace wm
