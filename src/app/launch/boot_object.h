#pragma once

#include "assets/pre_load_streaming_assets.h"
#include "core/singleton_scene_behaviour.h"
#include "engine/base/clock.h"
#include "engine/platform/application.h"
#include "net/net_mgr.h"

namespace wm {

/// What the launch objects of the two editions share. Each has its own events, which may be subscribed to
/// before it exists.
template <class T>
class BootObject : public SingletonSceneBehaviour<T> {
public:
    void Awake() override {
        SingletonSceneBehaviour<T>::Awake();
        Application::OnQuit().Add(this, [] { OnApplicationQuitEvent(); });
        // Left open, the game server's connection would outlive the game, and end the next one's with it.
        OnApplicationQuitEvent.Add(this, [] { NetMgr::Instance().OnApplicationQuitEvent(); });
        Application::OnPause().Add(this, [this](bool paused) { OnPause(paused); });
    }

    /// At once, and then after each second of scaled time.
    static inline Event<> OnTimerInSecondEvent;

    /// After all the other work of a frame.
    static inline Event<> OnTimerInFrameEvent;
    static inline Event<> OnApplicationQuitEvent;

    /// False when the application is paused, true when it runs again.
    static inline Event<bool> OnApplicationFocusEvent;

    /// The game time of the last pause.
    double leaveTimeStamp = 0;

protected:
    PreLoadStreamingAssets preLoadStreamAssets;

    Task UpdateTimerInSecond() {
        for (double due = Time::Now();; ++due) {
            co_await Until([due] { return Time::Now() >= due; });
            Guard("OnTimerInSecondEvent", OnTimerInSecondEvent);
        }
    }

private:
    void OnPause(bool paused) {
        if (paused) {
            leaveTimeStamp = Time::Now();
        }
        OnApplicationFocusEvent(!paused);
    }
};

}  // namespace wm
