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
            listed.push_back(EntryOf(info));
        }
    }
    ShowEntries(listed, isChangeTab, nullSprite);
}

// An entry holds nothing but its record, so the one that a cell shows serves again while the record is the
// same: a reopened bag of a thousand items makes no thousand entries.
Ref<BagUIItemInfo> BagUIItemContainer::EntryOf(const Ref<MSG::MsgItemInfo>& info) {
    BagUIItemInfo fresh;
    fresh.itemInfo = info;
    if (const Ref<BagUIItem> cell = GetItemGrid().GetValue(fresh.GetValue())) {
        const Ref<BagUIItemInfo>& shown = cell->GetBagUIItemInfo();
        if (shown && shown->itemType == eBagUIItemType::eBUIIT_Item && shown->itemInfo == info) {
            return shown;
        }
    }
    return MakeRef<BagUIItemInfo>(std::move(fresh));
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
