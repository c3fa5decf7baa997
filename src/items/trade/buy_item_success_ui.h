#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"
#include "world/preview/model_preview_widget.h"

namespace wm {

/// A purchase on show, with a button to try it on.
class BuyItemSuccContainer : public UIView {
public:
    explicit BuyItemSuccContainer(Handle<Node> node);

    /// Hiding closes the preview.
    void SetVisible(bool visible);
    bool IsVisible() const { return parentGO->ActiveSelf(); }

protected:
    ModelPreviewWidget preview;

private:
    virtual void Wear() = 0;
};

class BuyItemSuccRideContainer : public BuyItemSuccContainer {
public:
    using BuyItemSuccContainer::BuyItemSuccContainer;

    void Show(std::uint32_t bikeId);

private:
    void Wear() override;

    std::uint32_t bikeCfgId = 0;
};

class BuyItemSuccStylishContainer : public BuyItemSuccContainer {
public:
    using BuyItemSuccContainer::BuyItemSuccContainer;

    void Show(std::uint32_t stylishId);

private:
    void Wear() override;

    std::uint32_t stylishCfgId = 0;
};

/// Opens by itself when a bike or a piece of clothing has been bought.
class BuyItemSuccessUI : public TBaseUI<BuyItemSuccessUI> {
public:
    void Init() override;
    void Release() override;

    void OnBuyBikeAction(std::uint32_t bikeId);
    void OnBuyStylishAction(int errorCode, std::uint32_t storeId);

protected:
    void OnInitUICtrl() override;
    void OnPreClose() override;

private:
    void HideContainers();

    Ref<BuyItemSuccStylishContainer> buySuccStylishContainer;
    Ref<BuyItemSuccRideContainer> buySuccRideContainer;
};

}  // namespace wm
