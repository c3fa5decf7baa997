/*
 * Two windows for fatigue: one shows how it regenerates, redrawn by the TStaminaInfoUI clock while
 * open, and the other sells it through a shared DailyOfferWidget.
 */
#pragma once

#include "items/stamina/stamina_info_ui.h"

namespace MSG {
struct MsgFatigueBuyRes;
}

namespace wm {

class DailyOfferWidget;

class FatigueInfoUI : public TStaminaInfoUI<FatigueInfoUI> {
protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    // The base class calls this on every second event between opening and closing.
    void Refresh() override;
};

/// Buys fatigue for diamonds, and closes. Only scripts open it.
class BuyFatigueUI : public TBaseUI<BuyFatigueUI> {
public:
    void Init() override;
    void Release() override;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    void OnConfirm();
    void OnBuyFatigueRes(Ref<MSG::MsgFatigueBuyRes> reply);

    Ref<DailyOfferWidget> offer;
};

}  // namespace wm
