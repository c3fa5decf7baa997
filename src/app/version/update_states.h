#pragma once

#include "core/state_mechine.h"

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

/// Waits until a script library has been started, which may have happened before it is entered.
class RemoteCtrlHotChangeState : public IState {
public:
    RemoteCtrlHotChangeState();

protected:
    void OnEnter() override {}
    void OnExit() override;
    bool OnExecute() override { return isLibraryStarted; }

private:
    bool isLibraryStarted = false;
};

}  // namespace wm
