#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "pets/pet_enums.h"
#include "quests/store/quest_enums.h"

namespace MSG {
struct MsgPetInfo;
struct MsgRuneDataInfo;
}  // namespace MSG

namespace wm {

struct QuestInfo;
struct QuestTargetInfo;
struct QuestTargetConfig;

/// A pet or an egg that a delivery could take.
struct QuestSelectPetInfo {
    ePetContainerType container{};
    std::uint32_t posIndex = 0;
    Ref<MSG::MsgPetInfo> petInfo;
};

/// Which pets a pet delivery takes, and whether the player can make it.
class QuestPetTool {
public:
    static bool IsGiveNpcPetQuestTargetType(eQuestTargetType type);

    /// Team pets first, then the stored ones, each in its own order.
    static List<QuestSelectPetInfo> GetAllQuestGiveNpcPet(const QuestTargetInfo& target);

    /// Whether the pets still needed can be found among those not yet in `usedPetIds`, which then holds them.
    static bool IsQuestTargetGiveNpcPetCatchAll(const QuestTargetInfo& target,
                                                List<std::uint64_t>& usedPetIds);

    /// For the quest list: the fitting pets of a multi-pet first target, or else the targets that can be met.
    static std::uint32_t GetFinshGiveNpcPetCatchQuestCnt(const QuestInfo& quest);
};

/// The same for eggs.
class QuestEggTool {
public:
    static bool IsGiveNpcEggQuestTargetType(eQuestTargetType type) {
        return type == eQuestTargetType::eQTT_GiveNpcEgg;
    }
    static List<QuestSelectPetInfo> GetAllQuestGiveNpcEgg(const QuestTargetInfo& target);
    static bool IsQuestTargetGiveNpcEggCatchAll(const QuestTargetInfo& target,
                                                List<std::uint64_t>& usedPetIds);
    static std::uint32_t GetFinshGiveNpcEggCatchQuestCnt(const QuestInfo& quest);
};

class QuestRuneTool {
public:
    static bool IsGiveNpcRuneQuestTargetType(eQuestTargetType type);

    /// The runes in the bag of the target's type and, unless its slot is 0, of its slot.
    static std::uint32_t GetRuneNumber(const Ref<QuestTargetConfig>& target);
    static bool IsFitRune(const QuestTargetConfig& target, const MSG::MsgRuneDataInfo& rune);
};

}  // namespace wm
