/*
 * Answers questions about a quest's fixed array of target slots and resets quest and target
 * records. The questions about target kinds share one scan, which passes over empty slots and
 * those without a config row and ignores whether a target is done.
 */
#include "quests/store/quest_info.h"

#include "quests/store/quest_config.h"

namespace wm {

void QuestTargetInfo::Clear() {
    questTargetId = 0;
    questTargetCfg = nullptr;
    currentCount = 0;
    isCompleted = false;
}

bool IsGiveNpcPetQuestTargetType(eQuestTargetType type) {
    using enum eQuestTargetType;
    switch (type) {
        case eQTT_NpcLookPet:
        case eQTT_GiveNpcPet:
        case eQTT_GiveNpcPetLv:
        case eQTT_GiveNpcPetSex:
        case eQTT_SwitchPetWithNpc:
            return true;
        default:
            return false;
    }
}

namespace {

template <class Test>
bool AnyFilledTarget(const QuestInfo& quest, Test test) {
    for (const Ref<QuestTargetInfo>& slot : quest.targetInfo) {
        if (slot && slot->questTargetCfg && test(slot->questTargetCfg->TargetType)) {
            return true;
        }
    }
    return false;
}

}  // namespace

Ref<QuestTargetInfo> QuestInfo::GetTargetInfo(std::uint32_t index) const {
    // The index is unsigned, so one comparison covers the range: with ten slots, 9 still reads the
    // array and 10 gives null.
    return index < targetInfo.size() ? targetInfo[index] : nullptr;
}

bool QuestInfo::IsHaveQuestTargetType(eQuestTargetType type) const {
    return AnyFilledTarget(*this, [type](eQuestTargetType held) { return held == type; });
}

bool QuestInfo::IsHaveGivePetQuest() const {
    return AnyFilledTarget(*this, IsGiveNpcPetQuestTargetType);
}

bool QuestInfo::IsHaveGiveRuneQuest() const {
    return AnyFilledTarget(*this, [](eQuestTargetType held) {
        return held == eQuestTargetType::eQTT_NpcLookRune || held == eQuestTargetType::eQTT_GiveNpcRune;
    });
}

bool QuestInfo::IsQuestTargetFinish(std::uint32_t id) const {
    for (const Ref<QuestTargetInfo>& slot : targetInfo) {
        if (slot && slot->questTargetId == id) {
            // The first slot with this id decides; an id that no slot holds counts as not
            // finished.
            return slot->isCompleted;
        }
    }
    return false;
}

void QuestInfo::Clear() {
    questId = 0;
    questCfg = nullptr;
    questStatus = eQuestStatus::eQS_None;
    updateTime = 0;
    // The slot records are emptied in place and stay in the array, so afterwards it is their null
    // questTargetCfg that makes the scans skip them.
    for (const Ref<QuestTargetInfo>& slot : targetInfo) {
        if (slot) {
            slot->Clear();
        }
    }
}

}  // namespace wm
