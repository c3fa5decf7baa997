/*
 * Loads preview places and supplies default ones for a species without a row.
 */
#include "pets/tables/pet_preview_config.h"

namespace wm {

WM_CONFIG_TABLE(PetPreviewConfigMgr);

void PetPreviewConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, Position, Euler, Scale, PlayerPosition, PlayerEuler, PlayerScale);
    WM_READ_COLUMNS(PositionInPlayerAndPet, EulerInPlayerAndPet, ScaleInPlayerAndPet);
}

Ref<PetPreviewConfig> PetPreviewConfigTool::SafeGet(std::uint32_t petCfgId) {
    // Built on the first call and shared by later ones, so changing the returned record would
    // change the defaults for everyone.
    static const auto defaultCfg = MakeRef<PetPreviewConfig>();
    const Ref<PetPreviewConfig> row = PetPreviewConfigMgr::Instance().GetConfig(petCfgId, false);
    return row ? row : defaultCfg;
}

}  // namespace wm
