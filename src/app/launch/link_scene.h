#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace wm {

struct WebReqRet;

/// The first scene. It makes sure of the back end's address, and then lets the back end choose the edition.
class LinkScene : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    void checkBackEndUrl();
    void checkClientState();
    void checkScene(int clientState);
    void OnClientState(bool success, const Ref<WebReqRet>& reply);
    void OnRequestFailed();

    int nClientStateReqCnt = 0;
};

}  // namespace wm
