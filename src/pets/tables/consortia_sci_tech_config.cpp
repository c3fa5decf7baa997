/*
 * Reads guild research rows and finds one by elemental type and level.
 */
#include "pets/tables/consortia_sci_tech_config.h"

#include "pets/tables/table_search.h"

namespace wm {

void ConsortiaSciTechConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, AttrType, SciTechLv, AddPercent, NeedConsortiaLv, CostGold, CostSciTechPoint,
                    CostItem, CostItemNumber);
}

Ref<ConsortiaSciTechConfig> ConsortiaSciTechConfigTool::Get(ePetAttributeType type, std::uint32_t techLv) {
    return FirstRow<ConsortiaSciTechConfigMgr>([&](const ConsortiaSciTechConfig& row) {
        return row.AttrType == static_cast<int>(type) && row.SciTechLv == techLv;
    });
}

Ref<ConsortiaSciTechConfig> ConsortiaSciTechConfigTool::GetNext(ePetAttributeType type,
                                                                std::uint32_t techLv) {
    // From level 4 this asks for level 5 and falls back to 4 if that row is missing; with neither
    // row the result is null.
    const Ref<ConsortiaSciTechConfig> next = Get(type, techLv + 1);
    return next ? next : Get(type, techLv);
}

}  // namespace wm
