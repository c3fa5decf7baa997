/*
 * Two windows for power: PowerInfoUI follows its regeneration through the TStaminaInfoUI base, and
 * BuyPowerUI sells it.
 */
#pragma once

#include "items/stamina/stamina_info_ui.h"

namespace wm {

class DailyOfferWidget;

class PowerInfoUI : public TStaminaInfoUI<PowerInfoUI> {
public:
    std::string ResourceName() override;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void Refresh() override;
};

/// Buys power for diamonds, and closes.
class BuyPowerUI : public TBaseUI<BuyPowerUI> {
public:
    std::string ResourceName() override;
    void Init() override;
    void Release() override;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    // Needs offer, so it may run only after OnInitUICtrl. It is called on opening and on a
    // purchase reply while visible.
    void Refresh();
    void OnConfirm();

    Ref<DailyOfferWidget> offer;
};

}  // namespace wm
