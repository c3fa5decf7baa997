#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/task.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Label;
class LuckPoolButtonWidget;
class LuckPoolRightContainer;
class LuckPoolWheelWidget;

/// The luck wheel: sixteen prizes, one draw or ten with a running highlight, the wins of the server's
/// players, and five boxes along the draws of the activity.
class LuckPoolUI : public TBaseUI<LuckPoolUI> {
public:
    void Refresh(bool reposition);
    bool IsSpinning() const { return spin.IsRunning(); }

    LuckPoolWheelWidget& GetWheel() const { return *wheelWidget; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnDrawRes(List<std::uint32_t> rewardIds);
    void EndSpin();
    void OnGetBoxRwd(std::uint32_t boxId);
    void ShowDetail();
    void LeaveForCharge() { SetVisible(false); }

    Ref<LuckPoolWheelWidget> wheelWidget;
    Ref<LuckPoolButtonWidget> buttonWidget;
    Ref<LuckPoolRightContainer> rightContainer;
    Handle<Label> timeLabel;
    TaskHandle spin;
    List<std::uint32_t> wonIds;
};

}  // namespace wm
