#pragma once

#include <cstdint>

#include "core/time_mgr.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgGymFinishedSync;
}

namespace wm {

class Label;

enum class eTimeCountUIType : std::uint32_t { eTCUIT_Gym = 1 };

/// How long the player has been inside the gym, counting up. It opens and closes with the visit.
class TimeCountUI : public TBaseUI<TimeCountUI>, public ITimeModule {
public:
    void Init() override;
    void Release() override;

    void OnTimeEvent(eTimeEventType eTET) override;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void ShowPassedTime();
    void OnGymStartAction();
    void OnGymQuitAction() { SetVisible(false); }
    void OnGymFinishedAction(Ref<MSG::MsgGymFinishedSync>) { SetVisible(false); }
    void OnDisConnecAction() { SetVisible(false); }

    Handle<Label> timeLabel;
    eTimeCountUIType uiType = eTimeCountUIType::eTCUIT_Gym;
};

}  // namespace wm
