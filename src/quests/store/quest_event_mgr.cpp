#include "quests/store/quest_event_mgr.h"

#include "engine/base/pending.h"
#include "quests/store/quest_mgr.h"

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
    Pending("SceneObjectMgr.GetNpcObjectByCfgId");
}

}  // namespace wm
