/*
 * The bike store window, which keeps one selected bike id in step between the grid and the detail
 * view.
 */
#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"
#include "ui/framework/ui_grid_template.h"
#include "world/bikes/bike_widgets.h"

namespace wm {

class MainUIBackWidget;

/// The bike store.
class BuyBikeUI : public TBaseUI<BuyBikeUI> {
public:
    /// Selects that bike.
    void Refresh(std::uint32_t bikeId);
    // Passes false so that an update does not throw the player back to the start of the list.
    void OnInfoUpdateAction() { updateHandle(false); }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void updateHandle(bool scrollBack);
    void OnBuy();

    using BikeGrid = UIGridTemplate<std::uint32_t, BikeGridItem>;

    Ref<MainUIBackWidget> backWidget;
    Ref<BikeInfoContainer> bikeInfoContainer;
    Ref<BikeGrid> bikeGridDict;
    // 0 means that nothing is selected yet.
    std::uint32_t bikeCfgId = 0;
};

}  // namespace wm
