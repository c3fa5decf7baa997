/*
 * Loads the rune tower tables and answers the lookups that go by something other than a row's key.
 * Each LoadByLine fills one row from its columns, and the RuneTowerConfigTool queries pass a
 * predicate to AllRows. Nothing is cached, so each query walks its whole table again.
 */
#include "runes/tower/rune_tower_config.h"

namespace wm {

WM_CONFIG_TABLE(RuneTowerConfigMgr);
WM_CONFIG_TABLE(RuneTowerNpcConfigMgr);
WM_CONFIG_TABLE(RuneTowerNpcPetConfigMgr);
WM_CONFIG_TABLE(RuneTowerOpenConfigMgr);

namespace {

// Scans the table in its own iteration order and returns an empty list when nothing matches.
// GetFirstConfig stands only inside decltype, so it is never called; it just supplies the row
// type.
template <class Holder, class Predicate>
auto AllRows(Predicate matches) {
    List<decltype(Holder::Instance().GetFirstConfig())> rows;
    for (const auto& [key, row] : Holder::Instance().config) {
        if (matches(*row)) {
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace

void RuneTowerConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, Type, Layer, RecomAttribute, RecomCombatPower, DropItemID, ItemNumber, RuneType,
                    RuneStar, RuneRarity);
}

void RuneTowerNpcConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, TowerType, TowerLayer, Model);
    WM_READ_LANG_COLUMNS(NpcName);
    FightTalk = GetLangStrList("FightTalk");
    DefeatedTalk = GetLangStrList("DefeatedTalk");
    VictoryTalk = GetLangStrList("VictoryTalk");
    // Stored as a number where anything but 0 means true; the fallback of 0 puts a row in the
    // ordinary set.
    IsAlternative = GetValueOr("IsAlternative", std::uint32_t{0}) != 0;
}

void RuneTowerNpcPetConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, RuneTowerNpcId);
    NpcPetFightInfoCfg.Load(*this);
}

void RuneTowerOpenConfig::LoadByLine() {
    WM_READ_COLUMNS(TypeID, OpenLimit, Param1);
}

List<Ref<RuneTowerConfig>> RuneTowerConfigTool::GetRuneTowerCfg(std::uint32_t towerType) {
    return AllRows<RuneTowerConfigMgr>([&](const RuneTowerConfig& row) { return row.Type == towerType; });
}

// The flag must match exactly, so the two sets of a layer never mix, and a layer without
// alternative rows gives an empty list for true.
List<Ref<RuneTowerNpcConfig>> RuneTowerConfigTool::GetRuneTowerNpcCfg(std::uint32_t towerType,
                                                                      std::uint32_t layer,
                                                                      bool isAlternative) {
    return AllRows<RuneTowerNpcConfigMgr>([&](const RuneTowerNpcConfig& row) {
        return row.TowerType == towerType && row.TowerLayer == layer && row.IsAlternative == isAlternative;
    });
}

List<Ref<RuneTowerNpcPetConfig>> RuneTowerConfigTool::GetRuneTowerNpcPet(std::uint32_t npcId) {
    return AllRows<RuneTowerNpcPetConfigMgr>(
        [&](const RuneTowerNpcPetConfig& row) { return row.RuneTowerNpcId == npcId; });
}

}  // namespace wm
