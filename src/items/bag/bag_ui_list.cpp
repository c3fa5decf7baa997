#include "items/bag/bag_ui_list.h"

#include <algorithm>

#include "engine/gui/controls/scroll_view.h"
#include "items/bag/bag_ui_item_info.h"

namespace wm {
namespace {

constexpr int kRowsOfCells = 7;

List<Ref<BagUIItemInfo>> Sorted(const List<Ref<BagUIItemInfo>>& entries) {
    using Ranked = std::pair<std::uint32_t, Ref<BagUIItemInfo>>;
    std::vector<Ranked> ranked;
    for (const Ref<BagUIItemInfo>& entry : entries) {
        ranked.emplace_back(BagUIItem::SortValue(*entry), entry);
    }
    std::ranges::sort(ranked, {}, &Ranked::first);
    List<Ref<BagUIItemInfo>> sorted;
    for (Ranked& each : ranked) {
        sorted.push_back(std::move(each.second));
    }
    return sorted;
}

}  // namespace

BagUIList::BagUIList(Handle<Node> node)
    : UIView(std::move(node)),
      itemGridDict(Bind<MultiRowWrapContent>("ScrollView/Grid"), BindNode("ScrollView/ItemButton"),
                   {this, &BagUIList::FillCell}) {
    const Handle<MultiRowWrapContent> content = itemGridDict.GetMRWContent();
    for (int key = 0; key < kRowsOfCells * content->RowNum; ++key) {
        itemGridDict.Add(key, MakeRef<BagUIItem>());
    }
    content->SortBasedOnScrollMovement();
}

void BagUIList::ShowItem(Ref<BagUIItemInfo> entry) {
    bagItemInfo = std::move(entry);
    for (const Ref<BagUIItem>& cell : itemGridDict.GetValues()) {
        cell->SetCheck(bagItemInfo && cell->GetBagUIItemInfo() == bagItemInfo);
    }
    ShowInfo(bagItemInfo);
}

void BagUIList::ShowEntries(const List<Ref<BagUIItemInfo>>& unsorted, bool isChangeTab,
                            Handle<Node> nullSprite) {
    entries = Sorted(unsorted);
    if (nullSprite) {
        nullSprite->SetActive(entries.empty());
    }
    SetInfoVisible(!entries.empty());

    const Handle<MultiRowWrapContent> content = itemGridDict.GetMRWContent();
    content->SetEntryCount(entries.Count());
    if (isChangeTab) {
        itemGridDict.ScrollToStart();
    }
    content->Refresh();
    itemGridDict.GetScrollView()->InvalidateBounds();
    ShowItem(NextSelection(isChangeTab));
}

void BagUIList::FillCell(Handle<Node>, int key, int place) {
    const Ref<BagUIItem> cell = itemGridDict.GetValue(key);
    const Ref<BagUIItemInfo> entry = entries.HasIndex(place) ? entries[place] : nullptr;
    cell->Refresh(entry);
    cell->SetCheck(entry && entry == bagItemInfo);
    cell->SetVisible(static_cast<bool>(entry));
}

Ref<BagUIItemInfo> BagUIList::NextSelection(bool isChangeTab) const {
    if (bagItemInfo && !isChangeTab) {
        const std::uint32_t key = bagItemInfo->GetValue();
        if (auto kept = entries.Find([key](const auto& entry) { return entry->GetValue() == key; })) {
            return kept;
        }
    }
    return entries.empty() ? nullptr : entries.front();
}

}  // namespace wm
