#pragma once

#include <cstdint>

#include "activities/store/store_info_module.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

class IStoreItemInfo;
class Label;
class StoreItemWidget;

/// The tabs of the item page.
enum class eStoreUITabType : std::uint32_t {
    eSUITT_DailyPurchase = 1,
    eSUITT_Medichine,
    eSUITT_Ball,
    eSUITT_Other,
};

/// A tab of a store page's strip.
class StoreItemSplitTablWidget : public UIView {
public:
    StoreItemSplitTablWidget(Handle<Node> node, eStoreUITabType tab, Action<eStoreUITabType> onClick);

    void SetSelected(bool selected);

    const eStoreUITabType tabType;

private:
    Handle<Node> nameLabel;
    Handle<Node> nameNoSelectedLabel;
    Handle<Node> selectedSprite;
    Handle<Node> unSelectedSprite;
};

/// The four tabs of the item page.
class StoreItemSplitTabContainer : public UIView {
public:
    StoreItemSplitTabContainer(Handle<Node> node, Action<eStoreUITabType> onTabChange);

    void ShowTabInfo(eStoreUITabType tab);

private:
    List<Ref<StoreItemSplitTablWidget>> tabs;
    Action<eStoreUITabType> onTabChange;
};

/// The store's goods by kind: today's slots, remedies, seeds and the rest.
class StoreItemInfoUIModule : public IStoreInfoUIModule {
public:
    explicit StoreItemInfoUIModule(Handle<Node> node);

    /// Always opens on today's slots.
    void ShowWithTab(eStoreUITabType) { SetVisible(true); }

protected:
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    using Grid = UIGridTemplate<std::uint32_t, StoreItemWidget>;

    void OnTabChange(eStoreUITabType tab);
    void Rebuild(bool isTabChanged);
    void OnSelect(Ref<IStoreItemInfo> good);

    Ref<Grid> itemGrid;
    Ref<StoreItemSplitTabContainer> tabContainer;
    eStoreUITabType tabType = eStoreUITabType::eSUITT_DailyPurchase;
};

}  // namespace wm
