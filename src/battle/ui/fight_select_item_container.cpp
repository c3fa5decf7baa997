#include "battle/ui/fight_select_item_container.h"

#include "config/item_config.h"
#include "items/item_mgr.h"
#include "protocol/pets/item.pb.h"

namespace wm {

namespace {

constexpr std::uint32_t kGuideBallId = 100099;
constexpr int kLastHealingType = 499;
constexpr int kWorldOnlyHealingType = 202;
constexpr int kLastBattleUseType = 3;

bool IsHealing(const ItemConfig& item) {
    const int type = static_cast<int>(item.ItemType);
    const int use = static_cast<int>(item.UseType);
    return type <= kLastHealingType && type != kWorldOnlyHealingType && use >= 1 && use <= kLastBattleUseType;
}

bool IsOfferedBall(const ItemConfig& item) {
    return item.ItemType == eItemType::eIT_Ball &&
           (item.ID == kGuideBallId || ItemMgr::Instance().GetItemNumber(kGuideBallId) == 0);
}

}  // namespace

FightSelectItemContainer::FightSelectItemContainer(Handle<Node> node, Action<> onBack)
    : UIView(std::move(node)),
      itemGrid(Bind<Grid>("ItemScrollView/Grid"), BindNode("ItemScrollView/ItemButton")) {
    OnClick("BackButton", std::move(onBack));
}

List<Ref<MSG::MsgItemInfo>> FightSelectItemContainer::ItemsOf(eFightItemType itemType) {
    return ItemMgr::Instance().GetAllItemInfo().Values().FindAll([&](const Ref<MSG::MsgItemInfo>& item) {
        const auto row = ItemConfigMgr::Instance().GetConfig(item->itemId);
        return row && item->overlap != 0 &&
               (itemType == eFightItemType::eFIT_Ball ? IsOfferedBall(*row) : IsHealing(*row));
    });
}

void FightSelectItemContainer::Refresh(eFightItemType itemType) {
    itemGrid.Show(
        ItemsOf(itemType), [](const Ref<MSG::MsgItemInfo>& item) { return item->itemId; },
        &FightItemUI::Refresh);
    itemGrid.ScrollToStart();
}

}  // namespace wm
