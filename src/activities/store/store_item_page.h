#pragma once

#include <cstdint>

#include "activities/store/store_info_module.h"
#include "activities/store/store_split_tabs.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

class IStoreItemInfo;
class Label;
class StoreItemWidget;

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
