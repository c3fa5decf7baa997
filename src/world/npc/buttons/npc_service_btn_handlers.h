#pragma once

#include "world/npc/buttons/npc_btn_handler.h"

namespace wm {

/// Heals the team, and after a short wait tells the player so.
class NpcCureBtnHandler : public INpcBtnHandler {
public:
    NpcCureBtnHandler(Ref<NpcObject> npcObject, Handle<Button> uiButton, Action<> onFinishedAction);

    void OnButtonClicked() override;
    void OnCommandMsgHandler(const Ref<MSG::MsgNpcSelectCommandRes>& msgRes) override;

protected:
    void onFinished() override;
};

/// Carries the player to where the NPC's conveyance row leads.
class NpcConveyBtnHandler : public INpcBtnHandler {
public:
    NpcConveyBtnHandler(Ref<NpcObject> npcObject, Handle<Button> uiButton, Action<> onFinishedAction);

    void OnButtonClicked() override;
};

/// Waits on the nothing button for the item that the NPC hands over.
class NpcGetEvtItemBtnHandler : public INpcBtnHandler {
public:
    NpcGetEvtItemBtnHandler(Ref<NpcObject> npcObject, Handle<Button> uiButton, Action<> onFinishedAction);

    void OnCommandMsgHandler(const Ref<MSG::MsgNpcSelectCommandRes>& msgRes) override;
};

}  // namespace wm
