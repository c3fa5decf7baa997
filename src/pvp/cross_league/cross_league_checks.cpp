/*
 * Holds two team checks that return true for a refusal, so a caller can stop on that result. Each
 * ends at the first problem it finds and shows at most one hint for it.
 */
#include "pvp/cross_league/cross_league_checks.h"

#include "pets/pet_tool.h"
#include "pets/rules/pet_skill_tool.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/skill_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/cross_league/cross_pvp_league_mgr.h"
#include "ui/boxes/hints_ui.h"

namespace wm::CrossLeagueChecks {

bool RefuseTeam(const List<Ref<MSG::MsgPetInfo>>& pets) {
    HintsUI& hints = HintsUI::Instance();
    // The chain fixes the priority: a team with a repeated species and a repeated item hears only
    // about the species, and the season is looked at last.
    if (PetTool::IsHaveDuplicatePet(pets)) {
        hints.ShowByMsgId("CrossPvpLeague_TeamDuplicatePet");
    } else if (PetTool::IsHaveDuplicateItem(pets)) {
        hints.ShowByMsgId("PvpLeagueMatchUI_RepeatedItem");
    } else if (!CrossPvpLeagueMgr::Instance().IsInSeasonTime()) {
        hints.ShowByMsgId("CrossPvpLeague_NoInFightTime");
    } else {
        return false;
    }
    return true;
}

bool RefuseInvalidSkill(const List<Ref<MSG::MsgPetInfo>>& pets) {
    for (const Ref<MSG::MsgPetInfo>& pet : pets) {
        const std::uint32_t skillId = PetSkillTool::GetInvalidSkill(pet);
        // An id of 0 means this pet has no invalid skill, so the search moves on.
        if (skillId == 0) {
            continue;
        }
        const Ref<SkillConfig> skill = SkillConfigMgr::Instance().GetConfig(static_cast<int>(skillId));
        const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId));
        if (skill && species) {
            HintsUI::Instance().ShowByFormatMsgId("CrossServPvpUI_PetInvalidSkill", species->Name,
                                                  skill->Name);
        }
        return true;
    }
    return false;
}

}  // namespace wm::CrossLeagueChecks
