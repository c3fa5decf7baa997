#pragma once

#include "items/bag/bag_ui_list.h"
#include "world/preview/model_preview_widget.h"

namespace wm {

/// The panel beside the list of bikes: the selected one, to ride or to sell.
class BagUIRideInfoWidget : public UIView {
public:
    explicit BagUIRideInfoWidget(Handle<Node> node);

    void Refresh(std::uint32_t bikeId);
    void Clear();
    void SetVisable(bool visible) { parentGO->SetActive(visible); }

private:
    void OnUse();
    void OnSale();

    Handle<Label> descLabel;
    Handle<Label> saleLabel;
    Handle<Label> useLabel;
    ModelPreviewWidget preview;
    std::uint32_t bikeCfgId = 0;
};

/// The bikes that the player owns.
class BagUIRideContainer : public BagUIList {
public:
    explicit BagUIRideContainer(Handle<Node> node);

    void Refresh(bool isChangeTab, Handle<Node> nullSprite);

private:
    void SetInfoVisible(bool visible) override { rideInfoWidget.SetVisable(visible); }
    void ShowInfo(const Ref<BagUIItemInfo>& entry) override;

    BagUIRideInfoWidget rideInfoWidget;
};

}  // namespace wm
