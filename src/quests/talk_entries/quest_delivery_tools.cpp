/*
 * Works out which pets, eggs and runes fit a quest's delivery target and whether there are enough
 * of them. Pets and eggs share one path: Candidates walks the team and the bag with a test for the
 * kind, and IsCatchAll and CountForList build on its result. Runes are just counted against type
 * and slot. Nothing is sent or handed over here; the one thing written is the caller's list of
 * used pet ids.
 */
#include "quests/talk_entries/quest_delivery_tools.h"

#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/rune_bag.pb.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_info.h"
#include "runes/rune_mgr.h"

namespace wm {
namespace {

using enum eQuestTargetType;

using PetTest = bool (*)(const QuestTargetConfig& row, const MSG::MsgPetInfo& pet);

// A Param1 of 0 accepts every species.
bool IsSpecies(const QuestTargetConfig& row, const MSG::MsgPetInfo& pet) {
    return row.Param1 == 0 || pet.petCfgId == row.Param1;
}

// Param2 is read by target type: a minimum level for eQTT_GiveNpcPetLv, an exact sex for
// eQTT_GiveNpcPetSex. With a Param2 of 20, a level 20 pet passes and a level 19 one fails. Other
// types go by species alone.
bool FitsPetDelivery(const QuestTargetConfig& row, const MSG::MsgPetInfo& pet) {
    if (pet.isEgg || !IsSpecies(row, pet)) {
        return false;
    }
    if (row.TargetType == eQTT_GiveNpcPetLv) {
        return pet.level >= row.Param2;
    }
    if (row.TargetType == eQTT_GiveNpcPetSex) {
        return pet.sex == row.Param2;
    }
    return true;
}

bool FitsEggDelivery(const QuestTargetConfig& row, const MSG::MsgPetInfo& pet) {
    return pet.isEgg && IsSpecies(row, pet);
}

List<QuestSelectPetInfo> Candidates(const QuestTargetInfo& target, PetTest fits) {
    List<QuestSelectPetInfo> kept;
    if (!target.questTargetCfg) {
        return kept;
    }
    const PetMgr& pets = PetMgr::Instance();
    const auto walk = [&](ePetContainerType container, const PetMgr::PetsBySlot& slots) {
        for (const auto& [slot, pet] : slots) {
            // A team slot of id 0 is empty.
            if (pet && pet->petObjId != 0 && fits(*target.questTargetCfg, *pet)) {
                kept.push_back({container, slot, pet});
            }
        }
    };
    walk(ePetContainerType::ePCT_TeamContainer, pets.GetTeamAllPetInfo());
    walk(ePetContainerType::ePCT_BagContainer, pets.GetBagAllPetInfo());
    return kept;
}

// Claims pets for one target, so that they can't count again for the next target that shares the
// list. With a TargetCount of 3 and a currentCount of 1, two unused fitting pets are needed; if
// just one is free, the answer is false and usedPetIds stays as it was.
bool IsCatchAll(const QuestTargetInfo& target, List<std::uint64_t>& usedPetIds,
                bool (*isOfGroup)(eQuestTargetType), PetTest fits) {
    const Ref<QuestTargetConfig>& row = target.questTargetCfg;
    // A filled target leaves here, which also keeps the subtraction below from wrapping round to a
    // huge unsigned number.
    if (!row || !isOfGroup(row->TargetType) || target.currentCount >= row->TargetCount) {
        return false;
    }
    const std::uint32_t needed = row->TargetCount - target.currentCount;
    List<std::uint64_t> free;
    for (const QuestSelectPetInfo& candidate : Candidates(target, fits)) {
        if (!usedPetIds.Contains(candidate.petInfo->petObjId)) {
            free.push_back(candidate.petInfo->petObjId);
        }
    }
    if (free.size() < needed) {
        return false;
    }
    for (std::uint32_t taken = 0; taken < needed; ++taken) {
        usedPetIds.push_back(free[taken]);
    }
    return true;
}

std::uint32_t CountForList(const QuestInfo& quest, bool (*isOfGroup)(eQuestTargetType), PetTest fits) {
    const Ref<QuestTargetInfo> first = quest.GetTargetInfo(0);
    // The result is not capped at the need: five fitting pets for a target of three give 5.
    if (first && first->questTargetCfg && first->questTargetCfg->TargetCount > 1) {
        return static_cast<std::uint32_t>(Candidates(*first, fits).size());
    }
    // Shared by all the slots, so a pet meets one of them at most: two single-pet targets for the
    // same species count as 1 while the player has one such pet.
    List<std::uint64_t> used;
    std::uint32_t count = 0;
    for (const Ref<QuestTargetInfo>& slot : quest.targetInfo) {
        if (slot && !slot->isCompleted && IsCatchAll(*slot, used, isOfGroup, fits)) {
            ++count;
        }
    }
    return count;
}

}  // namespace

bool QuestPetTool::IsGiveNpcPetQuestTargetType(eQuestTargetType type) {
    // The prefix reaches the free function; without it the name would find this method, which
    // would call itself without end.
    return wm::IsGiveNpcPetQuestTargetType(type);
}

List<QuestSelectPetInfo> QuestPetTool::GetAllQuestGiveNpcPet(const QuestTargetInfo& target) {
    return Candidates(target, FitsPetDelivery);
}

bool QuestPetTool::IsQuestTargetGiveNpcPetCatchAll(const QuestTargetInfo& target,
                                                   List<std::uint64_t>& usedPetIds) {
    return IsCatchAll(target, usedPetIds, QuestPetTool::IsGiveNpcPetQuestTargetType, FitsPetDelivery);
}

std::uint32_t QuestPetTool::GetFinshGiveNpcPetCatchQuestCnt(const QuestInfo& quest) {
    return CountForList(quest, QuestPetTool::IsGiveNpcPetQuestTargetType, FitsPetDelivery);
}

List<QuestSelectPetInfo> QuestEggTool::GetAllQuestGiveNpcEgg(const QuestTargetInfo& target) {
    return Candidates(target, FitsEggDelivery);
}

bool QuestEggTool::IsQuestTargetGiveNpcEggCatchAll(const QuestTargetInfo& target,
                                                   List<std::uint64_t>& usedPetIds) {
    return IsCatchAll(target, usedPetIds, QuestEggTool::IsGiveNpcEggQuestTargetType, FitsEggDelivery);
}

std::uint32_t QuestEggTool::GetFinshGiveNpcEggCatchQuestCnt(const QuestInfo& quest) {
    return CountForList(quest, QuestEggTool::IsGiveNpcEggQuestTargetType, FitsEggDelivery);
}

bool QuestRuneTool::IsGiveNpcRuneQuestTargetType(eQuestTargetType type) {
    return type == eQTT_NpcLookRune || type == eQTT_GiveNpcRune;
}

std::uint32_t QuestRuneTool::GetRuneNumber(const Ref<QuestTargetConfig>& target) {
    if (!target) {
        return 0;
    }
    std::uint32_t count = 0;
    for (const auto& [index, entry] : RuneMgr::Instance().GetAllRuneData()) {
        count += IsFitRune(*target, *entry->runeData) ? 1 : 0;
    }
    return count;
}

bool QuestRuneTool::IsFitRune(const QuestTargetConfig& target, const MSG::MsgRuneDataInfo& rune) {
    return rune.runeType == target.Param1 && (target.Param2 == 0 || rune.pos == target.Param2);
}

}  // namespace wm
