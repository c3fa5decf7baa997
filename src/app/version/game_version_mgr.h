#pragma once

#include <string>

#include "app/version/game_version_info.h"
#include "core/singleton.h"
#include "core/state_mechine.h"
#include "engine/base/event.h"

namespace wm {

/// Runs the start-up's queue of states, from the agreement file to the beginning of the bundle update.
class GameVersionMgr : public Singleton<GameVersionMgr> {
public:
    /// The queue is built in the next frame.
    void Start();

    /// The client's version against the back end's newest. One that cannot be read asks for no update.
    LoginVersionError CompareGameVersion() const;

    /// Goes on without the newer client, with the built-in script library.
    void ContinueAsInstalled();

    // Raised as the steps begin, for the loading screen.
    Event<> OnStartPermissionAction;
    Event<> OnStartGetSDKConfigAction;
    Event<> OnStartInitSDKAction;
    Event<> OnStartUpdateSDKAction;
    Event<> OnStartDownloadPHPConfigAction;
    Event<> OnStartGameABMgrAction;

    /// The outcome of the version check, and where a newer client is to be had.
    Event<LoginVersionError, const std::string&> OnCheckLoginVersionAction;

    /// Polls the queue; once a frame from the queue's building on.
    void Update();

private:
    void startCO();

    // The tails of the queue.
    void handleSVState();
    void initSdkStateMachine();
    void initBaseState();

    StateMechine stateMechine;
};

}  // namespace wm
