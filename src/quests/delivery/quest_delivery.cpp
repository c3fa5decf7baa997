/*
 * Keeps the quest, target and responder between opening a choice window and the player's choice,
 * which Send turns into a request to QuestMgr.
 */
#include "quests/delivery/quest_delivery.h"

#include "quests/store/quest_config.h"
#include "quests/store/quest_mgr.h"

namespace wm {

bool QuestDelivery::Hold(std::uint32_t questId, std::uint32_t talkingNpcId,
                         bool (*isOfGroup)(eQuestTargetType)) {
    // A failed call also replaces the earlier delivery, so IsHeld is false afterwards.
    npcId = talkingNpcId;
    questInfo = QuestMgr::Instance().GetQuestInfo(questId);
    questTargetInfo = questInfo ? FirstOpenTargetOf(*questInfo, isOfGroup) : nullptr;
    return IsHeld();
}

void QuestDelivery::Send(const QuestSelectPetInfo& chosen) const {
    // Reads both references unchecked, so callers must test IsHeld first.
    QuestMgr::Instance().NpcCommandReq(questTargetInfo->questTargetCfg->TargetType, questInfo->questId, npcId,
                                       static_cast<std::uint32_t>(chosen.container), chosen.posIndex);
}

Ref<QuestTargetInfo> FirstOpenTargetOf(const QuestInfo& quest, bool (*isOfGroup)(eQuestTargetType)) {
    for (const Ref<QuestTargetInfo>& slot : quest.targetInfo) {
        // Slots may be empty. The config check also lets Send read TargetType from the target
        // found.
        if (slot && !slot->isCompleted && slot->questTargetCfg &&
            isOfGroup(slot->questTargetCfg->TargetType)) {
            return slot;
        }
    }
    return nullptr;
}

}  // namespace wm
