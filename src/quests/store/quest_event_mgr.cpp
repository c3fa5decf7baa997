/*
 * Listens for finished quests and, when the one fixed quest ends, opens a talk with the one fixed
 * NPC.
 */
#include "quests/store/quest_event_mgr.h"

#include "quests/store/quest_mgr.h"
#include "quests/talk/npc_talk_mgr.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"

namespace wm {

WM_GAME_MODULE(QuestEventMgr);

void QuestEventMgr::Init() {
    QuestMgr::Instance().OnQuestFinishedAction.Add(this, &QuestEventMgr::OnQuestFinishedAction);
}

void QuestEventMgr::Release() {
    QuestMgr::Instance().OnQuestFinishedAction.RemoveAll(this);
}

void QuestEventMgr::OnQuestFinishedAction(Ref<QuestInfo> quest) {
    if (quest->questId != kFollowUpQuestId) {
        return;
    }
    // When the NPC has no object at that moment, the talk is dropped and not tried again.
    if (const Ref<NpcObject> npc = SceneObjectMgr::Instance().GetNpcObjectByCfgId(kFollowUpNpcCfgId)) {
        NpcTalkMgr::Instance().TalkToNpc(npc, false);
    }
}

}  // namespace wm
