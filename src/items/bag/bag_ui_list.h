#pragma once

#include "items/bag/bag_ui_item.h"
#include "ui/framework/ui_multi_row_wrap_content_template.h"

namespace wm {

/// What the bag's two lists share: a sorted grid with one entry selected, and a panel that shows that entry.
/// There are only enough cells to fill the view, however much the bag holds.
class BagUIList : public UIView {
public:
    using ItemGrid = UIMultiRowWrapContentTemplate<int, BagUIItem>;

    explicit BagUIList(Handle<Node> node);

    /// Selects the entry; an empty one selects nothing.
    void ShowItem(Ref<BagUIItemInfo> entry);
    void ClearItemInfo() { ShowItem(nullptr); }

    bool IsVisible() const { return parentGO->ActiveSelf(); }
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    ItemGrid& GetItemGrid() { return itemGridDict; }

protected:
    /// The selection stays if it is still listed and the tab is the same; otherwise it is the first entry.
    void ShowEntries(const List<Ref<BagUIItemInfo>>& unsorted, bool isChangeTab, Handle<Node> nullSprite);

    virtual void SetInfoVisible(bool visible) = 0;

    /// An empty entry blanks the panel.
    virtual void ShowInfo(const Ref<BagUIItemInfo>& entry) = 0;

private:
    void FillCell(Handle<Node> node, int key, int place);
    Ref<BagUIItemInfo> NextSelection(bool isChangeTab) const;

    List<Ref<BagUIItemInfo>> entries;
    Ref<BagUIItemInfo> bagItemInfo;
    ItemGrid itemGridDict;
};

}  // namespace wm
