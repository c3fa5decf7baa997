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

    // The listed entries' cells are marked, and the cells left unmarked go: a set of every key, made at
    // each open, cost more than the rest of a long list's refresh.
    ++listing;
    List<Ref<BagUIItem>> cells;
    cells.reserve(listed.Count());
    for (const Ref<BagUIItemInfo>& entry : listed) {
        Ref<BagUIItem> cell = itemGridDict.GetValue(entry->GetValue());
        if (cell) {
            cell->listing = listing;
        }
        cells.push_back(std::move(cell));
    }
    List<std::uint32_t> stale;
    for (const auto& [key, cell] : itemGridDict.GetAllGridItem()) {
        if (cell->listing != listing) {
            stale.push_back(key);
        }
    }
    // Cells that stay keep their places until the grid is next laid out.
    for (const std::uint32_t key : stale) {
        itemGridDict.Remove(key, false);
    }

    const std::uint32_t remembered = bagItemInfo ? bagItemInfo->GetValue() : 0;
    bagItemInfo = nullptr;
    Ref<BagUIItemInfo> selection;
    std::uint32_t least = std::numeric_limits<std::uint32_t>::max();
    for (int place = 0; place < listed.Count(); ++place) {
        const Ref<BagUIItemInfo>& entry = listed[place];
        const Ref<BagUIItem> cell = cells[place] ? cells[place] : itemGridDict.GetOrAdd(entry->GetValue());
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
