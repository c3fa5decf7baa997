#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgCurrencyBuyGoldRes;
}

namespace wm {

class DailyOfferWidget;

/// Exchanges diamonds for gold. It stays open, for the next purchase.
class BuyGoldUI : public TBaseUI<BuyGoldUI> {
public:
    std::string ResourceName() override;
    void Init() override;
    void Release() override;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    static std::uint32_t getTotalBuyCnt();
    void Refresh();
    void OnConfirm();
    void OnBuyGoldRes(Ref<MSG::MsgCurrencyBuyGoldRes> reply);

    Ref<DailyOfferWidget> offer;
};

}  // namespace wm
