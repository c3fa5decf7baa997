#include "items/bag/bag_ui_list.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/panel.h"
#include "items/bag/bag_ui_item_info.h"
#include "ui/framework/cells_in_reach.h"

namespace wm {
namespace {

// Of two entries of one value the first listed comes first, and wins the selection.
List<Ref<BagUIItemInfo>> InSortOrder(const List<Ref<BagUIItemInfo>>& listed) {
    std::vector<std::pair<std::uint32_t, int>> order;
    order.reserve(listed.Count());
    for (int place = 0; place < listed.Count(); ++place) {
        order.emplace_back(BagUIItem::SortValue(*listed[place]), place);
    }
    std::ranges::sort(order);
    List<Ref<BagUIItemInfo>> sorted;
    sorted.reserve(listed.Count());
    for (const auto& [value, place] : order) {
        sorted.push_back(listed[place]);
    }
    return sorted;
}

}  // namespace

BagUIList::BagUIList(Handle<Node> node)
    : UIView(std::move(node)),
      itemGridDict(Bind<Grid>("ScrollView/Grid"), BindNode("ScrollView/ItemButton")) {
    StartTask(FollowView(), &lifetime);
}

void BagUIList::ShowItem(Ref<BagUIItemInfo> entry) {
    bagItemInfo = std::move(entry);
    // Walked in place: setting a mark adds or removes no cell.
    for (const auto& [key, cell] : itemGridDict.GetAllGridItem()) {
        cell->SetCheck(bagItemInfo && cell->GetBagUIItemInfo() == bagItemInfo);
    }
    ShowInfo(bagItemInfo);
}

// The bag's opening clears and then selects: a mark switched off and on again in between would have the
// list's order and pictures walked again, though its cells look as they did.
void BagUIList::ClearItemInfo() {
    bagItemInfo = nullptr;
    ShowInfo(nullptr);
}

// Only the entries that the view can come to have cells: the rest are given theirs as the view nears them,
// which spares a long bag building and refreshing a thousand cells nobody sees at its open.
void BagUIList::ShowEntries(const List<Ref<BagUIItemInfo>>& listed, bool isChangeTab,
                            Handle<Node> nullSprite) {
    sorted = InSortOrder(listed);
    List<std::uint32_t> keys;
    keys.reserve(sorted.Count());
    for (const Ref<BagUIItemInfo>& entry : sorted) {
        keys.push_back(entry->GetValue());
    }
    const List<Ref<BagUIItem>> cells = itemGridDict.MarkListed(keys);
    // Cells that stay keep their places until the grid is next laid out.
    for (const std::uint32_t key : itemGridDict.KeysLeftOut()) {
        itemGridDict.Remove(key, false);
    }
    // Entries with cells stay a run from the first, so that no cell stands in another's place.
    int withCells = 0;
    for (int place = 0; place < cells.Count(); ++place) {
        if (cells[place]) {
            withCells = place + 1;
        }
    }
    Show(listed, isChangeTab, nullSprite, withCells);
}

// The cells are those of the last entries still, each in its place: only those in reach are refreshed now,
// and the rest, which nobody sees, as the view nears them.
void BagUIList::ShowEntriesAgain(const List<Ref<BagUIItemInfo>>& listed, bool isChangeTab,
                                 Handle<Node> nullSprite) {
    Show(listed, isChangeTab, nullSprite, 0);
}

void BagUIList::Show(const List<Ref<BagUIItemInfo>>& listed, bool isChangeTab, Handle<Node> nullSprite,
                     int withCells) {
    if (nullSprite) {
        nullSprite->SetActive(listed.empty());
    }
    SetInfoVisible(!listed.empty());

    const std::uint32_t remembered = bagItemInfo ? bagItemInfo->GetValue() : 0;
    Ref<BagUIItemInfo> selection = sorted.empty() ? nullptr : sorted.front();
    if (remembered != 0 && !isChangeTab) {
        if (auto kept =
                listed.Find([remembered](const auto& entry) { return entry->GetValue() == remembered; })) {
            selection = kept;
        }
    }
    // Known before the cells are refreshed, so that each takes its last mark at once.
    bagItemInfo = selection;
    const ScrollView& view = *itemGridDict.GetScrollView();
    built = 0;
    BuildCells(
        std::max({withCells, EntriesInReach(view.HomeRect()), EntriesInReach(view.GetPanel()->LocalRect())}));
    if (isChangeTab) {
        itemGridDict.RePositionNow();
        itemGridDict.ScrollToStart();
    }
    ShowItem(selection);
}

int BagUIList::EntriesInReach(const Rect& clip) const {
    return std::min(CellsWithinAView(*itemGridDict.GetUIGrid(), clip), sorted.Count());
}

void BagUIList::BuildCells(int count) {
    for (; built < std::min(count, sorted.Count()); ++built) {
        const Ref<BagUIItemInfo>& entry = sorted[built];
        const Ref<BagUIItem> cell = itemGridDict.GetOrAdd(entry->GetValue());
        cell->Refresh(entry);
        cell->SetCheck(bagItemInfo && entry == bagItemInfo);
    }
}

Task BagUIList::FollowView() {
    while (true) {
        co_await NextFrame();
        if (built < sorted.Count() && IsVisible()) {
            BuildCells(EntriesInReach(itemGridDict.GetScrollView()->GetPanel()->LocalRect()));
        }
    }
}

}  // namespace wm
