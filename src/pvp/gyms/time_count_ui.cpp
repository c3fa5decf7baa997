/*
 * Shows a running clock of the current gym visit. The gym events are followed from Init to
 * Release, because the start event has to reach the window while it is closed; the time ticks and
 * the disconnect are followed only while it is open.
 */
#include "pvp/gyms/time_count_ui.h"

#include "core/time_tool.h"
#include "engine/gui/label.h"
#include "login/login_mgr.h"
#include "pvp/gyms/gym_mgr.h"

namespace wm {

WM_WINDOW(TimeCountUI);

void TimeCountUI::Init() {
    TBaseUI::Init();
    GymMgr& gym = GymMgr::Instance();
    gym.OnGymStartAction.Add(this, &TimeCountUI::OnGymStartAction);
    gym.OnGymQuitAction.Add(this, &TimeCountUI::OnGymQuitAction);
    gym.OnGymFinishedAction.Add(this, &TimeCountUI::OnGymFinishedAction);
}

void TimeCountUI::Release() {
    TBaseUI::Release();
    GymMgr& gym = GymMgr::Instance();
    gym.OnGymStartAction.RemoveAll(this);
    gym.OnGymQuitAction.RemoveAll(this);
    gym.OnGymFinishedAction.RemoveAll(this);
}

void TimeCountUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    timeLabel = Bind<Label>("BgSprite/TimeLabel");
}

void TimeCountUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    TimeMgr::Instance().RegisterTimeModule(this);
    // GymMgr raises no quit event on a disconnect, so without this the clock would stay up.
    LoginMgr::Instance().OnDisConnecAction.Add(this, &TimeCountUI::OnDisConnecAction);
}

void TimeCountUI::OnPreClose() {
    TBaseUI::OnPreClose();
    TimeMgr::Instance().UnRegisterTimeModule(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
}

void TimeCountUI::OnTimeEvent(eTimeEventType eTET) {
    // The text is worked out anew from the server time each second, so a missed tick causes no
    // drift.
    if (eTET == eTimeEventType::eTET_Second && uiType == eTimeCountUIType::eTCUIT_Gym) {
        ShowPassedTime();
    }
}

void TimeCountUI::ShowPassedTime() {
    timeLabel->SetText(TimeTool::SecondsToTime_HourMinSec(GymMgr::Instance().GetPassedTime()));
}

void TimeCountUI::OnGymStartAction() {
    uiType = eTimeCountUIType::eTCUIT_Gym;
    // The label is bound in OnInitUICtrl, so the resources are checked before it is written.
    // Writing before showing spares the player an old time until the next tick.
    CheckLoadResource();
    ShowPassedTime();
    SetVisible(true);
}

}  // namespace wm
