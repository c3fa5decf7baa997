#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/task.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Button;
class ISwitchObject;
class Label;
class LuckPoolLeftContainer;
class LuckPoolRightContainer;
class LuckPoolWheelWidget;

/// The luck wheel: sixteen prizes, one draw or ten with a running highlight, the wins of the server's
/// players, and five boxes along the draws of the activity.
class LuckPoolUI : public TBaseUI<LuckPoolUI> {
public:
    void Refresh(bool reposition);

    /// Whether some draw's highlight still runs.
    bool IsSpinning() const { return spins > 0; }

    LuckPoolWheelWidget& GetWheel() const;

    /// Where a highlight stops; the window shows the prizes only once the whole run has ended.
    void OnMoveFinish(int index, Ref<ISwitchObject> item);

    /// Spins to five prizes drawn at random, without asking the server.
    void DoTest();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnDrawRes(List<std::uint32_t> rewardIds);
    Task PlayDraw(List<std::uint32_t> rewardIds);
    void OnGetBoxRwd(std::uint32_t boxId);
    void ShowDetail();
    void LeaveForCharge() { SetVisible(false); }

    Ref<LuckPoolLeftContainer> leftContainer;
    Ref<LuckPoolRightContainer> rightContainer;
    Handle<Button> closeButton;
    Handle<Label> timeLabel;
    int spins = 0;
};

}  // namespace wm
