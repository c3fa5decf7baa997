#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"

namespace wm {

class MainUIBackWidget;

/// The bike store.
class BuyBikeUI : public TBaseUI<BuyBikeUI> {
public:
    /// Selects that bike.
    void Refresh(std::uint32_t bikeId);
    void OnInfoUpdateAction() { updateHandle(false); }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void updateHandle(bool scrollBack);
    void OnBuy();

    Ref<MainUIBackWidget> backWidget;
    std::uint32_t bikeCfgId = 0;
};

}  // namespace wm
