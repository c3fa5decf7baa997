/*
 * Works out how strong a layer's keepers are from the pets in their table rows. GetMsgPetInfo
 * builds a pet from a row, GetNpcFightPower sums the pets of one keeper, and
 * GetRecommendFightPower compares the keepers.
 */
#include "runes/tower/rune_tower_fight_tool.h"

#include <algorithm>

#include "engine/base/checked.h"
#include "pets/stats/pet_math.h"
#include "runes/tower/rune_tower_config.h"
#include "world/npc/fight/npc_fight_pet_tool.h"

namespace wm {
namespace {

constexpr float kSpareShare = 1.15F;

}  // namespace

std::uint32_t RuneTowerFightTool::GetRecommendFightPower(const List<Ref<RuneTowerNpcConfig>>& npcs) {
    std::uint32_t best = 0;
    for (const Ref<RuneTowerNpcConfig>& npc : npcs) {
        best = std::max(best, GetNpcFightPower(npc->ID));
    }
    // The maximum is scaled, not the sum, so weaker keepers do not raise the result: 800, 1000 and
    // 900 give 1000 × 1.15 = 1150. An empty list gives 0.
    return Truncate<std::uint32_t>(static_cast<float>(best) * kSpareShare);
}

std::uint32_t RuneTowerFightTool::GetNpcFightPower(std::uint32_t npcId) {
    std::uint32_t power = 0;
    for (const Ref<RuneTowerNpcPetConfig>& row : RuneTowerConfigTool::GetRuneTowerNpcPet(npcId)) {
        power += PetMath::GetPetFightPower(GetMsgPetInfo(row->ID), &row->NpcPetFightInfoCfg.PetAddValueCfg);
    }
    return power;
}

Ref<MSG::MsgPetInfo> RuneTowerFightTool::GetMsgPetInfo(std::uint32_t npcPetId) {
    const Ref<RuneTowerNpcPetConfig> row = RuneTowerNpcPetConfigMgr::Instance().GetConfig(npcPetId);
    return row ? NpcFightPetTool::CreateMsgPetInfo(&row->NpcPetFightInfoCfg) : nullptr;
}

}  // namespace wm
