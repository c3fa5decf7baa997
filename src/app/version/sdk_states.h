#pragma once

#include "core/state_mechine.h"

// The start-up states that bring up the channel's SDK.
namespace wm {

class GetSdkChannelDataState : public IState {
protected:
    void OnEnter() override;
};

class InitSDKState : public IState {
protected:
    void OnEnter() override;

private:
    void Request();
};

class UpdateSDKState : public IState {
protected:
    void OnEnter() override;
};

/// This and the next are for a channel that needs them. None of the present ones does.
class PermissionState : public IState {
protected:
    void OnEnter() override;
};

class SDKConfigState : public IState {
protected:
    void OnEnter() override;
};

}  // namespace wm
