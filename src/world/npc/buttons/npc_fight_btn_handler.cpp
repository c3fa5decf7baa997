/*
 * Requests the fight on a press and acts on the reply to that command alone, passing over replies
 * to others.
 */
#include "world/npc/buttons/npc_fight_btn_handler.h"

#include "protocol/world/npc.pb.h"
#include "world/npc/fight/npc_fight_facade.h"
#include "world/npc/fight/npc_fight_start_process.h"
#include "world/npc/npc_enums.h"
#include "world/npc/npc_object.h"

namespace wm {

void NpcFightBtnHandler::OnButtonClicked() {
    INpcBtnHandler::OnButtonClicked();
    NpcFightFacade::FightNpc(npcObject->GetNpcConfig());
    onFinished();
}

void NpcFightBtnHandler::OnCommandMsgHandler(const Ref<MSG::MsgNpcSelectCommandRes>& msgRes) {
    if (!msgRes || msgRes->commandType != static_cast<std::uint32_t>(eNpcCommandType::eNCT_Fight)) {
        return;
    }
    if (msgRes->errorCode != 0) {
        onFinished();
        return;
    }
    // A refusal finishes at once, while a yes hands the finish to the start process as a callback.
    MakeRef<NpcFightStartProcess>(npcObject, Action<>(this, [this] { onFinished(); }))->Handle();
}

}  // namespace wm
