#pragma once

#include "core/state_mechine.h"
#include "engine/base/task.h"

// The start-up states that decide between a new client, a newer script library and going on as installed.
namespace wm {

class CheckClientVersionConfigState : public IState {
protected:
    void OnEnter() override;
};

/// Inserted by the check when a new client is offered or forced.
class GetChannelDownloadUrlState : public IState {
protected:
    void OnEnter() override;
};

/// Waits until a script library has been started, which may have happened before it is entered: each start
/// sets a watcher going, which ends the state in the first frame that finds it entered.
class RemoteCtrlHotChangeState : public IState {
public:
    RemoteCtrlHotChangeState();

    /// Asks the back end whether to change the script library remotely, and logs its answer. The sequence
    /// does not ask.
    static void preHandle();

protected:
    void OnEnter() override { isEnter = true; }
    void OnExit() override;

private:
    /// Waits for the state to be entered.
    Task handle();
    void afterHandle() { Finish(); }

    bool isEnter = false;
};

}  // namespace wm
