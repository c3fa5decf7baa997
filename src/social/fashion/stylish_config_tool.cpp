/*
 * Filters the clothing, store and hair tables with linear scans, building a new list on each call.
 * A store offer carries no role or slot of its own, so those lookups go through the clothing row
 * it points to. The single-row lookups search the lists that the others return.
 */
#include "social/fashion/stylish_config_tool.h"

#include "social/fashion/stylish_store_config.h"
#include "world/npc/store/npc_store_config.h"

namespace wm {
namespace {

constexpr int kMaleHairCount = 5;
constexpr int kFemaleHairCount = 7;

// The null test comes first because an offer may name a piece that has no row; such an offer fits
// nothing.
bool Fits(const Ref<StylishConfig>& row, ePlayerRoleType role, eStylishType type) {
    return row && row->SexType == role && row->StylishType == type;
}

}  // namespace

Ref<StylishConfig> StylishConfigTool::GetStylishCfgByTypeAndParam(ePlayerRoleType role, eStylishType type,
                                                                  std::uint32_t param) {
    // Role and slot are filtered first, so an equal Param under another role or slot can't match.
    return GetAllStylishConfig(role, type).Find([&](const Ref<StylishConfig>& row) {
        return row->Param == param;
    });
}

List<Ref<StylishConfig>> StylishConfigTool::GetAllStylishConfig(ePlayerRoleType role, eStylishType type) {
    return StylishConfigMgr::Instance().config.Values().FindAll(
        [&](const Ref<StylishConfig>& row) { return Fits(row, role, type); });
}

List<Ref<StylishStoreConfig>> StylishConfigTool::GetAllStylishStoreConfig(ePlayerRoleType role,
                                                                          eStylishType type) {
    return StylishStoreConfigMgr::Instance().config.Values().FindAll(
        [&](const Ref<StylishStoreConfig>& offer) {
            return Fits(StylishConfigMgr::Instance().GetConfig(offer->StylishId), role, type);
        });
}

List<Ref<NpcHairStoreConfig>> StylishConfigTool::GetAllStylishHairConfig(std::uint32_t npcId,
                                                                         ePlayerRoleType sex) {
    return NpcHairStoreConfigMgr::Instance().GetStoreConfigList(npcId).FindAll(
        [&](const Ref<NpcHairStoreConfig>& row) { return row->SexType == sex; });
}

std::uint32_t StylishConfigTool::GetStylishHairConfigIdByParam(std::uint32_t npcId, ePlayerRoleType sex,
                                                               std::uint32_t param) {
    const Ref<NpcHairStoreConfig> row =
        GetAllStylishHairConfig(npcId, sex).Find([&](const Ref<NpcHairStoreConfig>& style) {
            return style->Param == param;
        });
    // 0 reports that no style matched, which relies on no row using 0 as its ID.
    return row ? row->ID : 0;
}

int StylishConfigTool::GetMaxHairCnt(ePlayerRoleType role) {
    if (role == ePlayerRoleType::ePST_RoleMale) {
        return kMaleHairCount;
    }
    // A role that is neither male nor female gets 1, so the count is never 0.
    return role == ePlayerRoleType::ePST_RoleFemale ? kFemaleHairCount : 1;
}

}  // namespace wm
