#pragma once

#include <cstdint>

#include "activities/store/store_category_module.h"
#include "activities/store/store_goods.h"
#include "engine/base/task.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

class IStoreItemInfo;
class Label;
class StoreItemWidget;

/// A tab of the store page's strip.
class StoreUISecretCategoryTabWidget : public UIView {
public:
    StoreUISecretCategoryTabWidget(Handle<Node> node, std::uint32_t tabIndex, Action<std::uint32_t> onClick);

    std::uint32_t TabIndex() const { return tabIndex; }
    void SetSelected(bool selected);

private:
    std::uint32_t tabIndex;
    Handle<Label> nameLabel;
    Handle<Label> nameNoSelectedLabel;
    Handle<Node> selectedSprite;
    Handle<Node> unSelectedSprite;
};

/// The page's tabs, as many as its layout has.
class StoreUISecretCategoryTabContainer : public UIView {
public:
    StoreUISecretCategoryTabContainer(Handle<Node> node, Action<std::uint32_t> onTabChange);

    void ChangeTab(std::uint32_t tab);
    std::uint32_t TabIndex() const { return tabIndex; }

private:
    std::uint32_t tabIndex = 0;
    List<Ref<StoreUISecretCategoryTabWidget>> tabs;
    Action<std::uint32_t> onTabChange;
};

/// The goods of the store itself: today's slots and the fixed goods, for gold or diamonds.
class StoreUISecretCategoryModule : public StoreUICategoryModule {
public:
    explicit StoreUISecretCategoryModule(Handle<Node> node);

    void Open() override;
    void Close() override;
    void Clear() override;

    /// Also to a tab that the strip lacks: its goods are listed with none selected.
    void ChangeTab(std::uint32_t tab);

    /// Builds and fills the cells of the first tab's goods while the page is hidden, so that the open, which
    /// goes to that tab, finds them drawn. A page that was shown last keeps its own cells.
    void PrepareCells();

private:
    using Grid = UIGridTemplate<std::uint32_t, StoreItemWidget>;

    Ref<StoreItemWidget> CellOf(std::uint32_t storeId);

    /// Lists the tab's goods and refreshes the cells of those the view can come to.
    void FillCells(std::uint32_t tab);

    /// Lists the tab's goods in the grid's order, leaving cells only to goods still listed; gives how many,
    /// from the first in that order, have cells or stand before one that has.
    int ListGoods(std::uint32_t tab);

    /// Whether the sort values of the goods are those of the last listing, today's slots taken anew.
    bool IsOrderAsListed(bool isAsListed);

    /// How many goods, from the first in the grid's order, the view can come to within one view's scroll.
    int GoodsInReach(const Rect& clip) const;

    /// Refreshes the cells of the goods in the grid's order from the last with a cell up to `count`.
    void BuildCells(int count);

    Task FollowView();

    void OnTabChange(std::uint32_t tab);
    void Rebuild(bool isTabChanged);
    void OnGoodsUpdate();
    void OnSelect(Ref<IStoreItemInfo> good);

    Ref<Grid> itemGrid;
    StoreGoods::TabGoods tabGoods;
    /// The sort value of each good, in the listing's order.
    List<std::uint32_t> sortValues;
    /// The place in the listing of each store id's good, in the grid's order; those before `built` have
    /// cells.
    List<int> sorted;
    int built = 0;
    Ref<StoreUISecretCategoryTabContainer> tabContainer;
    std::uint32_t tabIndex = 0;
    Tracked lifetime;
};

}  // namespace wm
