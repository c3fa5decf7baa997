#pragma once

#include <cstdint>

#include "engine/base/task.h"
#include "items/bag/bag_ui_item.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

struct Rect;

/// What the bag's two lists share: a grid of a cell for each entry, sorted by the cells' names, with one
/// entry selected, and a panel that shows that entry.
class BagUIList : public UIView {
public:
    using ItemGrid = UIGridTemplate<std::uint32_t, BagUIItem>;

    explicit BagUIList(Handle<Node> node);

    /// Selects the entry and sets every cell's check mark; an empty one selects nothing.
    void ShowItem(Ref<BagUIItemInfo> entry);
    /// Empties the selection and the panel; the marks are left to the next selection, which sets them all.
    void ClearItemInfo();

    bool IsVisible() const { return parentGO->ActiveSelf(); }
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    ItemGrid& GetItemGrid() { return itemGridDict; }

protected:
    /// The selection stays if it is still listed and the tab is the same; otherwise it is the first cell in
    /// sort order.
    void ShowEntries(const List<Ref<BagUIItemInfo>>& listed, bool isChangeTab, Handle<Node> nullSprite);

    /// The same, for the entries that the last call was given.
    void ShowEntriesAgain(const List<Ref<BagUIItemInfo>>& listed, bool isChangeTab, Handle<Node> nullSprite);

    virtual void SetInfoVisible(bool visible) = 0;

    /// An empty entry blanks the panel.
    virtual void ShowInfo(const Ref<BagUIItemInfo>& entry) = 0;

private:
    /// Refreshes the cells of the first `withCells` entries in sort order and those in reach, and selects.
    void Show(const List<Ref<BagUIItemInfo>>& listed, bool isChangeTab, Handle<Node> nullSprite,
              int withCells);

    /// How many entries, from the first in sort order, the view can come to within one view's scroll.
    int EntriesInReach(const Rect& clip) const;

    /// Gives the entries from the last refreshed up to `count` their cells, refreshed.
    void BuildCells(int count);

    Task FollowView();

    Ref<BagUIItemInfo> bagItemInfo;
    ItemGrid itemGridDict;
    /// The listed entries in sort order; those before `built` have their cells, refreshed at this open.
    List<Ref<BagUIItemInfo>> sorted;
    int built = 0;
    Tracked lifetime;
};

}  // namespace wm
