#include "items/bag/bag_ui_item_container.h"

#include "config/item_config.h"
#include "items/bag/bag_ui_item_info.h"
#include "items/item_mgr.h"

namespace wm {

BagUIItemContainer::BagUIItemContainer(Handle<Node> node)
    : BagUIList(std::move(node)), itemInfoWidget(BindNode("ItemInfoContainer")) {}

void BagUIItemContainer::Update(eBagItemCategory category, bool isChangeTab, Handle<Node> nullSprite) {
    List<Ref<BagUIItemInfo>> listed;
    for (const auto& [itemId, info] : ItemMgr::Instance().GetAllItemInfo()) {
        const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId, false);
        if (item && item->BagCategory == category) {
            const auto entry = MakeRef<BagUIItemInfo>();
            entry->itemInfo = info;
            listed.push_back(entry);
        }
    }
    ShowEntries(listed, isChangeTab, nullSprite);
}

void BagUIItemContainer::OnChangeStateAction(eRedpointType type) {
    if (type != eRedpointType::Bag) {
        return;
    }
    for (const Ref<BagUIItem>& cell : GetItemGrid().GetValues()) {
        cell->UpdateRedpoint();
    }
    itemInfoWidget.UpdateRedpoint();
}

}  // namespace wm
