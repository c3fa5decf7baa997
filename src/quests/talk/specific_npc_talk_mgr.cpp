/*
 * Keeps one talk handler per class, keyed by its type, and offers an NPC's talk to them in the
 * order they were added until one claims it. Init and Release just pass the call on to the
 * handlers.
 */
#include "quests/talk/specific_npc_talk_mgr.h"

#include "pets/acquisition/hatch_npc_talks.h"
#include "quests/talk/fossile_npc_talk.h"
#include "quests/talk/npc_talk_mgr.h"

namespace wm {

SpecificNpcTalkMgr& SpecificNpcTalks() {
    return NpcTalkMgr::Instance().GetSpecificNpcMgr();
}

SpecificNpcTalkMgr::SpecificNpcTalkMgr() {
    // If two handlers knew the same NPC, the one added earlier would get it.
    Add<HatchNpcTalk>();
    Add<EggNpcTalk>();
    Add<FossileNpcTalk>();
}

void SpecificNpcTalkMgr::Init() {
    for (const auto& [type, handler] : specificNpcTalkDict) {
        handler->Init();
    }
}

void SpecificNpcTalkMgr::Release() {
    for (const auto& [type, handler] : specificNpcTalkDict) {
        handler->Release();
    }
}

bool SpecificNpcTalkMgr::IsHandling() const {
    return specificNpcTalkDict.Values().Any(
        [](const Ref<ISpecificNpcTalk>& handler) { return handler->IsHandle(); });
}

bool SpecificNpcTalkMgr::CheckAndHandleSpecficNpc(const Ref<NpcObject>& npc, const MSG::MsgNpcTalkRes& talk) {
    if (!npc) {
        return false;
    }
    // A talk item run here counts as handled, so no handler is asked.
    if (NpcTalkMgr::Instance().RunFirstTalkItem(npc)) {
        return true;
    }
    for (const auto& [type, handler] : specificNpcTalkDict) {
        if (handler->CheckIsSpecficNpc(npc, talk)) {
            handler->HandleNpc(npc);
            return true;
        }
    }
    return false;
}

}  // namespace wm
