#pragma once

#include <cstdint>

#include "activities/store/store_category_module.h"
#include "activities/store/store_goods.h"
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

    /// Lists the tab's goods and refreshes their cells.
    void FillCells(std::uint32_t tab);

    /// The tab's goods, with their cells in `listedCells` and no cell for any other.
    const List<Ref<IStoreItemInfo>>& ListGoods(std::uint32_t tab);

    void OnTabChange(std::uint32_t tab);
    void Rebuild(bool isTabChanged);
    void OnGoodsUpdate();
    void OnSelect(Ref<IStoreItemInfo> good);

    Ref<Grid> itemGrid;
    StoreGoods::TabGoods tabGoods;
    /// The cell of each good listed last, in the goods' order.
    List<Ref<StoreItemWidget>> listedCells;
    Ref<StoreUISecretCategoryTabContainer> tabContainer;
    std::uint32_t tabIndex = 0;
};

}  // namespace wm
