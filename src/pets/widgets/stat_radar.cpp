/*
 * Requests an ability plane preview on the given texture and fills its effect with six stat values
 * scaled to the rim. The values carry no labels, so their order alone decides which corner each
 * one moves.
 */
#include "pets/widgets/stat_radar.h"

#include "engine/gui/texture_widget.h"
#include "pets/tables/pet_config.h"
#include "world/preview/ability_plane_preview.h"
#include "world/preview/model_preview_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kRadarTextureSize = 276;
constexpr float kRadarScale = 1.3F;
constexpr Color kRadarColor{1, 0.9686275F, 0.1843137F, 0.9019608F};

// Around the radar from the top: hit points, then clockwise as the chart reads.
constexpr ePetValueType kRadarOrder[] = {ePetValueType::ePVT_Hp,           ePetValueType::ePVT_SpeficDefense,
                                         ePetValueType::ePVT_SpeficAttack, ePetValueType::ePVT_Speed,
                                         ePetValueType::ePVT_Defense,      ePetValueType::ePVT_Attack};

}  // namespace

Ref<ModelBasePreview> ShowStatRadar(Handle<TextureWidget> texture, const PetConfig& species, ePetType form) {
    auto request = MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_AbilityPlane, 1);
    request->maxSize = kRadarTextureSize;
    request->uiTexture = std::move(texture);
    const Ref<ModelBasePreview> preview =
        ModelPreviewMgr::Instance().CreateModelPreview(request, kRadarScale);
    const Ref<AbilityPlanePreview> radar = preview.As<AbilityPlanePreview>();
    // The preview is handed back even without a radar to fill, because the caller still has to
    // close it.
    if (!radar || !radar->GetAbilityEffect()) {
        return preview;
    }
    List<float>& values = radar->GetAbilityEffect()->abilityList;
    // Emptied first, so that the list ends up with exactly the six values pushed below.
    values.clear();
    for (const ePetValueType stat : kRadarOrder) {
        // A base value of 75 gives 75 / 150 = 0.5, halfway to the rim. Nothing is clamped: 180
        // gives 1.2.
        values.push_back(static_cast<float>(species.GetPetValue(stat, form)) / kRadarFullValue);
    }
    radar->SetColor(kRadarColor);
    return preview;
}

}  // namespace wm
