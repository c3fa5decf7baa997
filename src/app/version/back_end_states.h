#pragma once

#include "core/state_mechine.h"
#include "engine/base/callback.h"
#include "engine/base/task.h"

// The first half of the start-up: what must be known before the client's version can be checked. A state
// whose request fails offers to repeat it, and stays current until it succeeds.
namespace wm {

class ReadAgreementConfigState : public IState {
protected:
    void OnEnter() override;
};

class ReqBackEndUrlState : public IState {
protected:
    void OnEnter() override;
};

class ReqLanguageCfgState : public IState {
protected:
    void OnEnter() override;

private:
    void Request();
};

/// Fetches the newest pre-login texts.
class PreHandlePreMsgCfgState : public IState {
protected:
    void OnEnter() override;

private:
    void RequestResUrl();
    Task Download();
    void Load();
};

class ReqSdkParamCfgState : public IState {
protected:
    void OnEnter() override;

private:
    void Request();
};

class DownloadPHPConfigState : public IState {
public:
    /// Fills `ClientDataInfo` from the back end, wholly or not at all, and tells which.
    static void ReqVersion(Action<bool> callback);

protected:
    void OnEnter() override;

private:
    void Request();
};

class PrePrivacyState : public IState {
protected:
    void OnEnter() override;
};

}  // namespace wm
