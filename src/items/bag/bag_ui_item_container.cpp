#include "items/bag/bag_ui_item_container.h"

#include <algorithm>

#include "config/item_config.h"
#include "items/bag/bag_ui_item_info.h"
#include "items/item_mgr.h"

namespace wm {

BagUIItemContainer::BagUIItemContainer(Handle<Node> node)
    : BagUIList(std::move(node)), itemInfoWidget(BindNode("ItemInfoContainer")) {}

// A bag opened again as it was lists what it listed, in the same order: its thousand records need not be
// filtered, looked up and sorted again.
void BagUIItemContainer::Update(eBagItemCategory category, bool isChangeTab, Handle<Node> nullSprite) {
    if (IsAsLastUpdated(category)) {
        ShowEntriesAgain(lastListed, isChangeTab, nullSprite);
        return;
    }
    const ItemMgr& items = ItemMgr::Instance();
    const ItemMgr::ItemsById& bag = items.GetAllItemInfo();
    const auto& table = ItemConfigMgr::Instance().config;
    List<Ref<BagUIItemInfo>> listed;
    listed.reserve(lastListed.Count());
    int next = 0;
    for (const auto& [itemId, info] : bag) {
        const Ref<ItemConfig>* item = table.Find(itemId);
        if (item && (*item)->BagCategory == category) {
            listed.push_back(EntryOf(info, next));
        }
    }
    ShowEntries(listed, isChangeTab, nullSprite);
    lastListed = std::move(listed);
    heldAtChange = items.BagChanges();
    tableWrites = table.Writes();
    lastCategory = category;
}

// The bag's count of changes stands for its records and the table's count of writes for its rows, so the
// check costs the same for a thousand items as for ten: reading each row again would touch, for every item,
// memory that nothing else at the reopening touches.
bool BagUIItemContainer::IsAsLastUpdated(eBagItemCategory category) const {
    return category == lastCategory && heldAtChange == ItemMgr::Instance().BagChanges() &&
           tableWrites == ItemConfigMgr::Instance().config.Writes();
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
