/*
 * Loads the expedition's config rows by column and answers lookups over them. Period, NPC and pet
 * lookups scan their table on each call and match on columns, not on the table key. Boxes and
 * layer rewards are instead sorted once, by two helper singletons built on first use, so those
 * lists keep the rows the tables hold at that moment.
 */
#include "pvp/expedition/expedition_config.h"

#include "core/singleton.h"

namespace wm {

WM_CONFIG_TABLE(ExpeditionConfigMgr);
WM_CONFIG_TABLE(ExpeditionNpcConfigMgr);
WM_CONFIG_TABLE(ExpeditionNpcPetConfigMgr);
WM_CONFIG_TABLE(ExpeditionRwdBoxConfigMgr);
WM_CONFIG_TABLE(ExpeditionLayerRwdConfigMgr);

namespace {

// Sorts a list of references, so the rows are shared with the table and not duplicated. The
// comparison gets the rows themselves, which means no entry may be null.
template <class Row, class Holder, class Less>
List<Ref<Row>> SortedRows(const Holder& holder, Less less) {
    List<Ref<Row>> rows = holder.config.Values();
    rows.Sort([&](const Ref<Row>& left, const Ref<Row>& right) { return less(*left, *right); });
    return rows;
}

}  // namespace

void ExpeditionConfig::LoadByLine() {
    WM_READ_COLUMNS(TimePeriod, StartTime, EndTime);
}

void ExpeditionNpcConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, PeriodNumber, Diffculty, NpcIndex, NpcName, Model, Location, Rotation, FightEffectId,
                    GetExp, GetGold, GetDiamond, ItemId, ItemNumber);
}

void ExpeditionNpcPetConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, NpcId);
    // The nested fight info is loaded from this same row, after the row's own columns.
    NpcPetFightInfoCfg.Load(*this);
}

void ExpeditionRwdBoxConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, PassLevel, VIPBuyCostDiamond);
    rwdCfgMgr.Load(*this);
}

void ExpeditionLayerRwdConfig::LoadByLine() {
    WM_READ_COLUMNS(Layer, BackGroundMusic);
    rwdCfgMgr.Load(*this);
}

Ref<ExpeditionConfig> ExpeditionConfigMgr::GetConfigByTimePeriod(std::uint32_t timePeriod) const {
    Ref<ExpeditionConfig> last;
    // There is no early exit, so when several rows share a period the last one visited wins. The
    // result stays null if none matches.
    for (const auto& [key, row] : config) {
        if (row->TimePeriod == timePeriod) {
            last = row;
        }
    }
    return last;
}

List<Ref<ExpeditionNpcConfig>> ExpeditionNpcConfigMgr::GetExpeditionNpcCfgs(
    std::uint32_t timePeriod, eExpeditionDiffcultyType difficulty) const {
    // Both columns must match; the list is empty when the period or the difficulty has no rows.
    return config.Values().FindAll([&](const Ref<ExpeditionNpcConfig>& row) {
        return row->PeriodNumber == timePeriod && row->Diffculty == difficulty;
    });
}

Ref<ExpeditionNpcConfig> ExpeditionNpcConfigMgr::GetExpeditionNpcCfg(std::uint32_t timePeriod,
                                                                     eExpeditionDiffcultyType difficulty,
                                                                     std::uint32_t npcIndex) const {
    // Same match as the list above, narrowed by layer to a single row; null when there is none.
    return config.Values().Find([&](const Ref<ExpeditionNpcConfig>& row) {
        return row->PeriodNumber == timePeriod && row->Diffculty == difficulty && row->NpcIndex == npcIndex;
    });
}

List<Ref<ExpeditionNpcPetConfig>> ExpeditionNpcPetConfigMgr::GetExpeditionNpcPet(
    std::uint32_t npcCfgId) const {
    // Compares with the NpcId column, which refers to the NPC's row, and not with the pet row's
    // own ID.
    return config.Values().FindAll(
        [&](const Ref<ExpeditionNpcPetConfig>& row) { return row->NpcId == npcCfgId; });
}

namespace {

// Sorted on first use and kept.
struct SortedBoxes : Singleton<SortedBoxes> {
    // Filled while the singleton is constructed and const afterwards, so GetSortedConfigs can hand
    // out a reference to it.
    const List<Ref<ExpeditionRwdBoxConfig>> sortedCfgs = SortedRows<ExpeditionRwdBoxConfig>(
        ExpeditionRwdBoxConfigMgr::Instance(),
        [](const ExpeditionRwdBoxConfig& left, const ExpeditionRwdBoxConfig& right) {
            return left.PassLevel < right.PassLevel;
        });
};

struct SortedLayerRewards : Singleton<SortedLayerRewards> {
    const List<Ref<ExpeditionLayerRwdConfig>> sortedCfgs = SortedRows<ExpeditionLayerRwdConfig>(
        ExpeditionLayerRwdConfigMgr::Instance(),
        [](const ExpeditionLayerRwdConfig& left, const ExpeditionLayerRwdConfig& right) {
            return left.Layer < right.Layer;
        });
};

}  // namespace

const List<Ref<ExpeditionRwdBoxConfig>>& ExpeditionRwdBoxConfigTool::GetSortedConfigs() {
    return SortedBoxes::Instance().sortedCfgs;
}

Ref<ExpeditionRwdBoxConfig> ExpeditionRwdBoxConfigTool::GetByPassLevel(std::uint32_t passLevel) {
    Ref<ExpeditionRwdBoxConfig> reached;
    for (const Ref<ExpeditionRwdBoxConfig>& box : GetSortedConfigs()) {
        // The ascending order makes the last match the highest threshold. With thresholds 3, 6 and
        // 9, pass level 7 takes 3, replaces it with 6 and skips 9; pass level 2 matches nothing
        // and gives null.
        if (box->PassLevel <= passLevel) {
            reached = box;
        }
    }
    return reached;
}

const List<Ref<ExpeditionLayerRwdConfig>>& ExpeditionLayerRwdConfigTool::GetSortedCfgs() {
    return SortedLayerRewards::Instance().sortedCfgs;
}

}  // namespace wm
