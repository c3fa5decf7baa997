#include "world/npc/store/npc_store_talk_mgr.h"

#include "net/net_mgr.h"
#include "protocol/world/npc_store.pb.h"

namespace wm {

WM_GAME_MODULE(NpcStoreTalkMgr);

void NpcStoreTalkMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_NPCSTORETALK_SYNC, this, &NpcStoreTalkMgr::onMsgSync);
}

void NpcStoreTalkMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

bool NpcStoreTalkMgr::IsNpcTalked(eNpcStoreTalkType talkType, std::uint32_t npcCfgId) const {
    const List<std::uint32_t>* npcs = npcStoreTakeTypeIdDict.Find(static_cast<std::uint32_t>(talkType));
    return npcs && npcs->Contains(npcCfgId);
}

void NpcStoreTalkMgr::onMsgSync(Ref<MSG::MsgNpcStoreTalkSync> sync) {
    // The server sends the whole record each time; its kinds are kept as numbers, so that an unknown one
    // still answers for itself.
    npcStoreTakeTypeIdDict.clear();
    for (const Ref<MSG::MsgNpcStoreTalkInfo>& info : sync->npcStoreTalkInfo) {
        npcStoreTakeTypeIdDict[info->talkType].push_back(info->npcCfgId);
    }
    OnInfoUpdateAction();
}

}  // namespace wm
