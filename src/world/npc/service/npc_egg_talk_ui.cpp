#include "world/npc/service/npc_egg_talk_ui.h"

#include "net/net_mgr.h"
#include "pets/acquisition/hatch_npc_talks.h"
#include "protocol/pets/hatch.pb.h"
#include "quests/talk/npc_talk_ui.h"
#include "quests/talk/specific_npc_talk_mgr.h"
#include "world/movement/walk_mgr.h"

namespace wm {

WM_WINDOW(NpcEggTalkUI);

void NpcEggTalkUI::OnInitUICtrl() {
    OnClick("ButtonContainer/YesButton", [this] {
        isGoingOn = true;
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
    WalkMgr::Instance().RegCheckCanWalk(this);
}

// Only taking the egg goes on with the egg NPC's flow, to its reply; any other way out ends it.
void NpcEggTalkUI::OnPreClose() {
    BaseUI::OnPreClose();
    WalkMgr::Instance().UnRegCheckCanWalk(this);
    if (!isGoingOn) {
        EndTalk<EggNpcTalk>();
    }
    isGoingOn = false;
}

}  // namespace wm
