#include "items/bag/bag_ui_list.h"

#include <limits>

#include "items/bag/bag_ui_item_info.h"

namespace wm {

BagUIList::BagUIList(Handle<Node> node)
    : UIView(std::move(node)),
      itemGridDict(Bind<Grid>("ScrollView/Grid"), BindNode("ScrollView/ItemButton")) {}

void BagUIList::ShowItem(Ref<BagUIItemInfo> entry) {
    bagItemInfo = std::move(entry);
    // Walked in place: setting a mark adds or removes no cell.
    for (const auto& [key, cell] : itemGridDict.GetAllGridItem()) {
        cell->SetCheck(bagItemInfo && cell->GetBagUIItemInfo() == bagItemInfo);
    }
    ShowInfo(bagItemInfo);
}

void BagUIList::ShowEntries(const List<Ref<BagUIItemInfo>>& listed, bool isChangeTab,
                            Handle<Node> nullSprite) {
    if (nullSprite) {
        nullSprite->SetActive(listed.empty());
    }
    SetInfoVisible(!listed.empty());

    List<std::uint32_t> keys;
    for (const Ref<BagUIItemInfo>& entry : listed) {
        keys.push_back(entry->GetValue());
    }
    // Cells that stay keep their places until the grid is next laid out.
    itemGridDict.DeleteNoInList(keys);

    const std::uint32_t remembered = bagItemInfo ? bagItemInfo->GetValue() : 0;
    bagItemInfo = nullptr;
    Ref<BagUIItemInfo> selection;
    std::uint32_t least = std::numeric_limits<std::uint32_t>::max();
    for (const Ref<BagUIItemInfo>& entry : listed) {
        const Ref<BagUIItem> cell = itemGridDict.GetOrAdd(entry->GetValue());
        cell->Refresh(entry);
        if (cell->GetItemGridValue() < least) {
            least = cell->GetItemGridValue();
            selection = entry;
        }
    }
    if (remembered != 0 && !isChangeTab) {
        if (auto kept =
                listed.Find([remembered](const auto& entry) { return entry->GetValue() == remembered; })) {
            selection = kept;
        }
    }
    if (isChangeTab) {
        itemGridDict.RePositionNow();
        itemGridDict.ScrollToStart();
    }
    ShowItem(selection);
}

}  // namespace wm
