#pragma once

#include <cstdint>

#include "activities/activity_type.h"
#include "core/time_mgr.h"
#include "engine/base/callback.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgLotteryEggDrawRes;
}  // namespace MSG

namespace wm {

class LotteryEggBottomContainer;
class LotteryEggMechineContainer;
class LotteryEggTopContainer;
class MainUIBackWidget;

/// The egg machines: one draw or ten for egg points, one free single draw a day at the pet machine.
class LotteryEggUI : public TBaseUI<LotteryEggUI>, public ITimeModule {
public:
    /// Receives the action that sends the draw, and runs it once its animation has played.
    using DrawAnimation = Action<Action<>>;

    void Refresh();
    eActivityType GetLotteryEggType() const { return curLotteryEggType; }
    bool IsAnimated() const { return isAnimated; }

    /// Free, affordable, or first to buy points; a ten-draw asks first.
    void LotteryEggReq(eActivityType type, bool isTenDraw, DrawAnimation animation);

    void SwitchLotteryEggMechine(eActivityType type);

    /// Opens the point purchase, unless the points are not for sale.
    static void BuyLotteryEggCoin();

    void OnTimeEvent(eTimeEventType eTET) override;

    LotteryEggMechineContainer& GetMechines() const { return *mechineContainer; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void AutoChooseType();
    void OnAnimFinish(eActivityType type);
    void OnDrawRes(Ref<MSG::MsgLotteryEggDrawRes> reply);
    void OnConvertLotteryTokenSuccess(std::uint32_t diamonds);

    eActivityType curLotteryEggType = eActivityType::eATYT_PetLotteryEgg;
    bool isAnimated = false;
    Ref<MainUIBackWidget> backWidget;
    Ref<LotteryEggMechineContainer> mechineContainer;
    Ref<LotteryEggBottomContainer> bottomContainer;
    Ref<LotteryEggTopContainer> topContainer;
};

}  // namespace wm
