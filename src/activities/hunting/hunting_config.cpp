/*
 * Loads the hunting tables, searches them by columns other than their keys, and maps the scene's
 * pet spots by number. The searches walk the rows in the map's order and stop at the first match.
 * A day row's single area column is split at load into a wild-pet area or a fishing area, and the
 * lookups by day rely on that split: they test the field of their own kind.
 */
#include "activities/hunting/hunting_config.h"

#include "core/game_tool.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace wm {

WM_CONFIG_TABLE(HuntingAreaConfigMgr);
WM_CONFIG_TABLE(HuntingDayAreaPetConfigMgr);
WM_CONFIG_TABLE(HuntingQuickCatchConfigMgr);

namespace {

constexpr std::uint32_t kFishAreaScale = 10;

template <class Row, class Test>
Ref<Row> FirstRow(const OrderedMap<std::uint32_t, Ref<Row>>& rows, Test test) {
    for (const auto& [id, row] : rows) {
        if (test(*row)) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace

void HuntingAreaConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, Position, PetAreaCfgId);
    WM_READ_LANG_COLUMNS(Name);
}

Ref<HuntingAreaConfig> HuntingAreaConfigMgr::GetConfigByPetAreaId(std::uint32_t petAreaId) const {
    return FirstRow(config,
                    [&](const HuntingAreaConfig& row) { return row.PetAreaCfgId.Contains(petAreaId); });
}

void HuntingDayAreaPetConfig::LoadByLine() {
    std::uint32_t area = 0;
    WM_READ_COLUMNS(Day, PetAreaPetId);
    Read("PetArea", area);
    // The other field keeps its 0, which marks the row's kind. A value of 1230 sets FishArea to
    // 123, while 999 sets PetArea to 999. The division drops the last digit, so 1234 would give
    // 123 as well.
    if (area >= kFishAreaFrom) {
        FishArea = area / kFishAreaScale;
    } else {
        PetArea = area;
    }
}

Ref<HuntingDayAreaPetConfig> HuntingDayAreaPetConfigMgr::GetConfigByDayAndAreaId(
    std::uint32_t day, std::uint32_t petAreaId) const {
    // Fishing rows hold 0 in PetArea; the test against 0 keeps a query for area 0 from matching
    // one of them.
    return FirstRow(config, [&](const HuntingDayAreaPetConfig& row) {
        return row.Day == day && row.PetArea != 0 && row.PetArea == petAreaId;
    });
}

Ref<HuntingDayAreaPetConfig> HuntingDayAreaPetConfigMgr::GetConfigByDayAndFishAreaId(
    std::uint32_t day, std::uint32_t fishAreaId) const {
    return FirstRow(config, [&](const HuntingDayAreaPetConfig& row) {
        return row.Day == day && row.FishArea != 0 && row.FishArea == fishAreaId;
    });
}

std::uint32_t HuntingDayAreaPetConfigMgr::GetPetAreaConfigByPetAreaPetId(std::uint32_t weekDay,
                                                                         std::uint32_t petAreaPetId) const {
    // The same pet id may stand in rows of both kinds. Skipping fishing rows lets the search go on
    // to a wild-pet row, and means a result of 0 can only say that none was found.
    const auto row = FirstRow(config, [&](const HuntingDayAreaPetConfig& one) {
        return one.Day == weekDay && one.PetArea != 0 && one.IsHavePetAreaPetId(petAreaPetId);
    });
    return row ? row->PetArea : 0;
}

std::uint32_t HuntingDayAreaPetConfigMgr::GetFishAreaConfigByPetAreaPetId(std::uint32_t weekDay,
                                                                          std::uint32_t petAreaPetId) const {
    const auto row = FirstRow(config, [&](const HuntingDayAreaPetConfig& one) {
        return one.Day == weekDay && one.FishArea != 0 && one.IsHavePetAreaPetId(petAreaPetId);
    });
    return row ? row->FishArea : 0;
}

void HuntingQuickCatchConfig::LoadByLine() {
    WM_READ_COLUMNS(PetRank, CostItemId, CostItemNumber);
}

HuntingPosSceneNode::HuntingPosSceneNode(Handle<Node> parent) : parentGO(std::move(parent)) {
    GameTool::DontDestroyChildOnLoad(parentGO);
    for (std::uint32_t number = 1; number <= kSpots; ++number) {
        const Handle<Node> spot = parentGO->FindByName(Format("PetPos{0}", number));
        if (!spot) {
            Log::Error("{0} has no PetPos{1}", parentGO->Name(), number);
        }
        // A missing spot is stored as a null handle, so the loop goes on to the other spots and
        // GetPetPosGO returns null for it, as for a number outside the range.
        petPositions.Set(number, spot);
    }
}

void HuntingPosSceneNode::SetVisible(bool visible) {
    parentGO->SetActive(visible);
}

Handle<Node> HuntingPosSceneNode::GetPetPosGO(std::uint32_t index) const {
    const Handle<Node>* spot = petPositions.Find(index);
    return spot ? *spot : nullptr;
}

// Static, so it reaches the rows through Instance(). The table is keyed by rank, hence the scan
// for an item.
Ref<HuntingQuickCatchConfig> HuntingQuickCatchConfigMgr::GetConfigByItemId(std::uint32_t itemId) {
    for (const auto& [rank, row] : Instance().config) {
        if (row->CostItemId == itemId) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace wm
