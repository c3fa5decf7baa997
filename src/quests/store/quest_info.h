#pragma once

#include <array>
#include <cstdint>

#include "engine/base/ref.h"
#include "quests/store/quest_enums.h"

namespace wm {

struct QuestConfig;
struct QuestTargetConfig;

/// One target of a quest, as the server last reported it.
struct QuestTargetInfo {
    void Clear();

    std::uint32_t questTargetId = 0;
    Ref<QuestTargetConfig> questTargetCfg;
    std::uint32_t currentCount = 0;
    bool isCompleted = false;
};

/// The client's copy of one quest. Records are updated in place, so whoever keeps one sees later changes.
struct QuestInfo {
    /// Slot `index`; empty beyond the last slot or for an empty one.
    Ref<QuestTargetInfo> GetTargetInfo(std::uint32_t index) const;
    bool IsHaveQuestTargetType(eQuestTargetType type) const;
    bool IsHaveGivePetQuest() const;
    bool IsHaveGiveRuneQuest() const;
    bool IsQuestTargetFinish(std::uint32_t questTargetId) const;

    /// The NPC ids stay.
    void Clear();

    std::uint32_t questId = 0;
    Ref<QuestConfig> questCfg;
    eQuestStatus questStatus = eQuestStatus::eQS_None;

    /// Kept, not read.
    std::uint32_t updateTime = 0;
    std::uint32_t npcGiverId = kNoQuestNpc;
    std::uint32_t npcResponserId = kNoQuestNpc;

    /// Slot i holds the i-th target of the quest row.
    std::array<Ref<QuestTargetInfo>, eQCD_TargetMaxCount> targetInfo;
};

/// The pet-delivery kinds of target.
bool IsGiveNpcPetQuestTargetType(eQuestTargetType type);

}  // namespace wm
