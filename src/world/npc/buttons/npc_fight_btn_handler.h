#pragma once

#include "world/npc/buttons/npc_btn_handler.h"

namespace wm {

/// Challenges the NPC, and on the server's yes runs the eye-meet show. No service flag asks for it.
class NpcFightBtnHandler : public INpcBtnHandler {
public:
    using INpcBtnHandler::INpcBtnHandler;

    void OnButtonClicked() override;
    void OnCommandMsgHandler(const Ref<MSG::MsgNpcSelectCommandRes>& msgRes) override;
};

}  // namespace wm
