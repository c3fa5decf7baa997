#pragma once

#include "world/npc/buttons/npc_btn_handler.h"

namespace wm {

/// A press that opens another feature's window, and then lets the talk go.
class NpcWindowBtnHandler : public INpcBtnHandler {
public:
    using INpcBtnHandler::INpcBtnHandler;

    void OnButtonClicked() override;

protected:
    virtual void OpenWindow() = 0;
};

class NpcBikeStoreBtnHandler : public NpcWindowBtnHandler {
public:
    NpcBikeStoreBtnHandler(Ref<NpcObject> npcObject, Handle<Button> uiButton, Action<> onFinishedAction);

protected:
    void OpenWindow() override;
};

class NpcArenaBtnHandler : public NpcWindowBtnHandler {
public:
    using NpcWindowBtnHandler::NpcWindowBtnHandler;

protected:
    void OpenWindow() override;
};

class NpcHunterBtnHandler : public NpcWindowBtnHandler {
public:
    using NpcWindowBtnHandler::NpcWindowBtnHandler;

protected:
    void OpenWindow() override;
};

class NpcPvpLeagueBtnHandler : public NpcWindowBtnHandler {
public:
    using NpcWindowBtnHandler::NpcWindowBtnHandler;

protected:
    void OpenWindow() override;
};

/// These services have nothing to open: the press only lets the talk go.
class NpcEvolveStoneBtnHandler : public NpcWindowBtnHandler {
public:
    using NpcWindowBtnHandler::NpcWindowBtnHandler;

protected:
    void OpenWindow() override {}
};

class NpcGoldBtnHandler : public NpcWindowBtnHandler {
public:
    using NpcWindowBtnHandler::NpcWindowBtnHandler;

protected:
    void OpenWindow() override {}
};

}  // namespace wm
