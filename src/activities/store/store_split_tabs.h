#pragma once

#include <cstdint>

#include "ui/framework/ui_view.h"

namespace wm {

/// The tabs of the item page.
enum class eStoreUITabType : std::uint32_t {
    eSUITT_DailyPurchase = 1,
    eSUITT_Medichine,
    eSUITT_Ball,
    eSUITT_Other,
};

/// The tabs of a gift-bag page.
enum class eStoreUIGiftBagTabType : std::uint32_t {
    eSUIGBTT_Super = 1,
    eSUIGBIT_Pet,
    eSUIGBTT_Level,
    eSUIGBTT_Cultivation,
    eSUIGBTT_LimitTime,
};

/// A tab of a store page's strip.
template <class Tab>
class StoreSplitTablWidget : public UIView {
public:
    StoreSplitTablWidget(Handle<Node> node, Tab tab, Action<Tab> onClick);

    void SetSelected(bool selected);

    const Tab tabType;

private:
    Handle<Node> nameLabel;
    Handle<Node> nameNoSelectedLabel;
    Handle<Node> selectedSprite;
    Handle<Node> unSelectedSprite;
};

/// A store page's strip of tabs 1 to `kCount`, on the children "TabButton1" on.
template <class Tab, int kCount>
class StoreSplitTabContainer : public UIView {
public:
    StoreSplitTabContainer(Handle<Node> node, Action<Tab> onTabChange);

    /// Selects the tab and tells the page.
    void ShowTabInfo(Tab tab);

protected:
    Ref<StoreSplitTablWidget<Tab>> TabOf(Tab tab) const;

private:
    List<Ref<StoreSplitTablWidget<Tab>>> tabs;
    Action<Tab> onTabChange;
};

using StoreItemSplitTablWidget = StoreSplitTablWidget<eStoreUITabType>;
using StoreItemSplitTabContainer = StoreSplitTabContainer<eStoreUITabType, 4>;

using StoreGiftBagSplitTablWidget = StoreSplitTablWidget<eStoreUIGiftBagTabType>;

/// The five tabs of a gift-bag page; a page may leave out the kinds it does not sell.
class StoreGiftBagSplitTabContainer : public StoreSplitTabContainer<eStoreUIGiftBagTabType, 5> {
public:
    using StoreSplitTabContainer::StoreSplitTabContainer;

    void SetTabActive(eStoreUIGiftBagTabType tab, bool active);
};

extern template class StoreSplitTablWidget<eStoreUITabType>;
extern template class StoreSplitTablWidget<eStoreUIGiftBagTabType>;
extern template class StoreSplitTabContainer<eStoreUITabType, 4>;
extern template class StoreSplitTabContainer<eStoreUIGiftBagTabType, 5>;

}  // namespace wm
