/*
 * Asks a yes or no question beside the NPC talk window; yes requests the egg, and either answer
 * closes both windows.
 */
#include "world/npc/service/npc_egg_talk_ui.h"

#include "net/net_mgr.h"
#include "protocol/pets/hatch.pb.h"
#include "quests/talk/npc_talk_ui.h"
#include "world/movement/walk_mgr.h"

namespace wm {

WM_WINDOW(NpcEggTalkUI);

void NpcEggTalkUI::OnInitUICtrl() {
    OnClick("ButtonContainer/YesButton", [this] {
        NetMgr::Instance().SendMsg(MSG_HATCHPET_GET_HATCHEGG_REQ, MSG::MsgHatchPetGetHatchEggReq());
        NpcTalkUI::Instance().SetVisible(false);
        SetVisible(false);
    });
    OnClick("ButtonContainer/NoButton", [this] {
        NpcTalkUI::Instance().SetVisible(false);
        SetVisible(false);
    });
}

void NpcEggTalkUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    // Paired with the call in OnPreClose, so the window takes part in the walk check, and forbids
    // walking, only while it is open.
    WalkMgr::Instance().RegCheckCanWalk(this);
}

void NpcEggTalkUI::OnPreClose() {
    BaseUI::OnPreClose();
    WalkMgr::Instance().UnRegCheckCanWalk(this);
}

}  // namespace wm
