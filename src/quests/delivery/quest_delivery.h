#pragma once

#include <cstdint>

#include "quests/talk_entries/quest_delivery_tools.h"

namespace wm {

/// The open delivery target of a quest that a choice window hands the chosen pet or egg to.
class QuestDelivery {
public:
    /// Holds the quest and its first open target of the group; holds nothing and answers false without them.
    bool Hold(std::uint32_t questId, std::uint32_t npcId, bool (*isOfGroup)(eQuestTargetType));
    bool IsHeld() const { return questInfo && questTargetInfo; }

    /// Hands the chosen one to the responder.
    void Send(const QuestSelectPetInfo& chosen) const;

    std::uint32_t GetNpcId() const { return npcId; }
    const Ref<QuestInfo>& GetQuestInfo() const { return questInfo; }
    const Ref<QuestTargetInfo>& GetQuestTargetInfo() const { return questTargetInfo; }

private:
    std::uint32_t npcId = 0;
    Ref<QuestInfo> questInfo;
    Ref<QuestTargetInfo> questTargetInfo;
};

/// The first open target of a quest whose type passes the test; empty for none.
Ref<QuestTargetInfo> FirstOpenTargetOf(const QuestInfo& quest, bool (*isOfGroup)(eQuestTargetType));

}  // namespace wm
