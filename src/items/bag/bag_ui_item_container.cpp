#include "items/bag/bag_ui_item_container.h"

#include <algorithm>

#include "config/item_config.h"
#include "items/bag/bag_ui_item_info.h"
#include "items/item_mgr.h"

namespace wm {

BagUIItemContainer::BagUIItemContainer(Handle<Node> node)
    : BagUIList(std::move(node)), itemInfoWidget(BindNode("ItemInfoContainer")) {}

void BagUIItemContainer::Update(eBagItemCategory category, bool isChangeTab, Handle<Node> nullSprite) {
    List<Ref<BagUIItemInfo>> listed;
    listed.reserve(lastListed.Count());
    int next = 0;
    for (const auto& [itemId, info] : ItemMgr::Instance().GetAllItemInfo()) {
        const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId, false);
        if (item && item->BagCategory == category) {
            listed.push_back(EntryOf(info, next));
        }
    }
    ShowEntries(listed, isChangeTab, nullSprite);
    lastListed = std::move(listed);
}

// An entry holds nothing but its record, so the one listed last serves again while the record is the same: a
// reopened bag of a thousand items makes no thousand entries. The bag walks its records in the same order
// each time, so the last listing is searched from where the last match left it, past one record gone.
Ref<BagUIItemInfo> BagUIItemContainer::EntryOf(const Ref<MSG::MsgItemInfo>& info, int& next) const {
    for (int place = next; place < std::min(next + 2, lastListed.Count()); ++place) {
        if (lastListed[place]->itemInfo == info) {
            next = place + 1;
            return lastListed[place];
        }
    }
    BagUIItemInfo fresh;
    fresh.itemInfo = info;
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
